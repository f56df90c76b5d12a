// The whole program on a 320 x 240 screen, smaller than its windows, with a scripted stream
// that brings up an Abort/Retry/Ignore box, its follow-up and then the crash dialog. The
// control window and the crash dialog open centred, which puts their edges off the screen,
// and everything that can be reached there still works.

#include <gtest/gtest.h>

#include <string>

#include "host/fltk/fltk_host.h"
#include "tests/fltk/driver.h"
#include "tests/fltk/native.h"
#include "tests/fltk/program_fixture.h"

namespace {

using fltk_testing::Driver;
using fltk_testing::NativeControl;
using fltk_testing::NativeWindow;
using fltk_testing::ReadBox;
using fltk_testing::RunWithDriver;

// The tests' own name for the program's fixture.
class SmallScreen : public fltk_testing::ProgramOnFltk {};

TEST_F(SmallScreen, WindowsOpenCentredPastTheEdgesAndTheRunGoesOn) {
    matchingTick(8);   // "Error reading drive C:", Abort/Retry/Ignore
    matchingTick(51);  // the crash dialog, titled MSPUB
    start();
    host::fltk::FltkHost& host = host_;
    const host::WindowId control = this->control();
    const host::WindowId crash = this->crash();

    RunWithDriver(
        [&](Driver& d) {
            int sx, sy, sw, sh;
            d.ui([&] { Fl::screen_xywh(sx, sy, sw, sh, 0); });
            ASSERT_EQ(sw, 320);
            ASSERT_EQ(sh, 240);
            Fl_Window* window = d.ui([&] { return NativeWindow(host, control); });
            ASSERT_TRUE(d.waitFor([&] { return window->shown(); }));
            ASSERT_TRUE(d.waitDrawn(window));
            const auto g = d.geometry(window);
            EXPECT_LT(g.x, 0);
            EXPECT_LT(g.y, 0);
            EXPECT_NEAR(g.x, (sw - g.w) / 2.0, 1.0);
            EXPECT_NEAR(g.y, (sh - g.h) / 2.0, 1.0);

            // The two options lie on the screen; "Go for it!" lies below its bottom edge,
            // where no pointer reaches, so it is pressed as a key press on it would. The clicks
            // arrive through the server: Go waits until both have been taken.
            for (const char* name : {"optSMALL", "optSEC1"}) {
                d.clickWidget(d.ui([&] { return NativeControl(host, control, name); }));
                ASSERT_TRUE(d.waitFor([&] { return host.isSelected(inControl(name)); })) << name;
            }
            const auto go =
                d.screenRect(d.ui([&] { return NativeControl(host, control, "cmdGO"); }));
            EXPECT_GT(go.y, sh) << "the button was expected off the screen";
            d.ui([&] { NativeControl(host, control, "cmdGO")->do_callback(); });
            ASSERT_TRUE(d.waitFor([&] { return !host.isVisible(control); }));

            ASSERT_TRUE(d.waitFor([&] { return !d.windowsTitled("Fatal Error").empty(); }, 4));
            auto t = d.ui([&] { return ReadBox(d.windowsTitled("Fatal Error").front()); });
            ASSERT_EQ(t.buttons, (std::vector<std::string>{"&Abort", "&Retry", "&Ignore"}));
            ASSERT_TRUE(d.waitOnTop(t.buttonWidgets.at(1)));
            d.clickWidget(t.buttonWidgets.at(1));
            ASSERT_TRUE(d.waitFor([&] { return !d.windowsTitled("OLE32.DLL Recovered").empty(); }));
            const auto followUp =
                d.ui([&] { return ReadBox(d.windowsTitled("OLE32.DLL Recovered").front()); });
            EXPECT_EQ(followUp.text, "Files recovered.");

            // The next tick runs inside the open follow-up and brings up the crash dialog over
            // it; the dialog takes its clicks while the box waits beneath it.
            Fl_Window* dialog = d.ui([&] { return NativeWindow(host, crash); });
            ASSERT_TRUE(d.waitFor([&] { return host.isVisible(crash); }, 4));
            ASSERT_TRUE(d.waitDrawn(dialog));
            const auto collapsed = d.geometry(dialog);
            EXPECT_LT(collapsed.x, 0) << "the dialog is wider than the screen";
            EXPECT_NEAR(collapsed.x, (sw - collapsed.w) / 2.0, 1.0);
            EXPECT_NEAR(collapsed.y, (sh - collapsed.h) / 2.0, 1.0);
            d.clickWidget(d.ui([&] { return NativeControl(host, crash, "cmdDETAILS"); }));
            ASSERT_TRUE(d.waitFor(
                [&] { return NativeControl(host, crash, "lblDETAILS")->visible() != 0; }));
            ASSERT_TRUE(d.waitDrawn(dialog));
            const auto expanded = d.geometry(dialog);
            EXPECT_GT(expanded.y + expanded.h, sh) << "the expanded dialog reaches past the bottom";
            EXPECT_EQ(expanded.y, collapsed.y);
            d.clickWidget(d.ui([&] { return NativeControl(host, crash, "cmdCLOSE"); }));
            ASSERT_TRUE(d.waitFor([&] { return !host.isVisible(crash); }));
            ASSERT_TRUE(d.waitOnTop(followUp.buttonWidgets.at(0)));
            d.clickWidget(followUp.buttonWidgets.at(0));
            ASSERT_TRUE(d.waitFor([&] { return d.windowsTitled("OLE32.DLL Recovered").empty(); }));

            // The ticks resume; with the script spent every draw is 0, a match on row 1.
            ASSERT_TRUE(d.waitFor([&] { return !d.windowsTitled("Fatal Error").empty(); }, 4));
            d.ui([&] { host.setTimerEnabled(inControl("Timer1"), false); });
            t = d.ui([&] { return ReadBox(d.windowsTitled("Fatal Error").front()); });
            EXPECT_EQ(t.text, "Error starting OLE32.DLL! Please consult your manual.");
            ASSERT_TRUE(d.waitOnTop(t.buttonWidgets.at(0)));
            d.clickWidget(t.buttonWidgets.at(0));
            ASSERT_TRUE(d.waitFor([&] { return d.windowsTitled("Fatal Error").empty(); }));
        },
        60.0);
}

}  // namespace
