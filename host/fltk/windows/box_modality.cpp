#include "host/fltk/windows/box_modality.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xlib.h>

#include <algorithm>
#include <vector>

#include "host/fltk/windows/caption.h"
#include "host/fltk/x11/window_manager.h"

namespace host::fltk {

namespace {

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

// The toolkit's one dispatch hook is handed nothing but the window: its host is the one of
// the window itself or, for a window of the toolkit's own (a menu), of the framed windows on
// screen. Any framed window of a host answers for the host's server and boxes.
const CaptionedWindow* FramedWindowOfHost(const Fl_Window* window) {
    if (auto* c = dynamic_cast<const CaptionedWindow*>(window)) return c;
    for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w))
        if (auto* c = dynamic_cast<const CaptionedWindow*>(w)) return c;
    return nullptr;
}

int Dispatch(int event, Fl_Window* window) {
    if (window && IsInput(event)) {
        const CaptionedWindow* host = FramedWindowOfHost(window);
        const auto managerRuns = [&] {
            return host ? host->server().managerWindow() != 0 : WindowManagerRunning() != 0;
        };
        if (Fl_Window* box = host ? host->holds().holderOf(window) : nullptr) {
            // A click on a window the box holds brings the box forward, as the system does;
            // with no window manager the box also takes back the focus the click gave away.
            if (event == FL_PUSH && box->shown()) {
                box->show();
                if (!managerRuns())
                    XSetInputFocus(fl_display, fl_xid(box), RevertToPointerRoot, CurrentTime);
            }
            return 0;
        }
        // With no window manager nothing raises a window that is clicked; a box or dialog
        // partly covered by another would stay under it.
        if (event == FL_PUSH && window->shown() && !window->parent() && !managerRuns())
            XRaiseWindow(fl_display, fl_xid(window));
    }
    return Fl::handle_(event, window);
}

}  // namespace

void BoxHolds::release(Fl_Window* box) {
    holds_.erase(
        std::remove_if(holds_.begin(), holds_.end(), [box](const Hold& h) { return h.box == box; }),
        holds_.end());
}

Fl_Window* BoxHolds::holderOf(const Fl_Window* window) const {
    for (auto it = holds_.rbegin(); it != holds_.rend(); ++it)
        if (it->window == window) return it->box;
    return nullptr;
}

BoxModality::BoxModality(Fl_Window* box, BoxHolds& holds) : box_(box), holds_(holds) {
    Fl::event_dispatch(Dispatch);
    for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w))
        if (w != box && w->shown() && w->visible()) holds_.hold(w, box);
}

BoxModality::~BoxModality() {
    holds_.release(box_);
}

}  // namespace host::fltk
