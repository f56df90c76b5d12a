// The whole program on the real display with a scripted random stream: the control window,
// its validation box, and a forced run through a fake error and the crash dialog.

#include "ui/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/details_report.h"
#include "host/fltk/host.h"
#include "support/scripted_random.h"
#include "tests/fltk/driver.h"
#include "tests/fltk/native.h"
#include "tests/fltk/program_fixture.h"
#include "ui/about_window.h"
#include "ui/control_window.h"
#include "ui/crash_dialog.h"
#include "ui/layouts.h"

namespace {

using fltk_testing::Driver;
using fltk_testing::HostScale;
using fltk_testing::NativeControl;
using fltk_testing::NativeWindow;
using fltk_testing::ReadBox;
using fltk_testing::RunWithDriver;
using host::Colour;
using testing_support::ValueFor;

constexpr Colour kNavy{0, 0, 128}, kBlue{0, 0, 255}, kBlack{0, 0, 0}, kRed{255, 0, 0},
    kWhite{255, 255, 255};

// The tests' own name for the program's fixture.
class FltkProgram : public fltk_testing::ProgramOnFltk {};

TEST_F(FltkProgram, ControlWindowMapsCentredAtItsSizeOverItsTiles) {
    start();
    RunWithDriver([&](Driver& d) {
        Fl_Window* window = d.ui([&] { return native(control()); });
        ASSERT_TRUE(d.waitFor([&] { return window->shown(); }));
        ASSERT_TRUE(d.waitDrawn(window));
        const auto g = d.geometry(window);
        const int menu = d.ui([&] { return native(control())->surfaceTop; });
        const int left = d.ui([&] { return native(control())->clientLeft(); });
        int sx, sy, sw, sh;
        d.ui([&] { Fl::screen_xywh(sx, sy, sw, sh, 0); });
        // The window's own border on both sides and below, its caption and menu bar above.
        EXPECT_EQ(g.w, 2 * left + px(6690));
        EXPECT_EQ(g.h, menu + px(5835) + left);
        EXPECT_NEAR(g.x, (sw - g.w) / 2.0, 1.0);
        EXPECT_NEAR(g.y, (sh - g.h) / 2.0, 1.0);

        // Every tile that no control covers shows the tile's pixels, at the picture's scale.
        struct Box {
            int l, t, r, b;
        };
        std::vector<Box> covered;
        for (const host::ControlDesign& c : ui::ControlWindowLayout().controls)
            if (c.container.empty() && c.kind != host::ControlKind::Timer)
                covered.push_back({c.left, c.top, c.left + c.width, c.top + c.height});
        const double f = HostScale(host_).pictureFactor();
        const struct {
            int x, y;
            Colour colour;
        } samples[] = {{0, 0, kNavy},  {6, 5, kBlue},  {5, 7, kBlue},
                       {9, 7, kBlack}, {7, 9, kBlack}, {15, 15, kNavy}};
        int checked = 0;
        for (int tx = 0; (tx + 1) * 240 <= 6690; ++tx)
            for (int ty = 0; (ty + 1) * 240 <= 5835; ++ty) {
                const Box tile{tx * 240, ty * 240, tx * 240 + 240, ty * 240 + 240};
                bool free = true;
                for (const Box& b : covered)
                    free =
                        free && (tile.r <= b.l || tile.l >= b.r || tile.b <= b.t || tile.t >= b.b);
                if (!free) continue;
                for (const auto& p : samples) {
                    const int x = g.x + left + px(tile.l) + static_cast<int>(p.x * f);
                    const int y = g.y + menu + px(tile.t) + static_cast<int>(p.y * f);
                    EXPECT_EQ(d.pixel(x, y), p.colour) << "tile " << tx << "," << ty;
                }
                ++checked;
            }
        EXPECT_GT(checked, 3);

        // Image1 lies on the surface with the labels; the frame and lblWARNING's border stay
        // whole where the tile's corner reaches under them.
        const auto tileColour = [&](Colour c) { return c == kNavy || c == kBlue || c == kBlack; };
        const int top = g.y + menu;
        for (int x = px(135) + 1; x < px(240); ++x)
            EXPECT_FALSE(tileColour(d.pixel(g.x + left + x, top + px(4110) - 1)))
                << "fraNUMBER's bottom edge at " << x;
        const int line = HostScale(host_).metric(1);
        for (int y = px(4185); y < px(4335); ++y) {
            EXPECT_EQ(d.pixel(g.x + left + px(180), top + y), (Colour{128, 128, 128}))
                << "lblWARNING's sunken left edge, outer line, at " << y;
            if (y >= px(4185) + line) {  // below the top edge's outer line
                EXPECT_EQ(d.pixel(g.x + left + px(180) + line, top + y), kBlack)
                    << "lblWARNING's sunken left edge, inner line, at " << y;
            }
        }

        // The icon boxes show the icon: its red disc and its white cross.
        for (const char* box : {"Picture2", "Picture4"}) {
            const auto r = d.screenRect(d.ui([&] { return widget(control(), box); }));
            int red = 0, white = 0;
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x) {
                    const Colour c = d.pixel(x, y);
                    red += c == kRed;
                    white += c == kWhite;
                }
            EXPECT_GT(red, 100 * f * f) << box;
            EXPECT_GT(white, 20 * f * f) << box;
        }
    });
}

