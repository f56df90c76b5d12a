// The Linux program with a scripted random stream, for the tests that need a chosen fake error
// at once: `scripted_wuggle PICK...` makes the n-th tick match with the n-th pick (1 to 50 a
// box, 51 to 55 the crash dialog, 0 no match); every tick after the list matches nothing. The
// program name is always MSPUB, and every other draw is 0. With --go first, the run starts by
// itself at the smallest range and the shortest lapse, for desktops where no test can click;
// "going" on standard output says the server has seen the control window come and go, so a
// test's own window that takes the keyboard after it keeps it.

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "host/fltk/fltk_host.h"
#include "support/scripted_random.h"
#include "tests/fltk/native.h"
#include "ui/control_window.h"
#include "ui/program.h"

int main(int argc, char** argv) {
    std::vector<int> picks;
    const bool go = argc > 1 && std::strcmp(argv[1], "--go") == 0;
    for (int i = go ? 2 : 1; i < argc; ++i) picks.push_back(std::atoi(argv[i]));
    if (auto failure = host::fltk::OpenDisplay()) {
        std::fprintf(stderr, "scripted_wuggle: %s\n", failure->c_str());
        return 1;
    }
    // Every other draw is 0, the program MSPUB.
    testing_support::ScriptedRandom random;
    std::vector<testing_support::Tick> ticks;
    for (int pick : picks) {
        ticks.push_back(pick > 0 ? testing_support::Tick::Match(pick).program(5)
                                 : testing_support::Tick::NoMatch().program(5));
    }
    testing_support::ScriptTicks(random, ticks, testing_support::Tick::NoMatch().program(5));
    host::fltk::FltkHost host(random);
    ui::Program program(host);
    program.start();
    if (go) {
        // As the clicks would: both options chosen, then "Go for it!".
        const host::WindowId control = program.frmWUGGLE().window();
        for (const char* option : {"optSMALL", "optSEC1"})
            static_cast<Fl_Button*>(fltk_testing::NativeControl(host, control, option))->setonly();
        fltk_testing::NativeControl(host, control, "cmdGO")->do_callback();
        XSync(fltk_testing::ToolkitDisplay(), False);
        std::puts("going");
        std::fflush(stdout);
    }
    return host.run();
}
