#include "host/fltk/back_buffer.h"

// The toolkit's record of a shown window: its back buffer, and whether that is whole.
#define FL_INTERNALS
#include <FL/x.H>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdbe.h>

namespace host::fltk {

namespace {

// The toolkit draws into the server's back buffers where the double-buffer extension offers
// the display's visual, and into pixmaps of its own elsewhere; asked as the toolkit asks it.
bool ServerDoubleBuffers() {
    static const bool offered = [] {
        int event = 0, error = 0;
        if (!fl_display || !fl_visual || !XdbeQueryExtension(fl_display, &event, &error))
            return false;
        ::Window root = RootWindow(fl_display, fl_screen);
        int screens = 1;
        XdbeScreenVisualInfo* info = XdbeGetVisualInfo(fl_display, &root, &screens);
        if (!info) return false;
        bool found = false;
        for (int i = 0; i < info->count; ++i)
            if (info->visinfo[i].visual == fl_visual->visualid) found = true;
        XdbeFreeVisualInfo(info);
        return found;
    }();
    return offered;
}

}  // namespace

bool ShowWholeBackBuffer(Fl_Window* window) {
    Fl_X* x = window ? Fl_X::i(window) : nullptr;
    // A window grown since its last paint has a back buffer that is not whole.
    if (!x || !x->other_xid || x->backbuffer_bad || !ServerDoubleBuffers()) return false;
    XdbeSwapInfo swap{x->xid, XdbeCopied};
    XdbeSwapBuffers(fl_display, &swap, 1);
    if (x->region) {  // what was uncovered, which the paint would have been clipped to
        XDestroyRegion(x->region);
        x->region = nullptr;
    }
    return true;
}

}  // namespace host::fltk
