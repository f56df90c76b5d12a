// Ends the program from inside three nested message boxes opened by timer ticks. It exits 0
// only if end() ends the process on the spot: code after it, or a loop that outlives it,
// exits with another status.

#include <FL/Fl.H>

#include <cstdio>
#include <cstdlib>

#include "host/fltk/fltk_host.h"
#include "session.h"
#include "support/scripted_random.h"
#include "ui/layout_rows.h"

int main() {
    if (auto failure = host::fltk::OpenDisplay()) {
        std::fprintf(stderr, "%s\n", failure->c_str());
        return 1;
    }
    testing_support::ScriptedRandom random;
    host::fltk::FltkHost host(random);
    fltk_testing::RecordingEvents events;
    host::FormDesign design;
    design.name = "frmPROBE";
    design.caption = "Probe";
    design.clientWidth = design.clientHeight = 1500;
    design.controls = {ui::layout::Timer("tmrPROBE")};
    const host::WindowId id = host.createWindow(design, events);
    int depth = 0;
    events.tick = [&](const std::string&) {
        if (++depth == 4) {
            host.end();
            std::fprintf(stderr, "end() returned\n");
            std::_Exit(3);
        }
        host.messageBox("Nested " + std::to_string(depth), core::BoxStyle::InformationOk,
                        "Probe box");
        std::fprintf(stderr, "a box returned after end()\n");
        std::_Exit(4);
    };
    host.show(id);
    host.setTimerInterval({id, 0}, 30);  // the layout's one row
    Fl::add_timeout(20.0, [](void*) {
        std::fprintf(stderr, "end() was never reached\n");
        std::_Exit(2);
    });
    return host.run() == 0 ? 5 : 6;
}
