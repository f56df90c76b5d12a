// The whole program while another client acts on its windows: destroys them, unmaps them or,
// under a window manager, iconifies them. Whatever is done, the run goes on and nothing
// stays out of sight. A scripted stream brings up the windows; every tick it has not been
// told of draws two different numbers, so nothing else pops up.

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/error_tick.h"
#include "host/fltk/fltk_host.h"
#include "host/fltk/window_manager.h"
#include "support/scripted_random.h"
#include "tests/fltk/driver.h"
#include "tests/fltk/native.h"
#include "ui/control_window.h"
#include "ui/crash_dialog.h"
#include "ui/program.h"

namespace {

using fltk_testing::Driver;
using fltk_testing::NativeControl;
using fltk_testing::NativeWindow;
using fltk_testing::ReadBox;
using fltk_testing::RunWithDriver;

bool UnderWindowManager() {
    return host::fltk::WindowManagerRunning();
}

struct Session {
    testing_support::ScriptedRandom random;
    host::fltk::FltkHost host{random};
    ui::Program program{host};

    Session() {
        random.onReseed = [this] {
            if (random.pending() == 0) testing_support::QueueTick(random, 5, 1, 1, 2, 10);
        };
        program.start();
    }
    host::WindowId control() { return program.frmWUGGLE().window(); }
    host::WindowId crash() { return program.frmBADERROR().window(); }
    Fl_Window* native(host::WindowId w) { return NativeWindow(host, w); }
    void matchingTick(int pick) { testing_support::QueueTick(random, 5, pick, 1, 1, 10); }

    // Small range, a quarter second, Go. A window manager may still be placing the window
    // when the first clicks come, so each option is clicked until it is chosen.
    void startRun(Driver& d) {
        ASSERT_TRUE(d.waitFor([&] { return d.viewable(native(control())); }));
        d.pause(UnderWindowManager() ? 1.0 : 0.2);
        for (const char* option : {"optSMALL", "optSEC1"}) {
            bool chosen = false;
            for (int attempt = 0; attempt < 5 && !chosen; ++attempt) {
                d.clickWidget(d.ui([&] { return NativeControl(host, control(), option); }));
                chosen = d.waitFor([&] { return host.isSelected(control(), option); }, 1.0);
            }
            ASSERT_TRUE(chosen) << option;
        }
        d.clickWidget(d.ui([&] { return NativeControl(host, control(), "cmdGO"); }));
        ASSERT_TRUE(d.waitFor([&] { return !host.isVisible(control()); }));
    }
};

// The toolkit's windows so titled that have a native window, mapped or not, newest last.
std::vector<Fl_Window*> Shown(Driver& d, const std::string& title) {
    return d.ui([&] {
        std::vector<Fl_Window*> found;
        for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w))
            if (w->label() && title == w->label()) found.insert(found.begin(), w);
        return found;
    });
}

TEST(FromOutside, DestroyedBoxesCountAsAnsweredWithTheirFirstButton) {
    if (UnderWindowManager()) GTEST_SKIP() << "runs with no window manager";
    Session s;
    s.matchingTick(15);  // "Error at address", Abort/Retry/Ignore, then Abort's follow-up
    RunWithDriver([&](Driver& d) {
        ASSERT_NO_FATAL_FAILURE(s.startRun(d));
        ASSERT_TRUE(d.waitFor([&] { return !d.windowsTitled("Fatal Error").empty(); }));
        d.pause(0.2);
        d.destroyWindow(d.windowsTitled("Fatal Error").front());

        // Abort's follow-up shows: the destroyed box was answered as its first button.
        ASSERT_TRUE(d.waitFor([&] { return !d.windowsTitled("Windows Deleted").empty(); }));
        Fl_Window* followUp = d.windowsTitled("Windows Deleted").front();
        EXPECT_EQ(d.ui([&] { return ReadBox(followUp).text; }), "Windows has been deleted.");
        EXPECT_TRUE(Shown(d, "Fatal Error").empty());
        d.pause(0.2);
        d.destroyWindow(followUp);
        ASSERT_TRUE(d.waitFor([&] { return Shown(d, "Windows Deleted").empty(); }));

        // The tick has ended and the next ones run.
        const int reseeds = d.ui([&] { return s.random.reseeds; });
        ASSERT_TRUE(d.waitFor([&] { return s.random.reseeds > reseeds + 1; }));
        d.ui([&] { s.matchingTick(1); });
        ASSERT_TRUE(d.waitFor([&] { return !d.windowsTitled("Fatal Error").empty(); }));
        d.pause(0.2);
        Fl_Window* box = d.windowsTitled("Fatal Error").front();
        d.clickWidget(d.ui([&] { return ReadBox(box).buttonWidgets.at(0); }));
        ASSERT_TRUE(d.waitFor([&] { return Shown(d, "Fatal Error").empty(); }));
    });
}

