#include "x_user.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <stdexcept>

namespace endurance {

namespace {

XErrorHandler defaultHandler = nullptr;

// A user looks at windows that come and go: one may be gone by the time it is asked about
// (the program's probe of a window manager, a box answered meanwhile). That is no fault of the
// user's, so it is passed over; any other error ends the user as Xlib's own handler would.
int PassOverGoneWindows(Display* display, XErrorEvent* e) {
    if (e->error_code == BadWindow) return 0;
    return defaultHandler ? defaultHandler(display, e) : 0;
}

}  // namespace

XUser::XUser() : display_(XOpenDisplay(nullptr)) {
    if (!display_) throw std::runtime_error("cannot open the display");
    XErrorHandler previous = XSetErrorHandler(PassOverGoneWindows);
    if (previous != PassOverGoneWindows) defaultHandler = previous;
}

XUser::~XUser() {
    XCloseDisplay(display_);
}

std::vector<TopWindow> XUser::windows() {
    std::vector<TopWindow> found;
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
        return found;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(display_, children[i], &a) || a.map_state != IsViewable) continue;
        char* name = nullptr;
        if (!XFetchName(display_, children[i], &name)) continue;
        found.push_back(TopWindow{children[i], name, a.x, a.y, a.width, a.height});
        XFree(name);
    }
    if (children) XFree(children);
    return found;
}

bool XUser::onScreen(int x, int y) {
    const int screen = DefaultScreen(display_);
    return x >= 0 && y >= 0 && x < DisplayWidth(display_, screen) &&
           y < DisplayHeight(display_, screen);
}

void XUser::bringForward(const TopWindow& w) {
    XRaiseWindow(display_, w.id);
    XSetInputFocus(display_, w.id, RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
}

void XUser::click(int x, int y) {
    // Onto the user's own screen, which need not be the one the pointer is on: a warp to its
    // root crosses screens, where a faked motion stays on the pointer's screen.
    point(x, y);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
}

void XUser::key(const char* keysym, bool alt) {
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysym));
    const KeyCode altCode = XKeysymToKeycode(display_, XStringToKeysym("Alt_L"));
    if (alt) XTestFakeKeyEvent(display_, altCode, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    if (alt) XTestFakeKeyEvent(display_, altCode, False, CurrentTime);
    XSync(display_, False);
}

unsigned long XUser::focus() {
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    return focus;
}

void XUser::point(int x, int y) {
    XWarpPointer(display_, 0, DefaultRootWindow(display_), 0, 0, 0, 0, x, y);
    XSync(display_, False);
}

void XUser::move(const TopWindow& w, int x, int y) {
    XMoveWindow(display_, w.id, x, y);
    XSync(display_, False);
}

void XUser::destroy(const TopWindow& w) {
    XDestroyWindow(display_, w.id);
    XSync(display_, False);
}

}  // namespace endurance
