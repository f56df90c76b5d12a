#include "host/fltk/window_watch.h"

// The toolkit keeps a window's X id in its per-window record; a window destroyed from outside
// must have it cleared, as the toolkit's own handling of that case does.
#define FL_INTERNALS
#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "host/fltk/display.h"
#include "host/fltk/turn_memo.h"
#include "host/fltk/x_properties.h"

namespace host::fltk {

namespace {

struct Watch {
    Fl_Window* window = nullptr;
    ::Window xid = 0;
    WatchHandlers handlers;
};

std::vector<std::unique_ptr<Watch>> watches;
bool listening = false;
bool checkQueued = false;
bool screenCheckQueued = false;
int restoreRounds = 0;
bool restackDue = false;

// A window comes back only after a moment: a window manager unmaps and maps a window while
// it takes it over, and that is no reason to act.
constexpr double kSettle = 0.15;
// Restoring is tried again while the window stays hidden, a few times per disturbance.
constexpr int kRestoreRounds = 20;

Watch* Find(::Window xid) {
    for (auto& w : watches)
        if (w->xid == xid) return w.get();
    return nullptr;
}

long WmState(::Window xid) {
    const Atom wmState = AtomOf("WM_STATE");
    const std::vector<long> v = ReadProperty32(xid, "WM_STATE", wmState, 2);
    return v.empty() ? -1 : v[0];
}

bool MarkedWith(::Window xid, const char* state) {
    const Atom wanted = AtomOf(state);
    const std::vector<long> states = ReadProperty32(xid, "_NET_WM_STATE", XA_ATOM, 32);
    return std::any_of(states.begin(), states.end(),
                       [&](long s) { return static_cast<Atom>(s) == wanted; });
}

// Unmapped, unviewable (its frame taken down), iconic by whatever name the manager uses, or
// rolled up to a caption that the window does not have.
bool OutOfSight(::Window xid) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(fl_display, xid, &a)) return false;  // gone: destruction is seen
    constexpr long kIconicState = 3;
    return a.map_state != IsViewable || WmState(xid) == kIconicState ||
           MarkedWith(xid, "_NET_WM_STATE_HIDDEN") || MarkedWith(xid, "_NET_WM_STATE_SHADED");
}

// Asks the manager to take a state off a window, as a pager would ask it.
void ClearState(::Window xid, const char* state) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = xid;
    e.xclient.message_type = AtomOf("_NET_WM_STATE");
    e.xclient.format = 32;
    e.xclient.data.l[0] = 0;  // remove
    e.xclient.data.l[1] = static_cast<long>(AtomOf(state));
    e.xclient.data.l[3] = 2;
    XSendEvent(fl_display, RootWindow(fl_display, fl_screen), False,
               SubstructureNotifyMask | SubstructureRedirectMask, &e);
}

void BringBack(::Window xid) {
    // Mapping asks a window manager to take an iconic window back to the normal state; a
    // manager that follows the desktop conventions also shows and raises on an activation
    // request, which is sent as a pager would send it.
    XMapRaised(fl_display, xid);
    if (WindowManagerRunning()) {
        if (MarkedWith(xid, "_NET_WM_STATE_SHADED")) ClearState(xid, "_NET_WM_STATE_SHADED");
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = xid;
        e.xclient.message_type = AtomOf("_NET_ACTIVE_WINDOW");
        e.xclient.format = 32;
        e.xclient.data.l[0] = 2;
        XSendEvent(fl_display, RootWindow(fl_display, fl_screen), False,
                   SubstructureNotifyMask | SubstructureRedirectMask, &e);
    }
    XFlush(fl_display);
}

// The windows back in the order they were shown, the newest on top with the focus: a manager
// that restores a whole chain of boxes may raise the one it was asked for over the newer
// ones, and only the newest box answers.
void Restack() {
    ::Window top = 0;
    for (auto& w : watches) {
        if (!w->window->shown() || fl_xid(w->window) != w->xid || OutOfSight(w->xid)) continue;
        XRaiseWindow(fl_display, w->xid);
        top = w->xid;
    }
    if (top) BringBack(top);
}