// The oldest of three open boxes destroyed: the newest still takes the pointer, and once the
// two above it are answered the oldest one's tick ends as if it had been answered too.
TEST(FromOutside, AnOlderBoxDestroyedLeavesTheNewestOneAnswerable) {
    if (UnderWindowManager()) GTEST_SKIP() << "runs with no window manager";
    Session s;
    for (int i = 0; i < 3; ++i) s.matchingTick(1);
    RunWithDriver([&](Driver& d) {
        ASSERT_NO_FATAL_FAILURE(s.startRun(d));
        ASSERT_TRUE(d.waitFor([&] { return d.windowsTitled("Fatal Error").size() == 3; }));
        d.pause(0.3);
        d.destroyWindow(d.windowsTitled("Fatal Error").front());
        ASSERT_TRUE(d.waitFor([&] { return Shown(d, "Fatal Error").size() == 2; }));
        for (std::size_t left : {1u, 0u}) {
            d.pause(0.2);
            Fl_Window* newest = d.windowsTitled("Fatal Error").back();
            d.clickWidget(d.ui([&] { return ReadBox(newest).buttonWidgets.at(0); }));
            ASSERT_TRUE(d.waitFor([&] { return Shown(d, "Fatal Error").size() == left; }))
                << "the newest box did not take the click";
        }
        // No box is left waiting: the ticks run on, and the next match opens a box again.
        d.ui([&] { s.matchingTick(1); });
        ASSERT_TRUE(d.waitFor([&] { return d.windowsTitled("Fatal Error").size() == 1; }));
        d.pause(0.2);
        Fl_Window* box = d.windowsTitled("Fatal Error").front();
        d.clickWidget(d.ui([&] { return ReadBox(box).buttonWidgets.at(0); }));
        ASSERT_TRUE(d.waitFor([&] { return Shown(d, "Fatal Error").empty(); }));
    });
}

TEST(FromOutside, ADestroyedCrashDialogCountsAsClosedAndComesBackAtTheNextCrash) {
    if (UnderWindowManager()) GTEST_SKIP() << "runs with no window manager";
    Session s;
    s.matchingTick(51);
    RunWithDriver([&](Driver& d) {
        ASSERT_NO_FATAL_FAILURE(s.startRun(d));
        ASSERT_TRUE(d.waitFor([&] { return s.host.isVisible(s.crash()); }));
        d.pause(0.2);
        d.clickWidget(d.ui([&] { return NativeControl(s.host, s.crash(), "cmdDETAILS"); }));
        d.pause(0.2);
        const int reseeds = d.ui([&] { return s.random.reseeds; });
        d.destroyWindow(s.native(s.crash()));

        // Closed: hidden, collapsed, Details enabled again, and the ticks resume.
        ASSERT_TRUE(d.waitFor([&] { return s.random.reseeds > reseeds + 1; }));
        d.ui([&] {
            EXPECT_FALSE(s.native(s.crash())->shown());
            EXPECT_DOUBLE_EQ(s.host.height(s.crash()), s.program.frmBADERROR().collapsedHeight());
            EXPECT_TRUE(NativeControl(s.host, s.crash(), "cmdDETAILS")->active());
        });

        // The next crash shows it again, centred, and its buttons work.
        d.ui([&] { s.matchingTick(51); });
        ASSERT_TRUE(d.waitFor([&] { return d.viewable(s.native(s.crash())); }));
        d.pause(0.2);
        d.clickWidget(d.ui([&] { return NativeControl(s.host, s.crash(), "cmdCLOSE"); }));
        ASSERT_TRUE(d.waitFor([&] { return !s.host.isVisible(s.crash()); }));
    });
}