TEST_F(FltkProgram, GoWithNothingChosenAsksForAValueAndChangesNothing) {
    start();
    RunWithDriver([&](Driver& d) {
        ASSERT_TRUE(d.waitFor([&] { return native(control())->shown(); }));
        ASSERT_TRUE(d.waitDrawn(d.ui([&] { return native(control()); })));
        d.clickWidget(d.ui([&] { return widget(control(), "cmdGO"); }));
        ASSERT_TRUE(d.waitFor([&] { return !d.windowsTitled("No Value!").empty(); }));
        Fl_Window* box = d.windowsTitled("No Value!").front();
        const auto t = d.ui([&] { return ReadBox(box); });
        EXPECT_EQ(t.text, "You did not select a value!");
        EXPECT_EQ(t.buttons, std::vector<std::string>{"OK"});
        ASSERT_TRUE(d.waitOnTop(t.buttonWidgets.at(0)));
        d.clickWidget(t.buttonWidgets.at(0));
        ASSERT_TRUE(d.waitFor([&] { return d.windowsTitled("No Value!").empty(); }));
        d.ui([&] {
            EXPECT_TRUE(host_.isVisible(control()));
            EXPECT_EQ(program_.module().intRANGE, 0);
            EXPECT_EQ(random_.reseeds, 0) << "no tick has run";
            for (const char* o : {"optSMALL", "optSUPER", "optSEC1", "optSEC4"})
                EXPECT_FALSE(host_.isSelected(inControl(o))) << o;
        });
    });
}

TEST_F(FltkProgram, AForcedRunShowsItsBoxThenTheCrashDialogThatExpandsAndCloses) {
    start();
    matchingTick(1);   // row 1 in a box
    matchingTick(51);  // the crash dialog
    // After that every draw is 0: the details report, then ticks that match on row 1.
    RunWithDriver(
        [&](Driver& d) {
            ASSERT_TRUE(d.waitFor([&] { return native(control())->shown(); }));
            ASSERT_TRUE(d.waitDrawn(d.ui([&] { return native(control()); })));
            for (const char* name : {"optSMALL", "optSEC3", "cmdGO"})
                d.clickWidget(d.ui([&] { return widget(control(), name); }));
            ASSERT_TRUE(d.waitFor([&] { return !host_.isVisible(control()); }));

            ASSERT_TRUE(d.waitFor([&] { return !d.windowsTitled("Fatal Error").empty(); }));
            Fl_Window* box = d.windowsTitled("Fatal Error").front();
            auto t = d.ui([&] { return ReadBox(box); });
            EXPECT_EQ(t.text, "Error starting OLE32.DLL! Please consult your manual.");
            EXPECT_EQ(t.buttons, std::vector<std::string>{"OK"});
            ASSERT_TRUE(d.waitOnTop(t.buttonWidgets.at(0)));
            d.clickWidget(t.buttonWidgets.at(0));

            Fl_Window* dialog = d.ui([&] { return native(crash()); });
            ASSERT_TRUE(d.waitFor([&] { return host_.isVisible(crash()); }));
            ASSERT_TRUE(d.waitDrawn(dialog));
            const auto collapsed = d.geometry(dialog);
            int sx, sy, sw, sh;
            d.ui([&] { Fl::screen_xywh(sx, sy, sw, sh, 0); });
            // The client heights stay as designed whatever the frame adds; under no window
            // manager the frame is the window's own, 405 twips, so the outer heights are the
            // classic ones.
            EXPECT_EQ(collapsed.h, px(1860));
            EXPECT_NEAR(collapsed.y, (sh - collapsed.h) / 2.0, 1.0);
            EXPECT_NEAR(collapsed.x, (sw - collapsed.w) / 2.0, 1.0);
            const std::string name = d.ui([&] {
                EXPECT_DOUBLE_EQ(host_.height(crash()), program_.frmBADERROR().collapsedHeight());
                EXPECT_EQ(Fl::focus(), widget(crash(), "cmdCLOSE"));
                EXPECT_FALSE(widget(crash(), "lblDETAILS")->visible());
                return std::string(dialog->label());
            });
            EXPECT_EQ(name, "MSPUB");

            d.clickWidget(d.ui([&] { return widget(crash(), "cmdDETAILS"); }));
            ASSERT_TRUE(d.waitFor([&] { return dialog->h() == px(4035); }));
            ASSERT_TRUE(d.waitDrawn(dialog));
            const auto expanded = d.geometry(dialog);
            EXPECT_EQ(expanded.h, px(4035));
            EXPECT_EQ(expanded.y, collapsed.y) << "grows downward";
            testing_support::ScriptedRandom zeros;
            const std::string report = core::BuildDetailsReport("MSPUB", zeros);
            d.ui([&] {
                EXPECT_DOUBLE_EQ(host_.height(crash()), program_.frmBADERROR().expandedHeight());
                Fl_Widget* details = widget(crash(), "lblDETAILS");
                EXPECT_TRUE(details->visible());
                EXPECT_EQ(std::string(details->label()), report);
                EXPECT_FALSE(widget(crash(), "cmdDETAILS")->active());
            });
            const int reseeds = d.ui([&] { return random_.reseeds; });
            // Longer than the interval chosen: a tick would have come in it.
            d.allowTime(1.3);
            EXPECT_EQ(d.ui([&] { return random_.reseeds; }), reseeds) << "no tick while shown";

            d.clickWidget(d.ui([&] { return widget(crash(), "cmdCLOSE"); }));
            ASSERT_TRUE(d.waitFor([&] { return !host_.isVisible(crash()); }));
            // The ticks resume: the next one matches on row 1 again.
            ASSERT_TRUE(d.waitFor([&] { return !d.windowsTitled("Fatal Error").empty(); }, 4.0));
            d.ui([&] {
                EXPECT_GT(random_.reseeds, reseeds);
                EXPECT_DOUBLE_EQ(host_.height(crash()), program_.frmBADERROR().collapsedHeight())
                    << "collapsed while hidden";
            });
            box = d.windowsTitled("Fatal Error").front();
            t = d.ui([&] { return ReadBox(box); });
            d.ui([&] { host_.setTimerEnabled(inControl("Timer1"), false); });
            ASSERT_TRUE(d.waitOnTop(t.buttonWidgets.at(0)));
            d.clickWidget(t.buttonWidgets.at(0));
            ASSERT_TRUE(d.waitFor([&] { return d.windowsTitled("Fatal Error").empty(); }));
        },
        90.0);
}

