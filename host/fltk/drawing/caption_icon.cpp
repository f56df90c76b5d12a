#include "host/fltk/drawing/caption_icon.h"

#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace host::fltk {

BlankIcon::~BlankIcon() {
    if (!picture_) return;
    XFreePixmap(fl_display, picture_);
    XFreePixmap(fl_display, mask_);
}

void BlankIcon::give(Fl_Window* window) {
    if (!window || !window->shown()) return;
    // In the oldest form, which every manager reads: a picture and a mask that shows none
    // of it. Made once and kept for the life of the host; every box shares them.
    const ::Window xid = fl_xid(window);
    if (!picture_) {
        const int depth = DefaultDepth(fl_display, fl_screen);
        picture_ = XCreatePixmap(fl_display, xid, 16, 16, static_cast<unsigned>(depth));
        mask_ = XCreatePixmap(fl_display, xid, 16, 16, 1);
        GC gc = XCreateGC(fl_display, mask_, 0, nullptr);
        XSetForeground(fl_display, gc, 0);
        XFillRectangle(fl_display, mask_, gc, 0, 0, 16, 16);
        XFreeGC(fl_display, gc);
    }
    // The toolkit's hints, which say only that the window takes input, written again with
    // the icon rather than read back, which would wait for the server.
    XWMHints h{};
    h.flags = InputHint | IconPixmapHint | IconMaskHint;
    h.input = True;
    h.icon_pixmap = picture_;
    h.icon_mask = mask_;
    XSetWMHints(fl_display, xid, &h);
    // A newer icon property would win over the hints.
    XDeleteProperty(fl_display, xid, XInternAtom(fl_display, "_NET_WM_ICON", False));
}

}  // namespace host::fltk
