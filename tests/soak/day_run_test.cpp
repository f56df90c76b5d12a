// A whole day of an unattended run, in compressed time: every box answered at random (the
// answers the program expects and some it does not), ticks delivered inside open boxes,
// crash dialogs presented, sometimes expanded, and closed.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/random_source.h"
#include "fake_host.h"
#include "heap_in_use.h"
#include "ui/control_window.h"
#include "ui/program.h"

namespace {

using testing_support::FakeHost;

// The real generator, reseeded from a counter where the platform would read its clock.
class CountingClockRandom : public core::RandomSource {
  public:
    explicit CountingClockRandom(std::uint64_t start) : seed_(start) {}
    void reseed() override { stream_.seedWith(++seed_); }
    float next() override { return stream_.next(); }

  private:
    std::uint64_t seed_;
    core::SeededStream stream_;
};

struct Range {
    const char* option;
    int value;
};

class DayRun : public ::testing::TestWithParam<Range> {};

TEST_P(DayRun, ADayAtTheShortestLapseStaysWithinItsBoundsAndItsMemory) {
    constexpr std::uint64_t kTicks = 345600;  // 24 h at 250 ms
    CountingClockRandom random(GetParam().value * 1000003ull);
    FakeHost host(random);
    host.setRecording(false);

    ui::Program program(host);
    program.start();
    host.select("frmWUGGLE", GetParam().option);
    host.select("frmWUGGLE", "optSEC1");
    ASSERT_TRUE(host.click("frmWUGGLE", "cmdGO"));
    ASSERT_EQ(program.module().intRANGE, GetParam().value);

    // The user's hand: answers, nested ticks and dialog clicks all come from one stream of
    // its own, so the day is the same at every run.
    CountingClockRandom hand(static_cast<std::uint64_t>(GetParam().value));
    hand.reseed();
    const int kAnswers[] = {1, 3, 4, 5, 0, 2, 7, -1};
    std::uint64_t ticks = 0, crashes = 0, expanded = 0;
    auto deliver = [&] {
        if (ticks >= kTicks) return;
        ++ticks;
        host.tick();
        if (host.window("frmBADERROR").visible) {
            ++crashes;
            if (hand.next() < 0.5f) {
                ASSERT_TRUE(host.click("frmBADERROR", "cmdDETAILS"));
                ++expanded;
            }
            ASSERT_TRUE(host.click("frmBADERROR", "cmdCLOSE"));
        }
    };
    host.whileBoxOpen = [&](const FakeHost::BoxCall&) {
        // Now and then the user is away and ticks pile up inside the open box.
        const float away = hand.next();
        if (away < 0.3f) {
            for (int i = static_cast<int>(away * 400); i > 0; --i) deliver();
        }
        host.answers.push_back(static_cast<core::BoxAnswer>(kAnswers[core::Draw(hand, 8)]));
    };

    std::size_t heapAfterFirstThousand = 0;
    while (ticks < kTicks) {
        deliver();
        if (ticks == 1000) heapAfterFirstThousand = soak::HeapInUse();
        ASSERT_EQ(host.openBoxes(), 0);
        ASSERT_LE(host.maxOpenBoxes(), ui::kMaxOpenTickBoxes);
    }
    const std::size_t heapAtEnd = soak::HeapInUse();

    EXPECT_EQ(host.ticksDelivered(), kTicks);
    EXPECT_FALSE(host.ended());
    EXPECT_EQ(program.frmWUGGLE().openTickBoxes(), 0);
    EXPECT_GT(host.boxesShown(), kTicks / static_cast<std::uint64_t>(GetParam().value) / 2);
    EXPECT_GT(host.maxOpenBoxes(), 1) << "ticks never ran inside an open box";
    EXPECT_GT(crashes, 0u);
    EXPECT_GT(expanded, 0u);
    EXPECT_LT(heapAtEnd, heapAfterFirstThousand + 1024 * 1024)
        << heapAfterFirstThousand << " -> " << heapAtEnd;
    // The run goes on afterwards: the timer still runs at the lapse chosen at the start.
    EXPECT_EQ(host.control("frmWUGGLE", "Timer1").timerInterval, 250);
    EXPECT_TRUE(host.control("frmWUGGLE", "Timer1").timerEnabled);
}

INSTANTIATE_TEST_SUITE_P(EveryRange, DayRun,
                         ::testing::Values(Range{"optSMALL", 10}, Range{"optMEDIUM", 25},
                                           Range{"optLARGE", 50}, Range{"optXLARGE", 100},
                                           Range{"optSUPER", 1000}),
                         [](const auto& info) { return std::to_string(info.param.value); });

}  // namespace