// What the crash dialog and the boxes draw is made before the run: their first showing, the
// dialog expanded too, finds no face, narrowed face, size or icon the host had not made by then
// (each made in the middle of a run would stay in the program's memory from that moment on).
TEST_F(FltkProgram, TheRunsWindowsFindTheirFacesAndIconsMadeAhead) {
    start();
    matchingTick(1);   // a Stop box
    matchingTick(51);  // the crash dialog
    RunWithDriver(
        [&](Driver& d) {
            ASSERT_TRUE(d.waitFor([&] { return native(control())->shown(); }));
            ASSERT_TRUE(d.waitDrawn(d.ui([&] { return native(control()); })));
            const auto made = [&] {
                return d.ui([&] {
                    return std::make_pair(host_.state().fonts.found(), host_.state().images.made());
                });
            };
            const auto before = made();
            d.ui([&] { host_.makeAhead(); });
            const auto ahead = made();
            EXPECT_GE(ahead.second, before.second + 3) << "the three box icons";

            for (const char* name : {"optSMALL", "optSEC3", "cmdGO"})
                d.clickWidget(d.ui([&] { return widget(control(), name); }));
            ASSERT_TRUE(d.waitFor([&] { return !d.windowsTitled("Fatal Error").empty(); }));
            Fl_Window* box = d.windowsTitled("Fatal Error").front();
            ASSERT_TRUE(d.waitDrawn(box));
            const auto t = d.ui([&] { return ReadBox(box); });
            EXPECT_EQ(made(), ahead) << "the box";
            ASSERT_TRUE(d.waitOnTop(t.buttonWidgets.at(0)));
            d.clickWidget(t.buttonWidgets.at(0));

            Fl_Window* dialog = d.ui([&] { return native(crash()); });
            ASSERT_TRUE(d.waitFor([&] { return host_.isVisible(crash()); }));
            ASSERT_TRUE(d.waitDrawn(dialog));
            EXPECT_EQ(made(), ahead) << "the crash dialog";
            d.clickWidget(d.ui([&] { return widget(crash(), "cmdDETAILS"); }));
            ASSERT_TRUE(d.waitFor([&] { return dialog->h() == px(4035); }));
            ASSERT_TRUE(d.waitDrawn(dialog));
            EXPECT_EQ(made(), ahead) << "the crash dialog expanded";
            d.ui([&] { host_.setTimerEnabled(inControl("Timer1"), false); });
            d.clickWidget(d.ui([&] { return widget(crash(), "cmdCLOSE"); }));
            ASSERT_TRUE(d.waitFor([&] { return !host_.isVisible(crash()); }));
        },
        60.0);
}

