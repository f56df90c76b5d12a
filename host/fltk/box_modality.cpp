#include "host/fltk/box_modality.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xlib.h>

#include <algorithm>
#include <vector>

#include "host/fltk/window_manager.h"

namespace host::fltk {

namespace {

struct Hold {
    Fl_Window* window;
    Fl_Window* box;
};
std::vector<Hold>& Holds() {
    static std::vector<Hold> holds;
    return holds;
}

bool IsInput(int event) {
    switch (event) {
        case FL_PUSH:
        case FL_RELEASE:
        case FL_DRAG:
        case FL_MOUSEWHEEL:
        case FL_KEYDOWN:
        case FL_KEYUP:
        case FL_SHORTCUT:
        case FL_CLOSE:
        case FL_PASTE:
        case FL_DND_ENTER:
        case FL_DND_DRAG:
        case FL_DND_RELEASE:
            return true;
        default:
            return false;
    }
}

// The newest box that holds `window`, if any.
Fl_Window* HolderOf(const Fl_Window* window) {
    const std::vector<Hold>& holds = Holds();
    for (auto it = holds.rbegin(); it != holds.rend(); ++it)
        if (it->window == window) return it->box;
    return nullptr;
}

int Dispatch(int event, Fl_Window* window) {
    if (window && IsInput(event)) {
        if (Fl_Window* box = HolderOf(window)) {
            // A click on a window the box holds brings the box forward, as the system does;
            // with no window manager the box also takes back the focus the click gave away.
            if (event == FL_PUSH && box->shown()) {
                box->show();
                if (!WindowManagerRunning())
                    XSetInputFocus(fl_display, fl_xid(box), RevertToPointerRoot, CurrentTime);
            }
            return 0;
        }
        // With no window manager nothing raises a window that is clicked; a box or dialog
        // partly covered by another would stay under it.
        if (event == FL_PUSH && window->shown() && !window->parent() && !WindowManagerRunning())
            XRaiseWindow(fl_display, fl_xid(window));
    }
    return Fl::handle_(event, window);
}

}  // namespace

BoxModality::BoxModality(Fl_Window* box) : box_(box) {
    Fl::event_dispatch(Dispatch);
    for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w))
        if (w != box && w->shown() && w->visible()) Holds().push_back(Hold{w, box});
}

BoxModality::~BoxModality() {
    std::vector<Hold>& holds = Holds();
    holds.erase(
        std::remove_if(holds.begin(), holds.end(), [this](const Hold& h) { return h.box == box_; }),
        holds.end());
}

bool HeldByBox(const Fl_Window* window) {
    return HolderOf(window) != nullptr;
}

}  // namespace host::fltk
