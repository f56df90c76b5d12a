#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_host.h"
#include "program_fixture.h"
#include "ui/program.h"

namespace ui_testing {
namespace {

const std::string kAboutTitle = "\"TELMOR'S WUGGLE WINDOWS 95 ERROR GENERATOR\\rv1.10.980130\\r\"";

TEST_F(ProgramTest, StartUpBuildsTheThreeWindowsInOrderBeforeAnyTickCanCome) {
    // Control window outer 6780 x 6540 (menu bar included), about 6780 x 6630, both centred
    // on 15360 x 11520 before the others exist; the dialog is made short with its details hidden.
    const std::vector<std::string> expected = {
        "createWindow frmWUGGLE",
        "setControlCaption frmWUGGLE.panTITLE "
        "\"Telmor's Wuggle Win 95 Error Generator\\rv1.10.980130\"",
        "setLeft frmWUGGLE 4290",
        "setTop frmWUGGLE 2490",
        "show frmWUGGLE",
        "createWindow frmABOUT",
        "setControlCaption frmABOUT.panTITLE " + kAboutTitle,
        "setControlCaption frmABOUT.panMESSAGE " + FakeHost::Quoted(ExpectedAboutMessage()),
        "setLeft frmABOUT 4290",
        "setTop frmABOUT 2445",
        "hide frmABOUT",
        "createWindow frmBADERROR",
        "setControlCaption frmBADERROR.lblBADERROR "
        "\"This program has performed an illegal operation\\rand will be shut down.\\r\\rIf "
        "the problem persists, contact the\\rprogram vendor.\"",
        "hide frmBADERROR",
        "setHeight frmBADERROR 1860",
        "setControlVisible frmBADERROR.lblDETAILS false",
    };
    EXPECT_EQ(host.changes(), expected);

    EXPECT_EQ(module().strVERSION, "v1.10.980130");
    EXPECT_EQ(win("frmWUGGLE").caption, "Wuggle Errors v1.10.970806");  // no code sets it
    for (const char* name : {"frmWUGGLE", "frmABOUT", "frmBADERROR"}) {
        EXPECT_EQ(host.creations(name), 1) << name;
    }
    EXPECT_TRUE(win("frmWUGGLE").visible);
    EXPECT_FALSE(win("frmABOUT").visible);
    EXPECT_FALSE(win("frmBADERROR").visible);
    EXPECT_EQ(ctl("frmWUGGLE", "Timer1").timerInterval, 0);
    EXPECT_FALSE(host.tick()) << "Timer1 must stay idle until cmdGO";
    EXPECT_TRUE(host.boxes().empty());

    // Starting again makes no second set of windows.
    program.start();
    EXPECT_EQ(host.creations("frmWUGGLE"), 1);
}

struct CentringCase {
    const char* name;
    double screenWidth, screenHeight, frameWidth;
    double left, top;  // of frmWUGGLE, outer 6690 + frameWidth by 6540
};

void PrintTo(const CentringCase& c, std::ostream* os) {
    *os << c.name;
}

class CentringTest : public ::testing::TestWithParam<CentringCase> {};

TEST_P(CentringTest, CentresTheControlWindowByItsOuterSizeWithoutClamping) {
    const CentringCase& c = GetParam();
    FakeHost host;
    host.screenWidthTwips = c.screenWidth;
    host.screenHeightTwips = c.screenHeight;
    host.frameWidth = c.frameWidth;
    ui::Program program(host);
    program.start();
    EXPECT_EQ(host.window("frmWUGGLE").left, c.left);
    EXPECT_EQ(host.window("frmWUGGLE").top, c.top);
}

// Lengths that single precision cannot hold exactly: the edge is the float result, which is
// not the one double arithmetic would give.
const float kFloatLeft = (15360.3f - 6780.1f) / 2.0f;
static_assert(sizeof(float) == 4);

INSTANTIATE_TEST_SUITE_P(
    Screens, CentringTest,
    ::testing::Values(CentringCase{"Xga", 15360, 11520, 90, 4290, 2490},
                      CentringCase{"Vga", 9600, 7200, 90, 1410, 330},
                      CentringCase{"SmallerThanTheWindow", 4800, 3600, 90, -990, -1470},
                      CentringCase{"SinglePrecision", 15360.3, 11520, 90.1, kFloatLeft, 2490}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CentringPrecision, TheSinglePrecisionCaseDiffersFromDouble) {
    // Guards the table above: the case only catches double arithmetic if the two differ.
    EXPECT_NE(static_cast<double>(kFloatLeft), (15360.3 - 6780.1) / 2.0);
}

}  // namespace
}  // namespace ui_testing