// The name of the control that has the focus, or "" where none of ours has it.
std::string Focused() {
    auto* c = dynamic_cast<host::fltk::Control*>(Fl::focus());
    return c ? c->name() : std::string();
}

// Text is drawn without smoothing: the title label holds only its face and its black, and the
// dot of "v1.10" touches neither 1. Tab visits the controls by their tab indexes: labels and
// frames are passed over, each group of options is entered once, picture boxes take the focus.
TEST_F(FltkProgram, TextIsUnsmoothedAndTabFollowsTheTabIndexes) {
    start();
    matchingTick(55);  // the crash dialog at the first tick
    RunWithDriver([&](Driver& d) {
        Fl_Window* window = d.ui([&] { return native(control()); });
        ASSERT_TRUE(d.waitFor([&] { return window->shown(); }));
        ASSERT_TRUE(d.waitDrawn(window));

        auto r = d.screenRect(d.ui([&] { return widget(control(), "panTITLE"); }));
        const int border = 2 * std::max(1, px(15));
        r = {r.x + border, r.y + border, r.w - 2 * border, r.h - 2 * border};
        const std::vector<Colour> title = d.pixels(r);
        std::set<std::tuple<int, int, int>> colours;
        for (const Colour& c : title) colours.insert({c.r, c.g, c.b});
        EXPECT_EQ(colours, (std::set<std::tuple<int, int, int>>{{0, 0, 0}, {192, 192, 192}}));
        auto ink = [&](int x, int y) {
            return title[static_cast<std::size_t>(y * r.w + x)] == kBlack;
        };
        std::vector<std::pair<int, int>> rows, columns;
        for (int y = 0; y < r.h; ++y) {
            bool any = false;
            for (int x = 0; x < r.w && !any; ++x) any = ink(x, y);
            if (!any) continue;
            if (!rows.empty() && rows.back().second == y - 1)
                rows.back().second = y;
            else
                rows.emplace_back(y, y);
        }
        ASSERT_GE(rows.size(), 2u);
        for (int x = 0; x < r.w; ++x) {
            bool any = false;
            for (int y = rows[1].first; y <= rows[1].second && !any; ++y) any = ink(x, y);
            if (!any) continue;
            if (!columns.empty() && columns.back().second == x - 1)
                columns.back().second = x;
            else
                columns.emplace_back(x, x);
        }
        ASSERT_GE(columns.size(), 4u) << "v, 1, the dot and 1 apart";
        const int firstOne = columns[1].second - columns[1].first + 1;
        const int dot = columns[2].second - columns[2].first + 1;
        EXPECT_EQ(firstOne, columns[3].second - columns[3].first + 1) << "both 1s whole";
        EXPECT_LT(2 * dot, firstOne) << "the dot alone";

        const auto g = d.geometry(window);
        d.moveTo(g.x + g.w / 2, g.y + g.h - 2);  // keys go to the window under the pointer
        EXPECT_EQ(d.ui(Focused), "cmdGO");
        for (const char* next : {"cmdQUIT", "optSEC1", "optSMALL", "Picture1", "Picture2",
                                 "Picture3", "Picture4", "cmdGO"}) {
            d.key("Tab");
            ASSERT_TRUE(d.waitFor([&] { return Focused() == next; })) << "to " << next;
        }
        d.key("Tab", false, true);
        ASSERT_TRUE(d.waitFor([&] { return Focused() == "Picture4"; })) << "Shift+Tab goes back";

        // Tab selected one option of each group, so Go starts the run.
        d.clickWidget(d.ui([&] { return widget(control(), "cmdGO"); }));
        Fl_Window* dialog = d.ui([&] { return native(crash()); });
        ASSERT_TRUE(d.waitFor([&] { return host_.isVisible(crash()); }));
        ASSERT_TRUE(d.waitDrawn(dialog));
        const auto c = d.geometry(dialog);
        d.moveTo(c.x + c.w / 2, c.y + c.h - 2);
        EXPECT_EQ(d.ui(Focused), "cmdCLOSE");
        for (const char* next : {"cmdDETAILS", "picRIGHT", "cmdCLOSE"}) {
            d.key("Tab");
            ASSERT_TRUE(d.waitFor([&] { return Focused() == next; })) << "to " << next;
        }
    });
}

}  // namespace
