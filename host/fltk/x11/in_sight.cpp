#include "host/fltk/x11/in_sight.h"

// The toolkit tells a window's native window from its internals.
#define FL_INTERNALS
#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/sync.h>

#include <algorithm>
#include <cstring>

#include "host/fltk/x11/window_manager.h"
#include "host/fltk/x11/x_properties.h"

namespace host::fltk {

namespace {

// Longer than a typist's pauses between words and lines; shorter than the time a person
// takes to look away from their work when nothing happens.
constexpr double kBusyWithin = 2.0;
// The program's own input and the server's count of idle time are read at different moments.
constexpr double kReadingSlack = 0.25;

// The server's counter of time without input, found once per display.
XSyncCounter IdleCounter() {
    static Display* known = nullptr;
    static XSyncCounter counter = 0;
    if (known == fl_display) return counter;
    known = fl_display;
    counter = 0;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XSyncQueryExtension(fl_display, &eventBase, &errorBase) ||
        !XSyncInitialize(fl_display, &major, &minor))
        return counter;
    int n = 0;
    XSyncSystemCounter* list = XSyncListSystemCounters(fl_display, &n);
    for (int i = 0; list && i < n; ++i)
        if (list[i].name && std::strcmp(list[i].name, "IDLETIME") == 0) counter = list[i].counter;
    if (list) XSyncFreeSystemCounterList(list);
    return counter;
}

void SendState(::Window xid, long action, const char* state) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = xid;
    e.xclient.message_type = AtomOf("_NET_WM_STATE");
    e.xclient.format = 32;
    e.xclient.data.l[0] = action;
    e.xclient.data.l[1] = static_cast<long>(AtomOf(state));
    e.xclient.data.l[3] = 1;  // asked by an ordinary program
    XSendEvent(fl_display, RootWindow(fl_display, fl_screen), False,
               SubstructureNotifyMask | SubstructureRedirectMask, &e);
}

// A user time of 0 asks a manager not to focus a window as it maps.
void AskNoFocusOnMap(::Window xid) {
    long never = 0;
    XChangeProperty(fl_display, xid, AtomOf("_NET_WM_USER_TIME"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&never), 1);
}

// The toolkit makes and maps a window in one call. Xlib calls one function after each request
// (with no data, so these are the process's, as the toolkit's display is); the first request
// after the window's making, before its map, finds it made.
const Fl_Window* unfocusedToBe = nullptr;
int (*afterBefore)(Display*) = nullptr;

int AskAsMade(Display* d) {
    Fl_X* made = unfocusedToBe ? Fl_X::i(unfocusedToBe) : nullptr;
    if (made && made->xid) {
        XSetAfterFunction(d, afterBefore);
        unfocusedToBe = nullptr;
        AskNoFocusOnMap(made->xid);
        return 0;
    }
    return afterBefore ? afterBefore(d) : 0;
}

}  // namespace

std::optional<double> SecondsSinceInput() {
    if (!fl_display) return std::nullopt;
    const XSyncCounter counter = IdleCounter();
    XSyncValue value;
    if (!counter || !XSyncQueryCounter(fl_display, counter, &value)) return std::nullopt;
    const double ms = static_cast<double>(XSyncValueHigh32(value)) * 4294967296.0 +
                      static_cast<double>(XSyncValueLow32(value));
    return ms / 1000.0;
}

bool BusyElsewhere(std::optional<double> serverIdle, double sinceOwnInput) {
    return serverIdle && *serverIdle < kBusyWithin && *serverIdle + kReadingSlack < sinceOwnInput;
}

WaitingFocus JudgeWaitingFocus(unsigned long personsWindow, bool pointerOnWindow, int focusMode) {
    if (focusMode == NotifyWhileGrabbed || focusMode == NotifyUngrab || !personsWindow)
        return WaitingFocus::Take;
    return pointerOnWindow ? WaitingFocus::WaitForClick : WaitingFocus::HandBack;
}

