#pragma once

// The whole program on the FLTK host and the real display, its draws scripted, and what its
// tests reach behind it: its three windows, their controls and the host's scale.

#include <FL/Fl_Widget.H>
#include <gtest/gtest.h>

#include "host/fltk/fltk_host.h"
#include "support/scripted_random.h"
#include "tests/fltk/native.h"
#include "ui/about_window.h"
#include "ui/control_window.h"
#include "ui/crash_dialog.h"
#include "ui/layouts.h"
#include "ui/program.h"

namespace fltk_testing {

class ProgramOnFltk : public testing::Test {
  protected:
    // Shows the control window; the draws queued by then, and any queued later, go to the
    // ticks in turn.
    void start() { program_.start(); }

    host::WindowId control() { return program_.frmWUGGLE().window(); }
    host::WindowId about() { return program_.frmABOUT().window(); }
    host::WindowId crash() { return program_.frmBADERROR().window(); }
    // A control of the control window, for the calls a test makes on it itself.
    host::ControlId inControl(const char* name) {
        return {control(), host::RowNamed(ui::ControlWindowLayout(), name)};
    }
    host::fltk::TopWindow* native(host::WindowId w) const { return NativeWindow(host_, w); }
    Fl_Widget* widget(host::WindowId w, const char* name) const {
        return NativeControl(host_, w, name);
    }
    int px(double twips) const { return HostScale(host_).px(twips); }
    // Queues one tick whose two numbers match, so that it shows row `pick` of the catalogue.
    void matchingTick(int pick) { random_.queue(testing_support::Tick::Match(pick).program(5)); }

    testing_support::ScriptedRandom random_;
    host::fltk::FltkHost host_{random_};
    ui::Program program_{host_};
};

}  // namespace fltk_testing
