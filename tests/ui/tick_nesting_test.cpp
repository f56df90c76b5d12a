#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>
#include <cstdint>

#include "fake_host.h"
#include "program_fixture.h"
#include "ui/control_window.h"
#include "ui/program.h"

namespace ui_testing {
namespace {

// Every draw 0: each tick picks row 1 and draws 1 and 1, a match with one OK box.
class TickNestingTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startRun("optSUPER", "optSEC1");
    }
};

TEST_F(TickNestingTest, UnansweredBoxesNeverPassTheBoundAndMemoryStaysFlat) {
    constexpr std::uint64_t kTicks = 100000;
    // Nobody answers: the platform keeps ticking inside the innermost box until the soak ends.
    host.whileBoxOpen = [&](const FakeHost::BoxCall&) {
        while (host.ticksDelivered() < kTicks) host.tick();
    };
    host.setRecording(false);
    const std::size_t logBefore = host.log().size();
#if !defined(__SANITIZE_ADDRESS__)
    const std::size_t heapBefore = mallinfo2().uordblks;
#endif

    ASSERT_TRUE(host.tick());

    EXPECT_EQ(host.ticksDelivered(), kTicks);
    EXPECT_EQ(host.maxOpenBoxes(), ui::kMaxOpenTickBoxes);
    EXPECT_EQ(host.boxesShown(), static_cast<std::uint64_t>(ui::kMaxOpenTickBoxes));
    // A tick past the bound is dropped whole: no reseed, no draw, no directory query.
    EXPECT_EQ(host.script.reseeds, ui::kMaxOpenTickBoxes);
    EXPECT_EQ(host.script.draws, 10 * ui::kMaxOpenTickBoxes);
    EXPECT_EQ(host.windowsDirQueries(), static_cast<std::uint64_t>(ui::kMaxOpenTickBoxes));
    EXPECT_EQ(host.log().size(), logBefore);
#if !defined(__SANITIZE_ADDRESS__)
    // Heap in use after the run, with every box closed again, is what it was before (within
    // allocator slack), however many ticks went by.
    const std::size_t heapAfter = mallinfo2().uordblks;
    EXPECT_LT(heapAfter, heapBefore + 64 * 1024) << heapBefore << " -> " << heapAfter;
#endif

    // Once the boxes are answered, the next tick runs in full again.
    EXPECT_EQ(host.openBoxes(), 0);
    EXPECT_EQ(program.frmWUGGLE().openTickBoxes(), 0);
    host.whileBoxOpen = nullptr;
    ASSERT_TRUE(host.tick());
    EXPECT_EQ(host.boxesShown(), static_cast<std::uint64_t>(ui::kMaxOpenTickBoxes) + 1);
}

TEST_F(TickNestingTest, ABoxThatClosesMakesRoomForTheNextTick) {
    // Every open box sees two ticks before it is answered: a full binary tree of boxes whose
    // depth the bound cuts off, so the ticks at the bottom are dropped.
    host.whileBoxOpen = [&](const FakeHost::BoxCall&) {
        host.tick();
        host.tick();
    };
    ASSERT_TRUE(host.tick());

    constexpr int kBoxes = (1 << ui::kMaxOpenTickBoxes) - 1;  // 1 + 2 + 4 + ... at depth 1..8
    EXPECT_EQ(host.maxOpenBoxes(), ui::kMaxOpenTickBoxes);
    EXPECT_EQ(host.boxesShown(), static_cast<std::uint64_t>(kBoxes));
    EXPECT_EQ(host.script.reseeds, kBoxes);
    EXPECT_EQ(host.ticksDelivered(), static_cast<std::uint64_t>(2 * kBoxes + 1));
    for (const FakeHost::BoxCall& box : host.boxes()) {
        ASSERT_LE(box.openAtOnce, ui::kMaxOpenTickBoxes);
    }
}

TEST_F(TickNestingTest, TheFollowUpBoxHoldsTheSameSlotAsItsFirstBox) {
    // Pick 15 answered Retry: every tick shows two boxes, one after the other. Ticks arrive
    // inside every box; the count of open boxes must still stop at the bound.
    host.script = testing_support::ScriptedRandom(
        testing_support::ValueFor(14, 55));  // every draw: pick 15, both numbers 264
    int inside = 0;
    host.defaultAnswer = core::BoxAnswer::Retry;
    host.whileBoxOpen = [&](const FakeHost::BoxCall&) {
        if (++inside < 2000) host.tick();
    };
    ASSERT_TRUE(host.tick());
    EXPECT_EQ(host.maxOpenBoxes(), ui::kMaxOpenTickBoxes);
    EXPECT_GT(host.boxesShown(), static_cast<std::uint64_t>(ui::kMaxOpenTickBoxes));
    EXPECT_EQ(host.openBoxes(), 0);
}

}  // namespace
}  // namespace ui_testing