void InSight::findIdleCounter() {
    IdleCounter();
}

bool InSight::mayTakeKeyboard() {
    personsWindow_ = 0;
    const std::chrono::duration<double> sinceOwn = std::chrono::steady_clock::now() - ownInput_;
    if (!BusyElsewhere(SecondsSinceInput(), sinceOwn.count())) return true;
    // Only a window of another program that has the keyboard is work to keep it for.
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(fl_display, &focus, &revert);
    if (focus == 0 || focus == PointerRoot || fl_find(focus)) return true;
    personsWindow_ = focus;
    return false;
}

void InSight::prepare(Fl_Window* window, bool takeKeyboard) {
    if (takeKeyboard || !window || !fl_display) return;
    if (window->shown()) {
        AskNoFocusOnMap(fl_xid(window));
        return;
    }
    if (unfocusedToBe) {  // an earlier window was never made
        unfocusedToBe = nullptr;
        XSetAfterFunction(fl_display, afterBefore);
    }
    unfocusedToBe = window;
    afterBefore = XSetAfterFunction(fl_display, AskAsMade);
}

void InSight::present(Fl_Window* window, bool takeKeyboard) {
    if (!window || !window->shown()) return;
    const ::Window xid = fl_xid(window);
    kept_.erase(std::remove(kept_.begin(), kept_.end(), xid), kept_.end());
    kept_.push_back(xid);
    // Read by a manager as it takes the window in; a manager that took it in already is asked.
    Atom above = AtomOf("_NET_WM_STATE_ABOVE");
    XChangeProperty(fl_display, xid, AtomOf("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&above), 1);
    WatchStacking(window);
    if (unfocusedToBe == window) {  // the show made no window: the hook goes
        unfocusedToBe = nullptr;
        XSetAfterFunction(fl_display, afterBefore);
    }
    if (!takeKeyboard) AskNoFocusOnMap(xid);
}

void InSight::putAway(Fl_Window* window) {
    if (!window || !window->shown()) return;
    const ::Window xid = fl_xid(window);
    kept_.erase(std::remove(kept_.begin(), kept_.end(), xid), kept_.end());
}

// With no window manager nothing keeps a window above: when another covers one of the kept
// windows, they are raised again, the newest on top.
void InSight::restackIfCovered() {
    if (kept_.empty()) return;
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(fl_display, RootWindow(fl_display, fl_screen), &root, &parent, &children, &n))
        return;
    bool covered = false, seenKept = false;
    for (unsigned int i = 0; i < n; ++i) {  // from the bottom up
        const bool isKept = std::find(kept_.begin(), kept_.end(), children[i]) != kept_.end();
        if (isKept)
            seenKept = true;
        else if (seenKept)
            covered = true;
    }
    if (children) XFree(children);
    if (!covered) return;
    for (::Window xid : kept_) XRaiseWindow(fl_display, xid);
    XFlush(fl_display);
}

void InSight::onEvent(const XEvent& e) {
    switch (e.type) {
        case KeyPress:
        case ButtonPress:
        case MotionNotify:
            ownInput_ = std::chrono::steady_clock::now();
            break;
        case MapNotify:
            if (server_.managerWindow() &&
                std::find(kept_.begin(), kept_.end(), e.xmap.window) != kept_.end()) {
                SendState(e.xmap.window, 1, "_NET_WM_STATE_ABOVE");
                XFlush(fl_display);
            }
            break;
        case VisibilityNotify:
            if (!server_.managerWindow() && e.xvisibility.state != VisibilityUnobscured &&
                std::find(kept_.begin(), kept_.end(), e.xvisibility.window) != kept_.end())
                restackIfCovered();
            break;
        case DestroyNotify:
            kept_.erase(std::remove(kept_.begin(), kept_.end(), e.xdestroywindow.window),
                        kept_.end());
            break;
        default:
            break;
    }
}

}  // namespace host::fltk
