#include "host/fltk/caption_icon.h"

#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace host::fltk {

void BlankCaptionIcon(Fl_Window* window) {
    if (!window || !window->shown()) return;
    // In the oldest form, which every manager reads: a picture and a mask that shows none
    // of it. Made once and kept for the life of the program; every box shares them.
    const ::Window xid = fl_xid(window);
    static Pixmap picture = 0, mask = 0;
    if (!picture) {
        const int depth = DefaultDepth(fl_display, fl_screen);
        picture = XCreatePixmap(fl_display, xid, 16, 16, static_cast<unsigned>(depth));
        mask = XCreatePixmap(fl_display, xid, 16, 16, 1);
        GC gc = XCreateGC(fl_display, mask, 0, nullptr);
        XSetForeground(fl_display, gc, 0);
        XFillRectangle(fl_display, mask, gc, 0, 0, 16, 16);
        XFreeGC(fl_display, gc);
    }
    // The toolkit's hints, which say only that the window takes input, written again with
    // the icon rather than read back, which would wait for the server.
    XWMHints h{};
    h.flags = InputHint | IconPixmapHint | IconMaskHint;
    h.input = True;
    h.icon_pixmap = picture;
    h.icon_mask = mask;
    XSetWMHints(fl_display, xid, &h);
    // A newer icon property would win over the hints.
    XDeleteProperty(fl_display, xid, XInternAtom(fl_display, "_NET_WM_ICON", False));
}

}  // namespace host::fltk
