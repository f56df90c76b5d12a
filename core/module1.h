#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace core {

// The fake program names, indexed 1 to 25; there is no entry 0.
class ProgramList {
  public:
    static constexpr int kCount = 25;
    // An index outside 1..25 reads the empty text rather than memory that is not ours.
    const std::string& operator()(int index) const;
    std::string& at(int index);

  private:
    std::array<std::string, kCount> names_{};
};

// The state that lives for the whole run. Everything else is made afresh at every tick.
struct Module1 {
    std::string strVERSION;
    std::int16_t intRANGE = 0;
    std::int16_t intLAPSE = 0;
    ProgramList strPROGRAMS;
    std::int16_t intPROGRAM = 0;
};

}  // namespace core
