/*
 * Drives the control window through the fake host as a user would and checks what the program does
 * in return. A test selects options or sets sizes, clears the records, delivers a click, paint or
 * close request, then compares the recorded calls, the window state and the module's variables.
 * Clearing comes after the set-up so that the records hold the effect of the tested event alone.
 * The tables cover the GO button, the ways to close a window and the background tiling; single
 * tests cover help, the about window and a second press of GO.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fake_host.h"
#include "program_fixture.h"
#include "ui/pictures.h"

namespace ui_testing {
namespace {

// One press of GO. `range` and `lapse` are what the module must hold afterwards, with 0 for a
// choice that was not stored.
struct GoCase {
    const char* name;
    std::vector<std::string> selected;
    std::vector<std::string> changes;  // what the press changes, in order
    int range, lapse;
};

// GoogleTest finds this overload by the type's namespace and prints the case name in failure
// messages instead of the raw bytes.
void PrintTo(const GoCase& c, std::ostream* os) {
    *os << c.name;
}

class CmdGoTest : public ProgramTest, public ::testing::WithParamInterface<GoCase> {};

TEST_P(CmdGoTest, StoresTheChoicesOnlyAsFarAsTheyAreMade) {
    const GoCase& c = GetParam();
    for (const std::string& option : c.selected) host.select("frmWUGGLE", option);
    host.clearRecords();

    ASSERT_TRUE(host.click("frmWUGGLE", "cmdGO"));

    EXPECT_EQ(host.changes(), c.changes);
    EXPECT_EQ(module().intRANGE, c.range);
    EXPECT_EQ(module().intLAPSE, c.lapse);
    EXPECT_EQ(ctl("frmWUGGLE", "Timer1").timerInterval, c.lapse);
    EXPECT_TRUE(ctl("frmWUGGLE", "Timer1").timerEnabled);
    // A lapse of 0 marks a refused press: a message box appears and the control window stays up
    // for another try.
    const bool launched = c.lapse != 0;
    EXPECT_EQ(win("frmWUGGLE").visible, !launched);
    EXPECT_FALSE(win("frmABOUT").visible);
    for (const std::string& option : c.selected) {
        EXPECT_TRUE(ctl("frmWUGGLE", option).selected) << option << " must stay selected";
    }
}

TEST_F(ProgramTest, AMissingRangeIsReportedBeforeTheLapseIsLookedAt) {
    host.select("frmWUGGLE", "optSEC2");
    host.clearRecords();
    host.click("frmWUGGLE", "cmdGO");
    // Scans the full log, not changes(), because reading an option button is a query and changes()
    // leaves queries out.
    for (const std::string& line : host.log()) {
        EXPECT_EQ(line.find("optSEC"), std::string::npos) << line;
    }
}

const std::string kNoValue = "messageBox 48 \"No Value!\" \"You did not select a value!\"";
const std::string kNoLapse =
    "messageBox 48 \"No Time Lapse Selected!\" \"You did not select a time lapse!\"";

// The timer is enabled from its creation and idles at interval 0, so setting the interval is what
// starts it. The lists are compared whole, so an extra setTimerEnabled call or another order of
// the two hides would fail.
std::vector<std::string> Launch(int lapse) {
    return {"setTimerInterval frmWUGGLE.Timer1 " + std::to_string(lapse), "hide frmWUGGLE",
            "hide frmABOUT"};
}

// OnlyARange shows that the range is stored before the lapse is checked: the press is refused, yet
// 50 remains. OnlyALapse stops one step earlier and leaves both at 0.
INSTANTIATE_TEST_SUITE_P(
    Choices, CmdGoTest,
    ::testing::Values(
        GoCase{"Nothing", {}, {kNoValue}, 0, 0},
        GoCase{"OnlyALapse", {"optSEC2"}, {kNoValue}, 0, 0},
        GoCase{"OnlyARange", {"optLARGE"}, {kNoLapse}, 50, 0},
        GoCase{"SuperAndTwoSeconds", {"optSUPER", "optSEC4"}, Launch(2000), 1000, 2000},
        GoCase{"SmallAndAQuarter", {"optSMALL", "optSEC1"}, Launch(250), 10, 250},
        GoCase{"MediumAndAHalf", {"optMEDIUM", "optSEC2"}, Launch(500), 25, 500},
        GoCase{"ExtraLargeAndOne", {"optXLARGE", "optSEC3"}, Launch(1000), 100, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, ASecondPressAfterAMissingLapseLaunchesWithTheNewChoices) {
    host.select("frmWUGGLE", "optMEDIUM");
    host.click("frmWUGGLE", "cmdGO");
    host.select("frmWUGGLE", "optSMALL");  // changes its mind, then picks a lapse
    host.select("frmWUGGLE", "optSEC3");
    host.click("frmWUGGLE", "cmdGO");
    // The refused first press had already stored 25; the second must overwrite it with 10.
    EXPECT_EQ(module().intRANGE, 10);
    EXPECT_EQ(module().intLAPSE, 1000);
    EXPECT_TRUE(host.tick());
}

TEST_F(ProgramTest, HelpShowsTheInstructionsAndChangesNothing) {
    host.select("frmWUGGLE", "optXLARGE");
    host.clearRecords();
    ASSERT_TRUE(host.click("frmWUGGLE", "mnuHELP"));
    ASSERT_TRUE(host.click("frmWUGGLE", "mnuHELP"));

    ASSERT_EQ(host.boxes().size(), 2u);
    EXPECT_EQ(BoxesOf(host)[0], BoxesOf(host)[1]);
    const FakeHost::BoxCall& box = host.boxes()[0];
    EXPECT_EQ(box.style, core::BoxStyle::InformationOk);
    EXPECT_EQ(box.title, "HELP ME!");
    const std::string& text = box.text;
    // The length and the count of returns guard the stretches of text that the checks below do not
    // quote.
    EXPECT_EQ(text.size(), 740u);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 13);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // Searching backwards from position 0 can match at the very start or not at all, so this is a
    // "starts with" test.
    EXPECT_EQ(text.rfind("Welcome to Wuggle Windows Error Generator v1.10!\r\rThis program is the "
                         "model of simplicity.  You need",
                         0),
              0u);
    EXPECT_NE(text.find("GO! button.\r\rThe two choices"), std::string::npos);
    EXPECT_NE(text.find("etc.)\rTIME LAPSE - The time lapse between number generations.\r\r"),
              std::string::npos);
    EXPECT_NE(text.find("appear.\r\rEXAMPLE:\rSetting the values to SMALL"), std::string::npos);
    const std::string last = "two numbers every 2 seconds (very long time between errors!)\r";
    EXPECT_EQ(text.substr(text.size() - last.size()), last);

    EXPECT_EQ(host.changes().size(), 2u) << "only the two boxes";
    EXPECT_TRUE(win("frmWUGGLE").visible);
    EXPECT_TRUE(ctl("frmWUGGLE", "optXLARGE").selected);
    // Still 0 with optXLARGE selected, since a selection reaches the module when GO is pressed.
    EXPECT_EQ(module().intRANGE, 0);
}

// With a null `control` the window gets a close request; otherwise that control is clicked.
struct CloseCase {
    const char* name;
    const char* window;
    const char* control;  // clicked instead of a close request when set
    bool ends;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class CloseTest : public ProgramTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, OnlyQuitAndTheControlWindowsCloseBoxEndTheProgram) {
    const CloseCase& c = GetParam();
    host.clearRecords();
    if (c.control) {
        ASSERT_TRUE(host.click(c.window, c.control));
    } else {
        // True means that the request was delivered, not that the window closed: frmABOUT and
        // frmBADERROR must receive it and change nothing.
        ASSERT_TRUE(host.requestClose(c.window));
    }
    EXPECT_EQ(host.ended(), c.ends);
    // An ending case must log "end" and nothing else, so hiding a window first would fail.
    EXPECT_EQ(host.changes(),
              c.ends ? std::vector<std::string>{"end"} : std::vector<std::string>{});
    EXPECT_EQ(host.callsAfterEnd(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CloseTest,
    ::testing::Values(CloseCase{"QuitButton", "frmWUGGLE", "cmdQUIT", true},
                      CloseCase{"ControlWindowCloseBox", "frmWUGGLE", nullptr, true},
                      CloseCase{"AboutWindowCloseRequest", "frmABOUT", nullptr, false},
                      CloseCase{"CrashDialogCloseRequest", "frmBADERROR", nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

// `columns` and `rows` count the expected tiles, and `lastX`, `lastY` place the final one.
struct TilingCase {
    const char* name;
    double tileWidth, tileHeight, formWidth, formHeight;
    int columns, rows;
    double lastX, lastY;
};

void PrintTo(const TilingCase& c, std::ostream* os) {
    *os << c.name;
}

class TilingTest : public ProgramTest, public ::testing::WithParamInterface<TilingCase> {};

TEST_P(TilingTest, CoversTheOuterSizeColumnByColumn) {
    const TilingCase& c = GetParam();
    // These write straight into the fake's state, so the paint handler meets the new sizes when it
    // asks the host.
    ctl("frmWUGGLE", "Image1").width = c.tileWidth;
    ctl("frmWUGGLE", "Image1").height = c.tileHeight;
    win("frmWUGGLE").width = c.formWidth;
    win("frmWUGGLE").height = c.formHeight;
    host.clearRecords();

    ASSERT_TRUE(host.paint("frmWUGGLE"));

    const auto& draws = host.draws();
    // Must stop the test on failure, because the lines below index into the draws.
    ASSERT_EQ(draws.size(), static_cast<std::size_t>(c.columns * c.rows));
    // Tiles come column by column, so the draw at index `rows` opens the second column and its x
    // is one step. The steps are taken from the draws themselves; lastX and lastY then pin their
    // size.
    const double stepX = draws[static_cast<std::size_t>(c.rows)].x;
    const double stepY = draws[1].y;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const int column = static_cast<int>(i) / c.rows, row = static_cast<int>(i) % c.rows;
        ASSERT_EQ(draws[i].picture, &ui::TilePicture());
        ASSERT_EQ(draws[i].x, column * stepX) << "draw " << i;
        ASSERT_EQ(draws[i].y, row * stepY) << "draw " << i;
    }
    EXPECT_EQ(draws.back().x, c.lastX);
    EXPECT_EQ(draws.back().y, c.lastY);
    // Nothing is kept between paints: the next one draws every tile again.
    const std::size_t once = draws.size();
    // `draws` refers to the host's own record, which this paint extends, hence the count saved
    // beforehand.
    host.paint("frmWUGGLE");
    EXPECT_EQ(host.draws().size(), 2 * once);
}

// DesignWindow: 6780 / 240 is 28.25, so 28 whole steps plus the tile at 0 make 29 columns, the
// last at 28 * 240 = 6720. In the last case 241.5 and 242.5 both round to 242, which puts the
// final tile at 28 * 242 = 6776 and 27 * 242 = 6534; rounding halves up would make the height 243
// and lose a row.
INSTANTIATE_TEST_SUITE_P(
    Sizes, TilingTest,
    ::testing::Values(
        // The window as the fake frames it: 6780 x 6540 outer.
        TilingCase{"DesignWindow", 240, 240, 6780, 6540, 29, 28, 6720, 6480},
        // A bound that is a multiple of the tile gets a tile starting right on it.
        TilingCase{"ExactMultiples", 240, 240, 7200, 4800, 31, 21, 7200, 4800},
        // Lengths round to the nearest whole twip, halves to even.
        TilingCase{"HalvesRoundToEven", 239.5, 240.5, 7199.5, 4800.5, 31, 21, 7200, 4800},
        TilingCase{"HalvesRoundToEvenEitherWay", 241.5, 242.5, 6780, 6540, 29, 28, 6776, 6534}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, AnEmptyTileDrawsNothingRatherThanLoopingForever) {
    ctl("frmWUGGLE", "Image1").width = 0.4;  // rounds to 0
    host.clearRecords();
    // The height keeps its normal value, so one side of zero is enough to draw nothing, though the
    // paint event is still delivered.
    ASSERT_TRUE(host.paint("frmWUGGLE"));
    EXPECT_TRUE(host.draws().empty());
}

TEST_F(ProgramTest, AboutAndBackKeepsTheSelections) {
    host.select("frmWUGGLE", "optMEDIUM");
    host.select("frmWUGGLE", "optSEC3");
    const double left = win("frmABOUT").left, top = win("frmABOUT").top;
    host.clearRecords();

    ASSERT_TRUE(host.click("frmWUGGLE", "mnuABOUT"));
    // The inner parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(host.changes(), (std::vector<std::string>{"hide frmWUGGLE", "show frmABOUT"}));
    EXPECT_FALSE(host.click("frmWUGGLE", "cmdGO")) << "the control window is out of reach";
    EXPECT_EQ(win("frmABOUT").left, left) << "centred once, at start-up, not at showing";
    EXPECT_EQ(win("frmABOUT").top, top);

    host.clearRecords();
    ASSERT_TRUE(host.click("frmABOUT", "cmdOK"));
    // On the way back the control window is shown before the about window is hidden, the reverse
    // of the hide-then-show order above.
    EXPECT_EQ(host.changes(), (std::vector<std::string>{"show frmWUGGLE", "hide frmABOUT"}));
    EXPECT_TRUE(ctl("frmWUGGLE", "optMEDIUM").selected);
    EXPECT_TRUE(ctl("frmWUGGLE", "optSEC3").selected);
    EXPECT_EQ(module().intRANGE, 0);

    // A window the user moved comes back where it was left, with the same texts.
    win("frmABOUT").left = 15;
    const std::string message = ctl("frmABOUT", "panMESSAGE").caption;
    // Reachable again because cmdOK brought the control window back; the fake refuses clicks on a
    // hidden one.
    host.click("frmWUGGLE", "mnuABOUT");
    EXPECT_EQ(win("frmABOUT").left, 15);
    EXPECT_EQ(ctl("frmABOUT", "panMESSAGE").caption, message);
}

}  // namespace
}  // namespace ui_testing