void CheckWindows(void*) {
    NextTurn();
    checkQueued = false;
    bool anyHidden = false;
    for (auto& w : watches) {
        if (!w->window->shown() || fl_xid(w->window) != w->xid) continue;
        if (!OutOfSight(w->xid)) continue;
        anyHidden = true;
        restackDue = true;
        BringBack(w->xid);
    }
    if (!anyHidden && restackDue) {
        restackDue = false;
        Restack();
    }
    // Looked at again while a window stays hidden, and once more after it is back, to stack.
    if ((anyHidden || restackDue) && ++restoreRounds < kRestoreRounds) {
        checkQueued = true;
        Fl::add_timeout(kSettle * 2, CheckWindows);
    }
}

void QueueCheck() {
    restoreRounds = 0;
    if (checkQueued) return;
    checkQueued = true;
    Fl::add_timeout(kSettle, CheckWindows);
}

void CheckScreen(void*) {
    NextTurn();
    screenCheckQueued = false;
    std::vector<std::function<void()>> calls;
    for (auto& w : watches)
        if (w->handlers.screenChanged) calls.push_back(w->handlers.screenChanged);
    for (auto& call : calls) call();
}

void Destroyed(Watch* w) {
    Fl_Window* window = w->window;
    const WatchHandlers handlers = w->handlers;
    watches.erase(std::find_if(watches.begin(), watches.end(),
                               [&](const std::unique_ptr<Watch>& p) { return p.get() == w; }));
    // Nothing more goes to the old id: the toolkit forgets it, and hiding the window then
    // sends no request for it.
    if (Fl_X* x = Fl_X::i(window)) x->xid = 0;
    window->hide();
    if (handlers.destroyed) handlers.destroyed();
}

int OnEvent(void* event, void*) {
    NextTurn();
    const XEvent& e = *static_cast<const XEvent*>(event);
    switch (e.type) {
        case DestroyNotify:
            if (Watch* w = Find(e.xdestroywindow.window)) {
                Destroyed(w);
                return 1;  // the toolkit would close the window or make it again itself
            }
            break;
        case UnmapNotify:
            if (Find(e.xunmap.window)) QueueCheck();
            break;
        case PropertyNotify:
            if (Find(e.xproperty.window) && (e.xproperty.atom == AtomOf("WM_STATE") ||
                                             e.xproperty.atom == AtomOf("_NET_WM_STATE")))
                QueueCheck();
            break;
        case ConfigureNotify:
            if (e.xconfigure.window == RootWindow(fl_display, fl_screen) && !screenCheckQueued) {
                screenCheckQueued = true;
                Fl::add_timeout(0.05, CheckScreen);
            }
            break;
        default:
            break;
    }
    return 0;
}

void Listen() {
    if (listening) return;
    listening = true;
    // The root window's changes of size are selected as the display opens.
    Fl::add_system_handler(OnEvent, nullptr);
}

}  // namespace

void WatchWindow(Fl_Window* window, WatchHandlers handlers) {
    if (!window || !window->shown()) return;
    Listen();
    UnwatchWindow(window);
    auto w = std::make_unique<Watch>();
    w->window = window;
    w->xid = fl_xid(window);
    w->handlers = std::move(handlers);
    watches.push_back(std::move(w));
}

void UnwatchWindow(Fl_Window* window) {
    watches.erase(
        std::remove_if(watches.begin(), watches.end(),
                       [&](const std::unique_ptr<Watch>& w) { return w->window == window; }),
        watches.end());
}

void BringOntoScreen(Fl_Window* window, const FrameExtents& frame) {
    const auto origin = ClientOrigin(window);
    if (!origin) return;
    const ScreenArea screen = ProgramScreen();
    const int outerW = window->w() + frame.left + frame.right;
    const int outerH = window->h() + frame.top + frame.bottom;
    if (!WhollyOutside(screen, origin->first - frame.left, origin->second - frame.top, outerW,
                       outerH))
        return;
    MoveClient(window, screen.x + (screen.w - outerW) / 2 + frame.left,
               screen.y + (screen.h - outerH) / 2 + frame.top);
}

}  // namespace host::fltk