TEST(FromOutside, ADestroyedControlWindowComesBackWhereItWasAndStillWorks) {
    if (UnderWindowManager()) GTEST_SKIP() << "runs with no window manager";
    Session s;
    RunWithDriver([&](Driver& d) {
        Fl_Window* window = s.native(s.control());
        ASSERT_TRUE(d.waitFor([&] { return d.viewable(window); }));
        d.pause(0.2);
        d.clickWidget(d.ui([&] { return NativeControl(s.host, s.control(), "optSMALL"); }));
        const auto before = d.geometry(window);
        d.destroyWindow(window);
        ASSERT_TRUE(d.waitFor([&] { return d.viewable(window); }));
        d.pause(0.2);
        const auto after = d.geometry(window);
        EXPECT_EQ(after.x, before.x);
        EXPECT_EQ(after.y, before.y);
        EXPECT_EQ(after.w, before.w);
        EXPECT_EQ(after.h, before.h);
        EXPECT_TRUE(d.ui([&] { return s.host.isSelected(s.control(), "optSMALL"); }))
            << "the choice made before is kept";
        for (const char* name : {"optSEC1", "cmdGO"})
            d.clickWidget(d.ui([&] { return NativeControl(s.host, s.control(), name); }));
        ASSERT_TRUE(d.waitFor([&] { return !s.host.isVisible(s.control()); }));
    });
}

// A point of `r` well inside it that `cover` leaves bare, if there is one.
std::optional<std::pair<int, int>> Uncovered(const fltk_testing::Rect& r,
                                             const fltk_testing::Rect& cover) {
    constexpr int kMargin = 4;
    for (int y = r.y + kMargin; y < r.y + r.h - kMargin; y += 2)
        for (int x = r.x + kMargin; x < r.x + r.w - kMargin; x += 2)
            if (x < cover.x - kMargin || x >= cover.x + cover.w + kMargin ||
                y < cover.y - kMargin || y >= cover.y + cover.h + kMargin)
                return std::make_pair(x, y);
    return std::nullopt;
}

