#include "host/fltk/x11/server_answers.h"

#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "host/fltk/x11/window_manager.h"
#include "host/fltk/x11/x_properties.h"

namespace host::fltk {

void ServerAnswers::onEvent(const XEvent& e) {
    const ::Window root = RootWindow(fl_display, fl_screen);
    if (e.type == ConfigureNotify && e.xconfigure.window == root) screen_.reset();
    if (!manager_) return;
    // A manager that starts, or replaces another, names its check window on the root; one
    // that ends takes its check window with it.
    if ((e.type == PropertyNotify && e.xproperty.window == root &&
         e.xproperty.atom == AtomOf("_NET_SUPPORTING_WM_CHECK")) ||
        (e.type == DestroyNotify && manager_->check && e.xdestroywindow.window == manager_->check))
        manager_.reset();
}

ScreenArea ServerAnswers::screen() {
    if (!screen_ || screenConfiguration_ != ScreenConfigurationsSeen()) {
        screenConfiguration_ = ScreenConfigurationsSeen();
        screen_ = ProgramScreen();
    }
    return *screen_;
}

unsigned long ServerAnswers::managerWindow() {
    if (manager_) return manager_->check;
    const ManagerAnswer answer = unsettled_.get(AskWhichManagerRuns);
    if (answer.followed) manager_ = answer;
    return answer.check;
}

bool ServerAnswers::managerSupports(const char* atom) {
    const unsigned long running = managerWindow();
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
