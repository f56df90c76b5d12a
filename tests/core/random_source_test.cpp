/*
 * Checks Draw, which scales a source's value to an integer from 0 to k - 1, and the two generators
 * behind it. SeededStream must be repeatable, while ClockRandom must start afresh at each reseed.
 */
#include "core/random_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "host/common/clock_random.h"
#include "support/scripted_random.h"

namespace {

using testing_support::kMaxNext;
using testing_support::ScriptedRandom;

// Just under 1 times 9999 is just under 9999, and the floor makes it 9998.
TEST(Draw, FloorsTheDoubleProductSoTheTopValueIsNeverReached) {
    struct Case {
        float next;
        int k;
        int expected;
    } cases[] = {
        {0.0f, 9999, 0},       {kMaxNext, 9999, 9998}, {kMaxNext, 255, 254},
        {kMaxNext, 1000, 999}, {0.5f, 10, 5},          {1.0f / 16777216.0f, 55, 0},
        {kMaxNext, 6, 5},      {kMaxNext, 99, 98},     {kMaxNext, 1, 0},
    };
    for (const Case& c : cases) {
        ScriptedRandom r{c.next};
        EXPECT_EQ(core::Draw(r, c.k), c.expected) << c.next << " x " << c.k;
    }
}

TEST(Draw, ASourceOutsideItsContractStillLandsInRange) {
    // NaN fails every ordered comparison and has no defined conversion to int, so it needs
    // handling before the cast.
    const float bad[] = {1.0f, 1.5f, -0.25f, std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity()};
    for (float v : bad) {
        ScriptedRandom r{v};
        const int d = core::Draw(r, 25);
        EXPECT_GE(d, 0) << v;
        EXPECT_LE(d, 24) << v;
    }
}

TEST(SeededStream, StaysInUnitIntervalWith24BitValues) {
    core::SeededStream s(12345);
    for (int i = 0; i < 200000; ++i) {
        const float v = s.next();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        // Scaling by 2 to the 24th is exact in double, so any fraction left means finer steps than
        // 24 bits.
        const double scaled = static_cast<double>(v) * 16777216.0;
        ASSERT_EQ(scaled, std::floor(scaled)) << "more than 24 bits";
    }
}

TEST(SeededStream, TheSameSeedRepeatsAndNeighbouringSeedsDiffer) {
    core::SeededStream a(7), b(7), c(8);
    int sameAsNeighbour = 0;
    for (int i = 0; i < 16; ++i) {
        const float va = a.next();
        EXPECT_EQ(va, b.next());
        sameAsNeighbour += va == c.next();
    }
    // One chance match in sixteen is tolerated.
    EXPECT_LT(sameAsNeighbour, 2);
}

TEST(ClockRandom, TwoReseedsAMomentApartGiveDifferentStreams) {
    std::set<float> firsts;
    host::ClockRandom r;
    for (int i = 0; i < 1000; ++i) {
        r.reseed();
        firsts.insert(r.next());
    }
    // 1000 back-to-back reseeds: a repeat would mean the same seed, barring a rare collision.
    EXPECT_GT(firsts.size(), 990u);
}

}  // namespace
