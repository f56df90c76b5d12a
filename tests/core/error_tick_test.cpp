/*
 * Checks a single tick of the fake-error program, and the follow-up box that an answer can bring,
 * against known random draws. RunTick turns the draws into a program, a pick from 1 to 55 and two
 * numbers, and the tick acts only when the two numbers are equal. The tests read the outcome both
 * from the returned decision and from the Module1 that the tick writes to. The last test replaces
 * the script with a seeded stream and judges ranges and frequencies instead of single results.
 */
#include "core/error_tick.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>

#include "support/scripted_random.h"

namespace {

using core::TickAction;
using testing_support::kMaxNext;
using testing_support::ScriptedRandom;
using testing_support::ValueFor;

// Stands in for the system's directory query: fills the buffer and returns the length without the
// closing zero, 10 for C:\WINDOWS. strncpy adds that zero only if n is above 10.
const core::WindowsDirQuery kCWindows = [](char* b, unsigned n) {
    std::strncpy(b, "C:\\WINDOWS", n);
    return 10u;
};

// A source whose tick picks `pick` and draws numbers a and b in `range`.
ScriptedRandom TickSource(int pick, int a, int b, int range, int program = 5) {
    ScriptedRandom r;
    // Equal a and b script a tick that matches, unequal ones a tick that does nothing.
    r.queue(testing_support::Tick(range).program(program).pick(pick).numbers(a, b));
    return r;
}

core::Module1 Running(int range) {
    core::Module1 m;
    // The field holds 16 bits, so a range above 32767 would not survive the cast.
    m.intRANGE = static_cast<std::int16_t>(range);
    m.intLAPSE = 250;
    return m;
}

// A draw of 0 gives the lowest value of its span, so both numbers are equal and the tick matches
// on pick 1.
TEST(RunTick, AllZeroSourceShowsRowOneAsAStopBox) {
    core::Module1 m = Running(1000);
    ScriptedRandom r(0.0f);
    const core::TickDecision d = core::RunTick(m, r, kCWindows);
    EXPECT_EQ(d.action, TickAction::MessageBox);
    EXPECT_EQ(d.pick, 1);
    EXPECT_EQ(m.intPROGRAM, 1);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(d.box, (core::MessageBoxCall{"Error starting OLE32.DLL! Please consult your manual.",
                                           core::BoxStyle::StopOk, "Fatal Error"}));
}

TEST(RunTick, LargestValueBelowOnePresentsTheCrashDialogForPlus) {
    // The top draw must reach the end of the span and not pass it: for range 10 both numbers are
    // 10, never 11.
    for (int range : {10, 25, 50, 100, 1000}) {
        core::Module1 m = Running(range);
        ScriptedRandom r(kMaxNext);
        const core::TickDecision d = core::RunTick(m, r, kCWindows);
        EXPECT_EQ(d.action, TickAction::CrashDialog);
        EXPECT_EQ(d.pick, 55);
        EXPECT_EQ(d.sngNUMBER1, range);
        EXPECT_EQ(d.intNUMBER2, range);
        EXPECT_EQ(m.strPROGRAMS(m.intPROGRAM), "PLUS");
    }
}

TEST(RunTick, ReseedsFirstThenDrawsExactlyTenWhateverTheOutcome) {
    struct Case {
        int pick, a, b;
        TickAction action;
    } cases[] = {{1, 3, 4, TickAction::Nothing},
                 {17, 2, 2, TickAction::MessageBox},
                 {15, 9, 9, TickAction::AbortRetryIgnore},
                 {53, 1, 1, TickAction::CrashDialog}};
    for (const Case& c : cases) {
        core::Module1 m = Running(10);
        ScriptedRandom r = TickSource(c.pick, c.a, c.b, 10, 12);
        // -1 tells a reseed that never came from one that came before the first draw, which leaves
        // 0.
        int drawsAtReseed = -1;
        r.onReseed = [&drawsAtReseed, &r] { drawsAtReseed = r.draws; };
        int queries = 0;
        // Counts its calls and reports an empty path: the directory is asked for once per tick,
        // even when the numbers differ, as 3 and 4 do in the first case.
        const core::TickDecision d = core::RunTick(m, r, [&queries](char*, unsigned) {
            ++queries;
            return 0u;
        });
        EXPECT_EQ(d.action, c.action) << c.pick;
        EXPECT_EQ(r.reseeds, 1);
        EXPECT_EQ(drawsAtReseed, 0);
        EXPECT_EQ(r.draws, 10);
        EXPECT_EQ(queries, 1);
        EXPECT_EQ(m.intPROGRAM, 12);
        EXPECT_EQ(m.strPROGRAMS(25), "PLUS");
    }
}

TEST(RunTick, ShowsTheRowOfThePickWithTheStyleOfItsKind) {
    struct Case {
        int pick;
        const char* text;
        int style;
    } cases[] = {
        {17, "?", 16},
        {19, "7", 16},
        {8, "Error reading drive C:", 18},
        {15, "Error at address 0:0.", 18},
        {23, "Disk detected in drive A:", 18},
        {13, "All files in C:\\WINDOWS have been deleted. Please reinstall Windows.", 16},
        {50, "Module MSCFRT20.OCX has been replaced by PROGMAN.INI. You must reinstall Windows!",
         16},
    };
    // Both numbers are 25 in each case, so every tick matches and only the pick decides text and
    // style. Style 18 belongs to picks 8, 15 and 23, the rows whose answers have follow-ups.
    for (const Case& c : cases) {
        core::Module1 m = Running(25);
        ScriptedRandom r = TickSource(c.pick, 25, 25, 25);
        const core::TickDecision d = core::RunTick(m, r, kCWindows);
        EXPECT_EQ(d.box, (core::MessageBoxCall{c.text, static_cast<core::BoxStyle>(c.style),
                                               "Fatal Error"}))
            << c.pick;
    }
}

TEST(RunTick, MatchComparesValuesAcrossTypes) {
    core::Module1 m = Running(10);
    ScriptedRandom r = TickSource(2, 7, 7, 10);
    const core::TickDecision d = core::RunTick(m, r, kCWindows);
    // One number is floating point and the other an integer; 7.0 and 7 must still count as a
    // match.
    EXPECT_EQ(d.sngNUMBER1, 7.0f);
    EXPECT_EQ(d.intNUMBER2, 7);
    EXPECT_EQ(d.action, TickAction::MessageBox);
}

TEST(FollowUpFor, AnswersOfTheThreeAbortRetryIgnoreRows) {
    struct Case {
        int pick, answer;
        const char* text;
        const char* title;
        int style;
    } cases[] = {
        {8, 3, "Windows has deleted WIN32.DLL. You must re-install Windows.",
         "Corrupt Files Deleted", 48},
        {8, 4, "Files recovered.", "OLE32.DLL Recovered", 64},
        {8, 5, "Windows has deleted all files in \\WINDOWS\\SYSTEM. Please re-install Windows.",
         "Corrupt Files Deleted", 48},
        {15, 3, "Windows has been deleted.", "Windows Deleted", 48},
        {15, 4, "Fatal Error! Please restart Windows.", "ERROR", 64},
        {15, 5,
         "Your computer has been infected with the TAI-PAN virus. Please see your system "
         "administrator.",
         "Virus Installed", 48},
        {23, 3, "Windows has deleted all files on drive A:.", "Files Deleted", 48},
        {23, 4, "Windows has deleted all files on drive A:.", "Files Deleted", 48},
        {23, 5, "Windows has deleted all files on drive A:.", "Files Deleted", 48},
    };
    for (const Case& c : cases) {
        const auto f = core::FollowUpFor(c.pick, static_cast<core::BoxAnswer>(c.answer));
        // Has to stop the test here, since the next check dereferences the optional.
        ASSERT_TRUE(f.has_value()) << c.pick << "/" << c.answer;
        EXPECT_EQ(*f,
                  (core::MessageBoxCall{c.text, static_cast<core::BoxStyle>(c.style), c.title}));
    }
    // Codes a platform could return besides the three: none has a follow-up.
    for (int answer : {0, 1, 2, 6, 7, -1}) {
        for (int pick : {8, 15, 23}) {
            EXPECT_FALSE(core::FollowUpFor(pick, static_cast<core::BoxAnswer>(answer))) << answer;
        }
    }
    // A valid answer is not enough: the pick must be one of the three rows too.
    EXPECT_FALSE(core::FollowUpFor(1, core::BoxAnswer::Abort));
}

// Across many seeded ticks: every value in range, matches about one in intRANGE, picks even.
TEST(RunTick, LongSeededRunMatchesOneInRangeWithEvenPicks) {
    class Seeded : public core::RandomSource {
      public:
        // RunTick reseeds on every tick, so the seed has to move on each time; a constant one
        // would replay the same draws in all ticks.
        void reseed() override { stream.seedWith(++seed); }
        float next() override { return stream.next(); }
        core::SeededStream stream;
        std::uint64_t seed = 20261222;
    } random;
    core::Module1 m = Running(10);
    const int ticks = 550000;
    int matches = 0;
    // One slot more than there are picks, so that a pick from 1 to 55 is its own index and slot 0
    // stays empty.
    std::array<int, 56> picks{};
    for (int i = 0; i < ticks; ++i) {
        const core::TickDecision d = core::RunTick(m, random, kCWindows);
        ASSERT_GE(m.intPROGRAM, 1);
        ASSERT_LE(m.intPROGRAM, 25);
        // These two bounds also guard the index into picks below, so they must stop the test and
        // come before it.
        ASSERT_GE(d.pick, 1);
        ASSERT_LE(d.pick, 55);
        ASSERT_GE(d.sngNUMBER1, 1);
        ASSERT_LE(d.sngNUMBER1, 10);
        ASSERT_GE(d.intNUMBER2, 1);
        ASSERT_LE(d.intNUMBER2, 10);
        if (d.action != TickAction::Nothing) {
            ++matches;
            ++picks[static_cast<std::size_t>(d.pick)];
        }
    }
    // Binomial(550000, 0.1): sd ~ 222; 10 sd cannot flake with a fixed seed and is still tight.
    EXPECT_NEAR(matches, ticks / 10, 2250);
    // Each pick ~1000 of the ~55000 matches, sd ~31; chi-square over 54 degrees of freedom.
    const double expected = matches / 55.0;
    // The expected count comes from the matches seen, so this judges evenness alone, not the match
    // rate. With 1000 expected, a pick seen 1031 times adds 31 * 31 / 1000, about 0.96. Without a
    // single match the sum is NaN, and the comparison fails as it should.
    double chi2 = 0;
    for (int p = 1; p <= 55; ++p) {
        const double diff = picks[static_cast<std::size_t>(p)] - expected;
        chi2 += diff * diff / expected;
    }
    EXPECT_LT(chi2, 110.0);  // p < 1e-5 for 54 degrees of freedom
}

}  // namespace
