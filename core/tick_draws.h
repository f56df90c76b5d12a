#pragma once

#include <array>
#include <cstddef>

#include "core/module1.h"
#include "core/random_source.h"

namespace core {

// What each of a tick's draws chooses.
enum class TickDraw : unsigned char {
    Address1,  // sngADDR1, 0 .. 9998
    Address2,  // sngADDR2, 0 .. 9998
    Ip1,       // sngIP1, 0 .. 254
    Ip2,       // sngIP2
    Ip3,       // sngIP3
    Ip4,       // intIP4
    Program,   // intPROGRAM - 1, 0 .. 24
    Pick,      // the pick - 1, 0 .. 54
    Number1,   // sngNUMBER1 - 1, 0 .. range - 1
    Number2,   // intNUMBER2 - 1
};

inline constexpr std::size_t kTickDrawCount = 10;
inline constexpr std::size_t kCatalogueDrawCount = 6;

// The draws of one tick in the order the engine makes them. The catalogue is built before
// anything else is drawn, so its six come first; the tick's own four follow. Both parts draw
// by walking this list, so a scripted stream built from it cannot fall out of step.
inline constexpr std::array<TickDraw, kTickDrawCount> kTickDrawOrder = {
    TickDraw::Address1, TickDraw::Address2, TickDraw::Ip1,  TickDraw::Ip2,     TickDraw::Ip3,
    TickDraw::Ip4,      TickDraw::Program,  TickDraw::Pick, TickDraw::Number1, TickDraw::Number2};

constexpr bool IsCatalogueDraw(TickDraw d) {
    return d <= TickDraw::Ip4;
}

// How many values the draw chooses among; `range` is the run's range, at least 1.
constexpr int ChoicesOf(TickDraw d, int range) {
    switch (d) {
        case TickDraw::Address1:
        case TickDraw::Address2:
            return 9999;
        case TickDraw::Program:
            return ProgramList::kCount;
        case TickDraw::Pick:
            return 55;
        case TickDraw::Number1:
        case TickDraw::Number2:
            return range;
        default:
            return 255;
    }
}

constexpr bool CatalogueDrawsComeFirst() {
    for (std::size_t i = 0; i < kTickDrawCount; ++i) {
        if (IsCatalogueDraw(kTickDrawOrder[i]) != (i < kCatalogueDrawCount)) return false;
    }
    return true;
}
static_assert(CatalogueDrawsComeFirst(), "the catalogue is built before the tick's own draws");

// What each draw came to (0 .. choices - 1), by what it chooses.
class TickDraws {
  public:
    int operator[](TickDraw d) const { return values_[static_cast<std::size_t>(d)]; }

    // Makes the catalogue's draws (catalogue true) or the tick's own (false), in their order.
    void drawPart(RandomSource& random, bool catalogue, int range) {
        for (TickDraw d : kTickDrawOrder) {
            if (IsCatalogueDraw(d) == catalogue) {
                values_[static_cast<std::size_t>(d)] = Draw(random, ChoicesOf(d, range));
            }
        }
    }

  private:
    std::array<int, kTickDrawCount> values_{};
};

}  // namespace core
