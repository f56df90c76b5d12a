#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fake_host.h"
#include "program_fixture.h"

namespace ui_testing {
namespace {

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\r'));
}

class CrashDialogTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startRun("optXLARGE", "optSEC4");
    }

    // A matching tick with a crash pick: program `program` of the list is the one that
    // "crashed".
    void Crash(int program, int pick) {
        queueTick(program, pick, 42, 42);
        host.clearRecords();
        ASSERT_TRUE(host.tick());
    }

    FakeHost::WindowState& dialog() { return win("frmBADERROR"); }
};

TEST_F(CrashDialogTest, PresentCloseAndPresentAgain) {
    Crash(5, 51);  // MSPUB

    // Centred by the collapsed height: (15360 - 6045) / 2 and (11520 - 1860) / 2.
    EXPECT_EQ(host.changes(), (std::vector<std::string>{
                                  "setLeft frmBADERROR 4657.5",
                                  "setTop frmBADERROR 4830",
                                  "show frmBADERROR",
                                  "setFocus frmBADERROR.cmdCLOSE",
                                  "setCaption frmBADERROR \"MSPUB\"",
                                  "playAlert frmBADERROR error",
                                  "setTimerEnabled frmWUGGLE.Timer1 false",
                              }));
    EXPECT_TRUE(dialog().visible);
    EXPECT_EQ(dialog().height, 1860);
    EXPECT_FALSE(ctl("frmBADERROR", "lblDETAILS").visible);
    EXPECT_EQ(dialog().focus, "cmdCLOSE");
    EXPECT_TRUE(host.boxes().empty());
    EXPECT_FALSE(host.tick()) << "no tick while the dialog is up";

    // The user drags it away, then asks for details: it grows downward from where it is.
    dialog().left = 30;
    dialog().top = 60;
    const int drawsBefore = host.script.draws, reseedsBefore = host.script.reseeds;
    host.clearRecords();
    ASSERT_TRUE(host.click("frmBADERROR", "cmdDETAILS"));
    EXPECT_EQ(dialog().height, 4035);
    EXPECT_EQ(dialog().top, 60);
    EXPECT_EQ(dialog().left, 30);
    EXPECT_TRUE(ctl("frmBADERROR", "lblDETAILS").visible);
    EXPECT_FALSE(ctl("frmBADERROR", "cmdDETAILS").enabled);
    const std::string report = ctl("frmBADERROR", "lblDETAILS").caption;
    EXPECT_EQ(FirstLine(report), "MSPUB has caused an invalid page fault in");
    EXPECT_EQ(host.script.draws - drawsBefore, 32);
    EXPECT_EQ(host.script.reseeds, reseedsBefore) << "the report goes on from the tick's stream";
    const std::vector<std::string> changes = host.changes();
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0], "setEnabled frmBADERROR.cmdDETAILS false");
    EXPECT_EQ(changes[1], "setHeight frmBADERROR 4035");
    EXPECT_EQ(changes[2], "setControlVisible frmBADERROR.lblDETAILS true");
    EXPECT_EQ(changes[3].rfind("setControlCaption frmBADERROR.lblDETAILS \"MSPUB has", 0), 0u);

    EXPECT_FALSE(host.click("frmBADERROR", "cmdDETAILS")) << "once per presentation";

    host.clearRecords();
    ASSERT_TRUE(host.click("frmBADERROR", "cmdCLOSE"));
    EXPECT_EQ(host.changes(), (std::vector<std::string>{
                                  "hide frmBADERROR",
                                  "setHeight frmBADERROR 1860",
                                  "setControlVisible frmBADERROR.lblDETAILS false",
                                  "setTimerEnabled frmWUGGLE.Timer1 true",
                                  "setEnabled frmBADERROR.cmdDETAILS true",
                              }));
    EXPECT_EQ(ctl("frmBADERROR", "lblDETAILS").caption, report) << "kept while hidden";
    EXPECT_EQ(ctl("frmWUGGLE", "Timer1").timerInterval, 2000);

    // The next crash starts collapsed and centred again, whatever the user did before.
    Crash(25, 55);  // PLUS
    EXPECT_EQ(dialog().left, 4657.5);
    EXPECT_EQ(dialog().top, 4830);
    EXPECT_EQ(dialog().caption, "PLUS");
    ASSERT_TRUE(host.click("frmBADERROR", "cmdDETAILS"));
    EXPECT_EQ(FirstLine(ctl("frmBADERROR", "lblDETAILS").caption),
              "PLUS has caused an invalid page fault in");
}

