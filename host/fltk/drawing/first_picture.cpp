#include "host/fltk/drawing/first_picture.h"

// The toolkit takes the background of the window it makes next from its internals.
#define FL_INTERNALS
#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/Xlib.h>

namespace host::fltk {

namespace {

// Drawing through the toolkit into a picture: the toolkit draws through the current drawable
// and context, and before any window has been painted there is no context yet, so the
// picture gets one of its own for the while.
void DrawInto(Pixmap picture, const std::function<void()>& draw) {
    const GC gc = XCreateGC(fl_display, picture, 0, nullptr);
    const ::Window savedWindow = fl_window;
    const GC savedGc = fl_gc;
    fl_window = picture;
    fl_gc = gc;
    fl_push_no_clip();
    draw();
    fl_pop_clip();
    fl_window = savedWindow;
    fl_gc = savedGc;
    XFreeGC(fl_display, gc);
}

// The window waiting for its picture. Xlib takes one function to call after each request
// and no data with it, so these are the process's, as the toolkit's display is.
const Fl_Window* waiting = nullptr;
Pixmap waitingPicture = 0;
bool given = false;
int (*previousAfter)(Display*) = nullptr;

int GiveBackground(Display* d) {
    Fl_X* made = waiting ? Fl_X::i(waiting) : nullptr;
    if (made && made->xid) {
        XSetAfterFunction(d, previousAfter);
        XSetWindowBackgroundPixmap(d, made->xid, waitingPicture);
        waiting = nullptr;
        given = true;
        return 0;
    }
    return previousAfter ? previousAfter(d) : 0;
}

}  // namespace

unsigned long DrawFirstPicture(int w, int h, const std::function<void()>& draw) {
    if (!fl_display || w <= 0 || h <= 0) return 0;
    const Pixmap picture =
        XCreatePixmap(fl_display, RootWindow(fl_display, fl_screen), static_cast<unsigned>(w),
                      static_cast<unsigned>(h), fl_visual->depth);
    DrawInto(picture, draw);
    return picture;
}

void DrawOver(unsigned long picture, const std::function<void()>& draw) {
    if (picture) DrawInto(picture, draw);
}

void BackgroundFromTheStart(const void* window, unsigned long picture) {
    given = false;
    if (!picture) return;
    waiting = static_cast<const Fl_Window*>(window);
    waitingPicture = picture;
    previousAfter = XSetAfterFunction(fl_display, GiveBackground);
}

bool BackgroundGiven() {
    if (waiting) {  // no window was made
        waiting = nullptr;
        XSetAfterFunction(fl_display, previousAfter);
    }
    return given;
}

void NextWindowBackground(unsigned long pixel) {
    fl_background_pixel = static_cast<int>(pixel);
}

void ShowBackground(unsigned long xid) {
    if (xid) XClearWindow(fl_display, xid);
}

void DropBackground(unsigned long xid) {
    if (xid) XSetWindowBackgroundPixmap(fl_display, xid, None);
}

}  // namespace host::fltk
