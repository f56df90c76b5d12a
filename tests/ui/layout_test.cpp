/*
 * Checks the three window layouts as plain data, with no host or program running. LayoutTest takes
 * each layout through a function pointer and walks its rows once, in order, remembering the names
 * already met so that containers, duplicates and tab indexes can be judged on the way. Two further
 * tests look rows up by name or container to pin what other code depends on: where the crash
 * dialog is cut when collapsed, and which option buttons share a group. Lengths are in twips.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "host/host.h"
#include "ui/crash_dialog.h"
#include "ui/layouts.h"

namespace ui_testing {
namespace {

using host::ControlKind;

// Holds the function and not its result, so a layout is first asked for when its test runs and not
// while the suite is being registered.
struct LayoutCase {
    const char* name;
    const host::FormDesign& (*layout)();
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// Every control but images and timers has its own place in the tab order; labels and frames
// keep theirs though they never take the focus.
bool HasTabIndex(ControlKind k) {
    return k != ControlKind::Image && k != ControlKind::Timer;
}

// What a backend relies on to build a window row by row.
TEST_P(LayoutTest, EveryRowFitsItsContainerWhichComesFirst) {
    const host::FormDesign& form = GetParam().layout();
    // Filled as the rows go by, so it holds only the current row and those before it; that is what
    // turns the container lookup below into a check of order.
    std::map<std::string, const host::ControlDesign*> seen;
    std::set<int> tabs;
    for (const host::ControlDesign& c : form.controls) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(seen.emplace(c.name, &c).second) << "duplicate name";
        // A timer's name has already been recorded above, so it still counts for duplicates, but
        // its place, size and tab index are not looked at.
        if (c.kind == ControlKind::Timer) continue;

        // A control's left and top count from its container's corner, so the limits are the
        // container's size, or the client area for a row that names no container.
        int innerWidth = form.clientWidth, innerHeight = form.clientHeight;
        if (!c.container.empty()) {
            const auto parent = seen.find(c.container);
            // Must be an ASSERT: it leaves the test before the end iterator would be dereferenced
            // below.
            ASSERT_NE(parent, seen.end()) << "container must come before its controls";
            const ControlKind k = parent->second->kind;
            EXPECT_TRUE(k == ControlKind::Frame || k == ControlKind::PictureBox);
            innerWidth = parent->second->width;
            innerHeight = parent->second->height;
        }
        EXPECT_GE(c.left, 0);
        EXPECT_GE(c.top, 0);
        EXPECT_GT(c.width, 0);
        EXPECT_GT(c.height, 0);
        EXPECT_LE(c.left + c.width, innerWidth);
        EXPECT_LE(c.top + c.height, innerHeight);

        if (HasTabIndex(c.kind)) {
            EXPECT_GE(c.tabIndex, 0);
            // One set serves the whole window, so two controls may not share an index even in
            // different frames. Gaps in the numbering pass.
            EXPECT_TRUE(tabs.insert(c.tabIndex).second) << "tab index " << c.tabIndex;
        } else {
            EXPECT_EQ(c.tabIndex, -1);
        }
        EXPECT_EQ(c.accessKey, c.caption.find('&') != std::string::npos);
        if (c.kind == ControlKind::PictureBox || c.kind == ControlKind::Image) {
            // A row may leave its picture null. Otherwise a picture 32 pixels wide needs a control
            // at least 480 twips wide.
            if (c.picture) {
                // Shown at natural size: one picture pixel per 15 twips.
                EXPECT_LE(c.picture->width * 15, c.width);
                EXPECT_LE(c.picture->height * 15, c.height);
            }
        } else {
            EXPECT_EQ(c.picture, nullptr);
        }
    }
    if (!tabs.empty()) {
        EXPECT_EQ(*tabs.begin(), 0) << "the lowest tab index holds the focus";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, LayoutTest,
                         ::testing::Values(LayoutCase{"frmWUGGLE", &ui::ControlWindowLayout},
                                           LayoutCase{"frmABOUT", &ui::AboutWindowLayout},
                                           LayoutCase{"frmBADERROR", &ui::CrashDialogLayout}),
                         [](const auto& info) { return std::string(info.param.name); });

// Returns a reference into the form, which must outlive it. An unknown name throws, which
// GoogleTest reports as a failure of the calling test.
const host::ControlDesign& Row(const host::FormDesign& form, const std::string& name) {
    for (const host::ControlDesign& c : form.controls) {
        if (c.name == name) return c;
    }
    throw std::out_of_range(name);
}

TEST(CrashDialogLayout, TheTwoHeightsCutBetweenTheButtonsAndTheDetails) {
    // 405 twips of caption bar and border above and around the client area.
    const host::FormDesign& form = ui::CrashDialogLayout();
    // With the collapsed height of 1860 that the dialog tests expect, the client area is 1455
    // twips: the button must end at or above that line and the details start at or below it.
    const int collapsedClient = ui::CrashDialog::kCollapsedHeight - 405;
    const int expandedClient = ui::CrashDialog::kExpandedHeight - 405;
    const host::ControlDesign& details = Row(form, "lblDETAILS");
    const host::ControlDesign& button = Row(form, "cmdDETAILS");
    EXPECT_GE(collapsedClient, button.top + button.height);
    EXPECT_LE(collapsedClient, details.top);
    EXPECT_EQ(expandedClient, form.clientHeight);
    EXPECT_GE(expandedClient, details.top + details.height);
}

TEST(ControlWindowLayout, OptionsFormTwoGroupsByContainer) {
    std::map<std::string, std::set<std::string>> groups;
    for (const host::ControlDesign& c : ui::ControlWindowLayout().controls) {
        if (c.kind == ControlKind::OptionButton) groups[c.container].insert(c.name);
    }
    EXPECT_EQ(groups["fraNUMBER"], (std::set<std::string>{"optSMALL", "optMEDIUM", "optLARGE",
                                                          "optXLARGE", "optSUPER"}));
    EXPECT_EQ(groups["fraSEC"],
              (std::set<std::string>{"optSEC1", "optSEC2", "optSEC3", "optSEC4"}));
    // Asked last on purpose: the lookups above create a missing key, so a size of two shows that
    // no option button sits in a third container.
    EXPECT_EQ(groups.size(), 2u);
}

}  // namespace
}  // namespace ui_testing