TEST_F(CrashDialogTest, EveryCrashPickPresentsTheDialog) {
    for (int pick = 51; pick <= 55; ++pick) {
        Crash(pick - 50, pick);
        EXPECT_TRUE(dialog().visible) << pick;
        // Each presentation sounds once, the dialog already on the screen as its source.
        const std::vector<std::string> changes = host.changes();
        EXPECT_EQ(std::count(changes.begin(), changes.end(), "playAlert frmBADERROR error"), 1)
            << pick;
        EXPECT_TRUE(host.boxes().empty()) << pick;
        ASSERT_TRUE(host.click("frmBADERROR", "cmdCLOSE"));
    }
}

TEST_F(CrashDialogTest, ClosingWithoutDetailsResumesTheRun) {
    Crash(12, 53);
    EXPECT_EQ(dialog().caption, "NOTEPAD");
    ASSERT_TRUE(host.click("frmBADERROR", "cmdCLOSE"));
    EXPECT_FALSE(dialog().visible);
    EXPECT_EQ(dialog().height, 1860);
    queueTick(1, 1, 7, 7);
    EXPECT_TRUE(host.tick());
    EXPECT_EQ(host.boxes().size(), 1u);
}

// A platform whose caption bar and border are not the classic 405 twips keeps the two client
// heights, so the short window still ends between cmdDETAILS and lblDETAILS. A window manager
// that starts, restarts or changes theme later changes the frame around the same client area;
// the next height set follows the frame as it is then.
TEST(CrashDialogFrame, HeightsFollowTheClientAreaWhateverTheFrameBecomes) {
    struct Case {
        double atStart, beforePresenting, beforeDetails;
    } cases[] = {{405, 405, 405}, {585, 585, 585}, {0, 0, 0},
                 {0, 345, 345},   {0, 0, 345},     {345, 585, 0}};
    for (const Case& c : cases) {
        FakeHost host;
        host.frameHeight = c.atStart;
        ui::Program program{host};
        program.start();
        FakeHost::WindowState& dialog = host.window("frmBADERROR");
        EXPECT_EQ(dialog.height, 1455 + c.atStart) << c.atStart;
        host.select("frmWUGGLE", "optSMALL");
        host.select("frmWUGGLE", "optSEC1");
        ASSERT_TRUE(host.click("frmWUGGLE", "cmdGO"));
        // The platform keeps the client area and reports the outer height with the new frame.
        dialog.height += c.beforePresenting - c.atStart;
        for (std::size_t i = 0; i < core::kTickDrawCount; ++i)
            host.script.push(testing_support::kMaxNext);
        ASSERT_TRUE(host.tick());
        ASSERT_TRUE(dialog.visible);
        dialog.height += c.beforeDetails - c.beforePresenting;
        ASSERT_TRUE(host.click("frmBADERROR", "cmdDETAILS"));
        EXPECT_EQ(dialog.height, 3630 + c.beforeDetails)
            << c.atStart << " " << c.beforePresenting << " " << c.beforeDetails;
        ASSERT_TRUE(host.click("frmBADERROR", "cmdCLOSE"));
        EXPECT_EQ(dialog.height, 1455 + c.beforeDetails)
            << c.atStart << " " << c.beforePresenting << " " << c.beforeDetails;
    }
}

}  // namespace
}  // namespace ui_testing
