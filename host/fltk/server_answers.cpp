/*
 * Answers questions about the screen and the window manager from values kept for one turn, and
 * looks up supported atoms in a list that is read again only when a different manager runs.
 */
#include "host/fltk/server_answers.h"

#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "host/fltk/window_manager.h"
#include "host/fltk/x_properties.h"

namespace host::fltk {

ScreenArea ServerAnswers::screen() {
    return screen_.get(ProgramScreen);
}

unsigned long ServerAnswers::manager() {
    return manager_.get(WindowManagerRunning);
}

bool ServerAnswers::managerSupports(const char* atom) {
    // Without a manager nothing is supported, even while an earlier manager's list is still held.
    const unsigned long running = manager();
    if (!running) return false;
    // The list changes only with the manager.
    if (supportedBy_ != running) {
        supportedBy_ = running;
        supported_ =
            ReadProperty32(RootWindow(fl_display, fl_screen), "_NET_SUPPORTED", XA_ATOM, 4096);
    }
    const long wanted = static_cast<long>(AtomOf(atom));
    for (long a : supported_)
        if (a == wanted) return true;
    return false;
}

}  // namespace host::fltk
