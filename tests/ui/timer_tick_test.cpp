/*
 * Queues the random draws of a timer tick, delivers the tick through the fake host and compares
 * the message boxes shown with an expected list. Two equal numbers show the picked row, and some
 * answers to that first box bring a second one. Counters on the host and its script show that a
 * tick draws and queries the same amount whether or not a box appears. The last test delivers
 * three ticks in a row to show that a miss between two matches does not disturb the run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_host.h"
#include "program_fixture.h"

namespace ui_testing {
namespace {

const std::string kTitle = "Fatal Error";

// One tick and what it must show. An empty `boxes` means no box at all: pick 15 with 3 and 4
// differs, so row 15 stays unseen and `answer` goes unused.
struct TickCase {
    const char* name;
    int pick, first, second;
    int answer;  // of the first box
    std::vector<Box> boxes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TickCase; a failure then prints the case name instead of raw bytes.
void PrintTo(const TickCase& c, std::ostream* os) {
    *os << c.name;
}

class TimerTickTest : public ProgramTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(TimerTickTest, ShowsTheRowOfAMatchAndTheFollowUpOfItsAnswer) {
    const TickCase& c = GetParam();
    startRun("optSMALL", "optSEC1");
    queueTick(/*program=*/7, c.pick, c.first, c.second);
    host.answers = {static_cast<core::BoxAnswer>(c.answer)};

    ASSERT_TRUE(host.tick());

    EXPECT_EQ(BoxesOf(host), c.boxes);
    EXPECT_EQ(host.script.reseeds, 1);
    EXPECT_EQ(host.script.pending(), 0u) << "a tick draws its ten values, no more";
    // One query per tick in all cases, including those whose row does not quote the directory.
    EXPECT_EQ(host.windowsDirQueries(), 1u);
    EXPECT_EQ(module().intPROGRAM, 7) << "every tick overwrites it, shown or not";
    // No box branch stops, restarts or changes the timer.
    EXPECT_EQ(host.changes().size(), c.boxes.size());
    EXPECT_TRUE(ctl("frmWUGGLE", "Timer1").timerEnabled);
    EXPECT_FALSE(win("frmBADERROR").visible);
}

const Box kRow15{"Error at address 1234:567.", 18, kTitle};
const Box kRow23{"Disk detected in drive A:", 18, kTitle};
const Box kDriveA{"Windows has deleted all files on drive A:.", 48, "Files Deleted"};

// Answers 3, 4 and 5 are Abort, Retry and Ignore. Pick 15 has a different second box for each and
// none for answer 1, while pick 23 shows the same one for all three. The names become test names,
// so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Picks, TimerTickTest,
    ::testing::Values(
        TickCase{"NumbersDiffer", 15, 3, 4, 4, {}},
        TickCase{"PlainRow",
                 1,
                 10,
                 10,
                 1,
                 {{"Error starting OLE32.DLL! Please consult your manual.", 16, kTitle}}},
        TickCase{"RowQuotingTheWindowsDirectory",
                 13,
                 5,
                 5,
                 1,
                 {{"All files in C:\\WINDOWS have been deleted. Please reinstall Windows.", 16,
                   kTitle}}},
        TickCase{"Pick15Abort",
                 15,
                 2,
                 2,
                 3,
                 {kRow15, {"Windows has been deleted.", 48, "Windows Deleted"}}},
        TickCase{"Pick15Retry",
                 15,
                 2,
                 2,
                 4,
                 {kRow15, {"Fatal Error! Please restart Windows.", 64, "ERROR"}}},
        TickCase{"Pick15Ignore",
                 15,
                 2,
                 2,
                 5,
                 {kRow15,
                  {"Your computer has been infected with the TAI-PAN virus. Please see your "
                   "system administrator.",
                   48, "Virus Installed"}}},
        TickCase{"Pick15OtherAnswer", 15, 2, 2, 1, {kRow15}},
        TickCase{"Pick23Abort", 23, 9, 9, 3, {kRow23, kDriveA}},
        TickCase{"Pick23Retry", 23, 9, 9, 4, {kRow23, kDriveA}},
        TickCase{"Pick23Ignore", 23, 9, 9, 5, {kRow23, kDriveA}},
        TickCase{"Pick8Retry",
                 8,
                 1,
                 1,
                 4,
                 {{"Error reading drive C:", 18, kTitle},
                  {"Files recovered.", 64, "OLE32.DLL Recovered"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, TicksKeepComingWhileTheRunGoesOn) {
    startRun("optMEDIUM", "optSEC2");
    queueTick(2, 17, 25, 25);  // row 17 is a lone "?"
    queueTick(3, 19, 1, 25);   // no match
    queueTick(4, 19, 12, 12);  // row 19 is a lone "7"
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(host.tick());
    // The middle tick leaves no box, yet it still counts as a reseed and uses up its own queued
    // values, or the third tick would not show row 19.
    EXPECT_EQ(BoxesOf(host), (std::vector<Box>{{"?", 16, kTitle}, {"7", 16, kTitle}}));
    EXPECT_EQ(host.script.reseeds, 3);
    EXPECT_EQ(module().intPROGRAM, 4);
    EXPECT_FALSE(win("frmWUGGLE").visible);
}

}  // namespace
}  // namespace ui_testing
