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
#include "host/fltk/host.h"
#include "host/fltk/x11/window_manager.h"
#include "support/scripted_random.h"
#include "tests/fltk/driver.h"
#include "tests/fltk/native.h"
#include "tests/fltk/program_fixture.h"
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

class FromOutside : public fltk_testing::ProgramOnFltk {
  protected:
    FromOutside() {
        random_.onReseed = [this] {
            if (random_.pending() == 0) random_.queue(testing_support::Tick::NoMatch().program(5));
        };
    }

    // Small range, a quarter second, Go. A window manager may still be placing the window
    // when the first clicks come, so each option is clicked until it is chosen.
    void startRun(Driver& d) {
        ASSERT_TRUE(d.waitDrawn(d.ui([&] { return native(control()); })));
        for (const char* option : {"optSMALL", "optSEC1"}) {
            Fl_Widget* button = d.ui([&] { return widget(control(), option); });
            bool chosen = false;
            for (int attempt = 0; attempt < 5 && !chosen; ++attempt) {
                ASSERT_TRUE(d.waitOnTop(button));
                d.clickWidget(button);
                chosen = d.waitFor([&] { return host_.isSelected(inControl(option)); }, 1.0);
            }
            ASSERT_TRUE(chosen) << option;
        }
        d.clickWidget(d.ui([&] { return widget(control(), "cmdGO"); }));
        ASSERT_TRUE(d.waitFor([&] { return !host_.isVisible(control()); }));
    }