bool Overlap(const fltk_testing::Rect& a, const fltk_testing::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// With no window manager to raise what is clicked, two boxes are left open and the crash
// dialog comes up over them, the boxes wholly beneath it. Whichever window another client
// then raises, a click on what shows of a window brings forward the one that answers there:
// the user presses Details and Close, then answers both boxes.
TEST(FromOutside, WhateverLiesAboveTheBoxesAndTheCrashDialogAllStayAnswerable) {
    if (UnderWindowManager()) GTEST_SKIP() << "runs with no window manager";
    Session s;
    s.matchingTick(1);
    s.matchingTick(1);
    s.matchingTick(51);
    RunWithDriver([&](Driver& d) {
        ASSERT_NO_FATAL_FAILURE(s.startRun(d));
        Fl_Window* dialog = s.native(s.crash());
        ASSERT_TRUE(d.waitFor([&] { return d.viewable(dialog); }));
        ASSERT_TRUE(d.waitFor([&] { return Shown(d, "Fatal Error").size() == 2; }));
        d.pause(0.3);
        const auto boxes = Shown(d, "Fatal Error");
        Fl_Window* older = boxes.front();
        Fl_Window* newest = boxes.back();

        // The dialog on top takes its clicks, the boxes open beneath it.
        d.clickWidget(d.ui([&] { return NativeControl(s.host, s.crash(), "cmdDETAILS"); }));
        ASSERT_TRUE(d.waitFor([&] {
            return s.host.height(s.crash()) == s.program.frmBADERROR().expandedHeight();
        })) << "Details did not answer over the open boxes";
        d.pause(0.2);

        // Another client raises the newest box over Close; a click on what shows of the
        // dialog brings it forward again and Close answers.
        Fl_Widget* close = d.ui([&] { return NativeControl(s.host, s.crash(), "cmdCLOSE"); });
        d.raiseWindow(newest);
        d.pause(0.2);
        ASSERT_TRUE(Overlap(d.screenRect(close), d.geometry(newest)))
            << "the box no longer covers Close: the case is not shown";
        const auto bare = Uncovered(d.geometry(dialog), d.geometry(newest));
        ASSERT_TRUE(bare);
        d.click(bare->first, bare->second);
        d.pause(0.2);
        d.clickWidget(close);
        ASSERT_TRUE(d.waitFor([&] { return !s.host.isVisible(s.crash()); }))
            << "Close under a raised box did not answer";

        // Another client raises the older box over the newest, which it covers wholly. A
        // click on it brings the newest forward, and the same spot then answers the newest.
        d.ui([&] { s.host.setTimerEnabled(s.control(), "Timer1", false); });
        d.raiseWindow(older);
        d.pause(0.2);
        const auto spot = d.screenRect(d.ui([&] { return ReadBox(newest).buttonWidgets.at(0); }));
        d.click(spot.x + spot.w / 2, spot.y + spot.h / 2);
        d.pause(0.2);
        EXPECT_EQ(Shown(d, "Fatal Error").size(), 2u) << "the older box answered before the newest";
        d.click(spot.x + spot.w / 2, spot.y + spot.h / 2);
        ASSERT_TRUE(d.waitFor([&] { return Shown(d, "Fatal Error").size() == 1; }));
        EXPECT_EQ(Shown(d, "Fatal Error").front(), older);
        d.pause(0.2);
        d.clickWidget(d.ui([&] { return ReadBox(older).buttonWidgets.at(0); }));
        ASSERT_TRUE(d.waitFor([&] { return Shown(d, "Fatal Error").empty(); }));
    });
}

// Unmapped by another client, or iconified through the window manager where one runs: the
// crash dialog, then a box, is back on the screen within moments.
void HiddenWindowsComeBack(bool iconify) {
    Session s;
    s.matchingTick(51);
    s.matchingTick(1);
    RunWithDriver([&](Driver& d) {
        auto hideFromOutside = [&](Fl_Window* w) {
            if (iconify)
                d.iconifyWindow(w);
            else
                d.unmapWindow(w);
        };
        ASSERT_NO_FATAL_FAILURE(s.startRun(d));
        Fl_Window* dialog = s.native(s.crash());
        ASSERT_TRUE(d.waitFor([&] { return d.viewable(dialog); }));
        d.pause(0.5);
        hideFromOutside(dialog);
        ASSERT_TRUE(d.waitFor([&] { return !d.viewable(dialog); }, 1.0)) << "it never went";
        ASSERT_TRUE(d.waitFor([&] { return d.viewable(dialog); }, 5.0)) << "it stayed away";
        d.pause(0.3);
        d.clickWidget(d.ui([&] { return NativeControl(s.host, s.crash(), "cmdCLOSE"); }));
        ASSERT_TRUE(d.waitFor([&] { return !s.host.isVisible(s.crash()); }));

        ASSERT_TRUE(d.waitFor([&] { return !Shown(d, "Fatal Error").empty(); }));
        Fl_Window* box = Shown(d, "Fatal Error").front();
        ASSERT_TRUE(d.waitFor([&] { return d.viewable(box); }));
        d.pause(0.5);
        hideFromOutside(box);
        ASSERT_TRUE(d.waitFor([&] { return !d.viewable(box); }, 1.0)) << "it never went";
        ASSERT_TRUE(d.waitFor([&] { return d.viewable(box); }, 5.0)) << "it stayed away";
        d.pause(0.3);
        d.clickWidget(d.ui([&] { return ReadBox(box).buttonWidgets.at(0); }));
        ASSERT_TRUE(d.waitFor([&] { return Shown(d, "Fatal Error").empty(); }));
    });
}

TEST(FromOutside, UnmappedWindowsAreShownAgain) {
    HiddenWindowsComeBack(false);
}

TEST(FromOutside, IconifiedWindowsAreShownAgain) {
    if (!UnderWindowManager()) GTEST_SKIP() << "iconifying needs a window manager";
    HiddenWindowsComeBack(true);
}

// Under some window managers iconifying the outermost box takes every box above it along.
TEST(FromOutside, IconifyingTheOutermostBoxBringsBackEveryBox) {
    if (!UnderWindowManager()) GTEST_SKIP() << "iconifying needs a window manager";
    Session s;
    s.matchingTick(1);
    s.matchingTick(1);
    s.matchingTick(1);
    RunWithDriver([&](Driver& d) {
        ASSERT_NO_FATAL_FAILURE(s.startRun(d));
        ASSERT_TRUE(d.waitFor([&] { return Shown(d, "Fatal Error").size() == 3; }));
        d.ui([&] { s.host.setTimerEnabled(s.control(), "Timer1", false); });
        d.pause(0.5);
        const auto boxes = Shown(d, "Fatal Error");
        d.iconifyWindow(boxes.front());
        ASSERT_TRUE(d.waitFor([&] { return !d.viewable(boxes.front()); }, 1.0));
        ASSERT_TRUE(d.waitFor(
            [&] {
                for (Fl_Window* b : boxes)
                    if (!d.viewable(b)) return false;
                return true;
            },
            5.0))
            << "a box stayed away";
        // Back in their order, the newest on top: the boxes lie one over another, and each
        // click on the top one's button answers the newest box left.
        for (int i = 2; i >= 0; --i) {
            d.pause(0.3);
            d.clickWidget(d.ui([&] { return ReadBox(boxes[i]).buttonWidgets.at(0); }));
            ASSERT_TRUE(d.waitFor([&] { return Shown(d, "Fatal Error").size() == unsigned(i); }))
                << "the newest box left was not on top";
        }
    });
}

}  // namespace
