#pragma once

#include <cstdint>

#include "core/random_source.h"

namespace host {

// The platform's random stream: reseeded from the time of day at nanosecond grain. Two
// reseeds that read the same clock value still get different streams.
class ClockRandom : public core::RandomSource {
  public:
    void reseed() override;
    float next() override { return stream_.next(); }

  private:
    core::SeededStream stream_{0};
    std::uint64_t lastSeed_ = 0;
};

}  // namespace host
