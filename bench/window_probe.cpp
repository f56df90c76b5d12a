// The Linux program with a fixed random stream, brought to one chosen sight and left there, so
// that a screen can be compared pixel for pixel between two builds and the time from a tick's
// decision to its box can be measured (pixel_timer --stamped).
//
// Usage: window_probe control | box PICK [OPEN] | crash | details
//   control  the control window after start-up
//   box      the control window hidden as a press of Go hides it, then one matching tick
//            with the given pick (1 to 50): its message box; with OPEN (up to 7), that many
//            boxes of the same pick are opened first, a fifth of a second apart, each by a
//            tick inside the box before it, and the one measured comes half a second after
//            the last, on top of them
//   crash    the same with a crash-dialog pick: the dialog, collapsed
//   details  the crash dialog, then its Details button: the dialog expanded
// Before the tick (with details: before the click) it writes "STAMP <monotonic ns> <window id>" on
// its standard output: id 0 means the window to watch is the next one mapped.

#include <FL/Fl.H>
#include <FL/x.H>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/random_source.h"
#include "host/fltk/fltk_host.h"
#include "host/fltk/windows/form_window.h"
#include "support/scripted_random.h"
#include "ui/control_window.h"
#include "ui/crash_dialog.h"
#include "ui/program.h"

namespace {

// Chosen values first, then a fixed stream; reseeding changes nothing.
using FixedRandom = testing_support::ScriptedRandom;

void Stamp(unsigned long window) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    std::printf("STAMP %lld %lu\n", static_cast<long long>(ns), window);
    std::fflush(stdout);
    // The same moment for a proxy that counts the waits for replies (x_delay_proxy); a
    // request that asks for nothing back.
    XNoOp(fl_display);
    XFlush(fl_display);
}

struct Probe {
    ui::Program* program;
    host::fltk::FltkHost* host;
    FixedRandom* random;
    int pick;
    bool details;
    int open;  // boxes still to open before the one measured
    bool hidden = false;
};

// A matching tick whose pick is `pick`, naming NOTES.
void QueueTick(FixedRandom& random, int pick) {
    random.queue(
        testing_support::Tick::Match(pick).program(8).address(4999, 4999).ip(127, 127, 127, 127));
}

void ClickDetails(void* data) {
    auto& p = *static_cast<Probe*>(data);
    const host::WindowId dialog = p.program->frmBADERROR().window();
    XSync(fl_display, False);
    Stamp(fl_xid(p.host->form(dialog).native()));
    p.program->frmBADERROR().onClick("cmdDETAILS");
}

void Tick(void* data);

// One of the boxes open before the one measured; the next tick runs inside it.
void OpenBox(void* data) {
    auto& p = *static_cast<Probe*>(data);
    --p.open;
    Fl::add_timeout(p.open > 0 ? 0.2 : 0.5, p.open > 0 ? OpenBox : Tick, data);
    QueueTick(*p.random, p.pick);
    p.program->frmWUGGLE().onTick("Timer1");
}

void Tick(void* data) {
    auto& p = *static_cast<Probe*>(data);
    // The control window goes as a press of Go takes it away, before the clock starts.
    if (!p.hidden) {
        p.hidden = true;
        p.host->hide(p.program->frmWUGGLE().window());
        XSync(fl_display, False);
        p.program->module().intRANGE = 10;
        if (p.open > 0) {
            OpenBox(data);
            return;
        }
    }
    QueueTick(*p.random, p.pick);
    if (p.details)
        Fl::add_timeout(1.0, ClickDetails, data);  // the clock starts at the click
    else
        Stamp(0);
    p.program->frmWUGGLE().onTick("Timer1");
}

}  // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    int pick = 0, open = 0;
    if (std::strcmp(mode, "box") == 0 && argc > 2) pick = std::atoi(argv[2]);
    if (std::strcmp(mode, "box") == 0 && argc > 3) open = std::atoi(argv[3]);
    if (std::strcmp(mode, "crash") == 0 || std::strcmp(mode, "details") == 0) pick = 51;
    if ((std::strcmp(mode, "control") != 0 && (pick < 1 || pick > 55)) || open < 0 ||
        open >= ui::kMaxOpenTickBoxes) {
        std::fprintf(stderr, "usage: %s control | box PICK [OPEN] | crash | details\n", argv[0]);
        return 2;
    }
    if (auto failure = host::fltk::OpenDisplay()) {
        std::fprintf(stderr, "window_probe: %s\n", failure->c_str());
        return 1;
    }
    core::SeededStream stream{19980130};
    FixedRandom random;
    random.stream = [&stream] { return stream.next(); };
    host::fltk::FltkHost host(random);
    ui::Program program(host);
    program.start();
    Probe probe{&program, &host, &random, pick, std::strcmp(mode, "details") == 0, open};
    if (pick > 0) Fl::add_timeout(1.0, Tick, &probe);
    return host.run();
}