    void hiddenWindowsComeBack(bool iconify);
    void destroyExpandedCrashDialog(Driver& d, bool newsUnread);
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

TEST_F(FromOutside, DestroyedBoxesCountAsAnsweredWithTheirFirstButton) {
    if (UnderWindowManager()) GTEST_SKIP() << "runs with no window manager";
    start();
    matchingTick(15);  // "Error at address", Abort/Retry/Ignore, then Abort's follow-up
    RunWithDriver([&](Driver& d) {
        ASSERT_NO_FATAL_FAILURE(startRun(d));
        ASSERT_TRUE(d.waitFor([&] { return !d.windowsTitled("Fatal Error").empty(); }));
        ASSERT_TRUE(d.waitDrawn(d.windowsTitled("Fatal Error").front()));
        d.destroyWindow(d.windowsTitled("Fatal Error").front());

        // Abort's follow-up shows: the destroyed box was answered as its first button.
        ASSERT_TRUE(d.waitFor([&] { return !d.windowsTitled("Windows Deleted").empty(); }));
        Fl_Window* followUp = d.windowsTitled("Windows Deleted").front();
        EXPECT_EQ(d.ui([&] { return ReadBox(followUp).text; }), "Windows has been deleted.");
        EXPECT_TRUE(Shown(d, "Fatal Error").empty());
        ASSERT_TRUE(d.waitDrawn(followUp));
        d.destroyWindow(followUp);
        ASSERT_TRUE(d.waitFor([&] { return Shown(d, "Windows Deleted").empty(); }));

        // The tick has ended and the next ones run.
        const int reseeds = d.ui([&] { return random_.reseeds; });
        ASSERT_TRUE(d.waitFor([&] { return random_.reseeds > reseeds + 1; }));
        d.ui([&] { matchingTick(1); });
        ASSERT_TRUE(d.waitFor([&] { return !d.windowsTitled("Fatal Error").empty(); }));
        ASSERT_TRUE(d.waitDrawn(d.windowsTitled("Fatal Error").front()));
        Fl_Window* box = d.windowsTitled("Fatal Error").front();
        d.clickWidget(d.ui([&] { return ReadBox(box).buttonWidgets.at(0); }));
        ASSERT_TRUE(d.waitFor([&] { return Shown(d, "Fatal Error").empty(); }));
    });
}

// The oldest of three open boxes destroyed: the newest still takes the pointer, and once the
// two above it are answered the oldest one's tick ends as if it had been answered too.
TEST_F(FromOutside, AnOlderBoxDestroyedLeavesTheNewestOneAnswerable) {
    if (UnderWindowManager()) GTEST_SKIP() << "runs with no window manager";
    start();
    for (int i = 0; i < 3; ++i) matchingTick(1);
    RunWithDriver([&](Driver& d) {
        ASSERT_NO_FATAL_FAILURE(startRun(d));
        ASSERT_TRUE(d.waitFor([&] { return d.windowsTitled("Fatal Error").size() == 3; }));
        for (Fl_Window* box : d.windowsTitled("Fatal Error")) ASSERT_TRUE(d.waitDrawn(box));
        d.destroyWindow(d.windowsTitled("Fatal Error").front());
        ASSERT_TRUE(d.waitFor([&] { return Shown(d, "Fatal Error").size() == 2; }));
        for (std::size_t left : {1u, 0u}) {
            ASSERT_TRUE(d.waitDrawn(d.windowsTitled("Fatal Error").back()));
            Fl_Window* newest = d.windowsTitled("Fatal Error").back();
            d.clickWidget(d.ui([&] { return ReadBox(newest).buttonWidgets.at(0); }));
            ASSERT_TRUE(d.waitFor([&] { return Shown(d, "Fatal Error").size() == left; }))
                << "the newest box did not take the click";
        }
        // No box is left waiting: the ticks run on, and the next match opens a box again.
        d.ui([&] { matchingTick(1); });
        ASSERT_TRUE(d.waitFor([&] { return d.windowsTitled("Fatal Error").size() == 1; }));
        ASSERT_TRUE(d.waitDrawn(d.windowsTitled("Fatal Error").front()));
        Fl_Window* box = d.windowsTitled("Fatal Error").front();
        d.clickWidget(d.ui([&] { return ReadBox(box).buttonWidgets.at(0); }));
        ASSERT_TRUE(d.waitFor([&] { return Shown(d, "Fatal Error").empty(); }));
    });
}

// Another client destroys the crash dialog once its details have opened. It counts as closed
// (hidden, collapsed, Details enabled again, the ticks resume), and the next crash shows it as
// it first showed, its Close working. `newsUnread`: destroyed while the toolkit still has the
// server's news of the dialog's growing to read, when its questions about the window meet a
// window that is gone.
void FromOutside::destroyExpandedCrashDialog(Driver& d, bool newsUnread) {
    ASSERT_NO_FATAL_FAILURE(startRun(d));
    ASSERT_TRUE(d.waitFor([&] { return host_.isVisible(crash()); }));
    Fl_Window* dialog = d.ui([&] { return native(crash()); });
    ASSERT_TRUE(d.waitOnTop(d.ui([&] { return widget(crash(), "cmdDETAILS"); })));
    const fltk_testing::Rect first = d.geometry(dialog);
    const auto expanded = [&] {
        return host_.height(crash()) == program_.frmBADERROR().expandedHeight();
    };
    const int reseeds = d.ui([&] { return random_.reseeds; });
    if (newsUnread) {
        // The button's own handler, as a click runs it, and the destruction in the same
        // hold of the loop.
        d.destroyWindowWithNewsUnread(dialog, [&] {
            widget(crash(), "cmdDETAILS")->do_callback();
            EXPECT_TRUE(expanded());
        });
    } else {
        d.clickWidget(d.ui([&] { return widget(crash(), "cmdDETAILS"); }));
        ASSERT_TRUE(d.waitUntil("the crash dialog to expand", expanded));
        ASSERT_TRUE(d.waitDrawn(dialog));
        d.destroyWindow(dialog);
    }

    ASSERT_TRUE(d.waitFor([&] { return random_.reseeds > reseeds + 1; }));
    d.ui([&] {
        EXPECT_FALSE(dialog->shown());
        EXPECT_DOUBLE_EQ(host_.height(crash()), program_.frmBADERROR().collapsedHeight());
        EXPECT_TRUE(widget(crash(), "cmdDETAILS")->active());
    });

    d.ui([&] { matchingTick(51); });
    ASSERT_TRUE(d.waitFor([&] { return d.viewable(dialog); }));
    ASSERT_TRUE(d.waitDrawn(dialog));
    const fltk_testing::Rect again = d.geometry(dialog);
    EXPECT_EQ(again.x, first.x);
    EXPECT_EQ(again.y, first.y);
    EXPECT_EQ(again.w, first.w);
    EXPECT_EQ(again.h, first.h);
    ASSERT_TRUE(d.waitOnTop(d.ui([&] { return widget(crash(), "cmdCLOSE"); })));
    d.clickWidget(d.ui([&] { return widget(crash(), "cmdCLOSE"); }));
    ASSERT_TRUE(d.waitFor([&] { return !host_.isVisible(crash()); }));
}

TEST_F(FromOutside, ADestroyedCrashDialogCountsAsClosedAndComesBackAtTheNextCrash) {
    if (UnderWindowManager()) GTEST_SKIP() << "runs with no window manager";
    start();
    matchingTick(51);
    RunWithDriver([&](Driver& d) { destroyExpandedCrashDialog(d, false); });
}

TEST_F(FromOutside, ACrashDialogDestroyedAsItGrowsComesBackAsItFirstShowed) {
    if (UnderWindowManager()) GTEST_SKIP() << "runs with no window manager";
    start();
    matchingTick(51);
    RunWithDriver([&](Driver& d) { destroyExpandedCrashDialog(d, true); });
}

TEST_F(FromOutside, ADestroyedControlWindowComesBackWhereItWasAndStillWorks) {
    if (UnderWindowManager()) GTEST_SKIP() << "runs with no window manager";
    start();
    RunWithDriver([&](Driver& d) {
        Fl_Window* window = native(control());
        ASSERT_TRUE(d.waitFor([&] { return d.viewable(window); }));
        ASSERT_TRUE(d.waitOnTop(d.ui([&] { return widget(control(), "optSMALL"); })));
        d.clickWidget(d.ui([&] { return widget(control(), "optSMALL"); }));
        const auto before = d.geometry(window);
        d.destroyWindow(window);
        ASSERT_TRUE(d.waitFor([&] { return d.viewable(window); }));
        ASSERT_TRUE(d.waitDrawn(window));
        const auto after = d.geometry(window);
        EXPECT_EQ(after.x, before.x);
        EXPECT_EQ(after.y, before.y);
        EXPECT_EQ(after.w, before.w);
        EXPECT_EQ(after.h, before.h);
        EXPECT_TRUE(d.ui([&] { return host_.isSelected(inControl("optSMALL")); }))
            << "the choice made before is kept";
        for (const char* name : {"optSEC1", "cmdGO"})
            d.clickWidget(d.ui([&] { return widget(control(), name); }));
        ASSERT_TRUE(d.waitFor([&] { return !host_.isVisible(control()); }));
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
TEST_F(FromOutside, WhateverLiesAboveTheBoxesAndTheCrashDialogAllStayAnswerable) {
    if (UnderWindowManager()) GTEST_SKIP() << "runs with no window manager";
    start();
    matchingTick(1);
    matchingTick(1);
    matchingTick(51);
    RunWithDriver([&](Driver& d) {
        ASSERT_NO_FATAL_FAILURE(startRun(d));
        Fl_Window* dialog = native(crash());
        ASSERT_TRUE(d.waitFor([&] { return d.viewable(dialog); }));
        ASSERT_TRUE(d.waitFor([&] { return Shown(d, "Fatal Error").size() == 2; }));
        ASSERT_TRUE(d.waitDrawn(dialog));
        for (Fl_Window* box : Shown(d, "Fatal Error")) ASSERT_TRUE(d.waitDrawn(box));
        const auto boxes = Shown(d, "Fatal Error");
        Fl_Window* older = boxes.front();
        Fl_Window* newest = boxes.back();

        // The dialog on top takes its clicks, the boxes open beneath it.
        d.clickWidget(d.ui([&] { return widget(crash(), "cmdDETAILS"); }));
        ASSERT_TRUE(d.waitFor([&] {
            return host_.height(crash()) == program_.frmBADERROR().expandedHeight();
        })) << "Details did not answer over the open boxes";
        ASSERT_TRUE(d.waitDrawn(dialog));

        // Another client raises the newest box over Close; a click on what shows of the
        // dialog brings it forward again and Close answers.
        Fl_Widget* close = d.ui([&] { return widget(crash(), "cmdCLOSE"); });
        d.raiseWindow(newest);
        ASSERT_TRUE(d.waitCaughtUp());
        ASSERT_TRUE(Overlap(d.screenRect(close), d.geometry(newest)))
            << "the box no longer covers Close: the case is not shown";
        const auto bare = Uncovered(d.geometry(dialog), d.geometry(newest));
        ASSERT_TRUE(bare);
        d.click(bare->first, bare->second);
        ASSERT_TRUE(d.waitOnTop(close)) << "a click on the dialog did not bring it forward";
        d.clickWidget(close);
        ASSERT_TRUE(d.waitFor([&] { return !host_.isVisible(crash()); }))
            << "Close under a raised box did not answer";

        // Another client raises the older box over the newest, which it covers wholly. A
        // click on it brings the newest forward, and the same spot then answers the newest.
        d.ui([&] { host_.setTimerEnabled(inControl("Timer1"), false); });
        d.raiseWindow(older);
        ASSERT_TRUE(d.waitCaughtUp());
        const auto spot = d.screenRect(d.ui([&] { return ReadBox(newest).buttonWidgets.at(0); }));
        d.click(spot.x + spot.w / 2, spot.y + spot.h / 2);
        ASSERT_TRUE(d.waitOnTop(d.ui([&] { return ReadBox(newest).buttonWidgets.at(0); })))
            << "a click on the older box did not bring the newest forward";
        EXPECT_EQ(Shown(d, "Fatal Error").size(), 2u) << "the older box answered before the newest";
        d.click(spot.x + spot.w / 2, spot.y + spot.h / 2);
        ASSERT_TRUE(d.waitFor([&] { return Shown(d, "Fatal Error").size() == 1; }));
        EXPECT_EQ(Shown(d, "Fatal Error").front(), older);
        ASSERT_TRUE(d.waitOnTop(d.ui([&] { return ReadBox(older).buttonWidgets.at(0); })));
        d.clickWidget(d.ui([&] { return ReadBox(older).buttonWidgets.at(0); }));
        ASSERT_TRUE(d.waitFor([&] { return Shown(d, "Fatal Error").empty(); }));
    });
}

// Unmapped by another client, or iconified through the window manager where one runs: the
// crash dialog, then a box, is back on the screen within moments.
void FromOutside::hiddenWindowsComeBack(bool iconify) {
    start();
    matchingTick(51);
    matchingTick(1);
    RunWithDriver([&](Driver& d) {
        ASSERT_NO_FATAL_FAILURE(startRun(d));
        Fl_Window* dialog = native(crash());
        ASSERT_TRUE(d.waitFor([&] { return d.viewable(dialog); }));
        ASSERT_TRUE(d.waitDrawn(dialog));
        ASSERT_TRUE(d.hideWindow(dialog, iconify));
        ASSERT_TRUE(d.waitFor([&] { return d.viewable(dialog); }, 5.0)) << "it stayed away";
        ASSERT_TRUE(d.waitOnTop(d.ui([&] { return widget(crash(), "cmdCLOSE"); })));
        d.clickWidget(d.ui([&] { return widget(crash(), "cmdCLOSE"); }));
        ASSERT_TRUE(d.waitFor([&] { return !host_.isVisible(crash()); }));

        ASSERT_TRUE(d.waitFor([&] { return !Shown(d, "Fatal Error").empty(); }));
        Fl_Window* box = Shown(d, "Fatal Error").front();
        ASSERT_TRUE(d.waitFor([&] { return d.viewable(box); }));
        ASSERT_TRUE(d.waitDrawn(box));
        ASSERT_TRUE(d.hideWindow(box, iconify));
        ASSERT_TRUE(d.waitFor([&] { return d.viewable(box); }, 5.0)) << "it stayed away";
        ASSERT_TRUE(d.waitOnTop(d.ui([&] { return ReadBox(box).buttonWidgets.at(0); })));
        d.clickWidget(d.ui([&] { return ReadBox(box).buttonWidgets.at(0); }));
        ASSERT_TRUE(d.waitFor([&] { return Shown(d, "Fatal Error").empty(); }));
    });
}

TEST_F(FromOutside, UnmappedWindowsAreShownAgain) {
    hiddenWindowsComeBack(false);
}

TEST_F(FromOutside, IconifiedWindowsAreShownAgain) {
    if (!UnderWindowManager()) GTEST_SKIP() << "iconifying needs a window manager";
    hiddenWindowsComeBack(true);
}

// Under some window managers iconifying the outermost box takes every box above it along.
TEST_F(FromOutside, IconifyingTheOutermostBoxBringsBackEveryBox) {
    if (!UnderWindowManager()) GTEST_SKIP() << "iconifying needs a window manager";
    start();
    matchingTick(1);
    matchingTick(1);
    matchingTick(1);
    RunWithDriver([&](Driver& d) {
        ASSERT_NO_FATAL_FAILURE(startRun(d));
        ASSERT_TRUE(d.waitFor([&] { return Shown(d, "Fatal Error").size() == 3; }));
        d.ui([&] { host_.setTimerEnabled(inControl("Timer1"), false); });
        for (Fl_Window* box : Shown(d, "Fatal Error")) ASSERT_TRUE(d.waitDrawn(box));
        const auto boxes = Shown(d, "Fatal Error");
        ASSERT_TRUE(d.hideWindow(boxes.front(), true));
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
            ASSERT_TRUE(d.waitOnTop(d.ui([&] { return ReadBox(boxes[i]).buttonWidgets.at(0); })))
                << "the newest box left was not on top";
            d.clickWidget(d.ui([&] { return ReadBox(boxes[i]).buttonWidgets.at(0); }));
            ASSERT_TRUE(d.waitFor([&] { return Shown(d, "Fatal Error").size() == unsigned(i); }))
                << "the newest box left was not on top";
        }
    });
}

}  // namespace
