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
#include "host/fltk/loop_callbacks.h"
#include "host/fltk/x_properties.h"

namespace host::fltk {

namespace {

// A window comes back only after a moment: a window manager unmaps and maps a window while
// it takes it over, and that is no reason to act.
constexpr double kSettle = 0.15;
// Restoring is tried again while the window stays hidden, a few times per disturbance.
constexpr int kRestoreRounds = 20;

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

void BringBack(::Window xid, ServerAnswers& server) {
    // Mapping asks a window manager to take an iconic window back to the normal state; a
    // manager that follows the desktop conventions also shows and raises on an activation
    // request, which is sent as a pager would send it.
    XMapRaised(fl_display, xid);
    if (server.manager()) {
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

}  // namespace

WindowWatch::~WindowWatch() {
    RemoveTimeout<checkWindows>(this);
    RemoveTimeout<checkScreen>(this);
}

WindowWatch::Watch* WindowWatch::find(unsigned long xid) {
    for (auto& w : watches_)
        if (w->xid == xid) return w.get();
    return nullptr;
}

// The windows back in the order they were shown, the newest on top with the focus: a manager
// that restores a whole chain of boxes may raise the one it was asked for over the newer
// ones, and only the newest box answers.
void WindowWatch::restack() {
    ::Window top = 0;
    for (auto& w : watches_) {
        if (!w->window->shown() || fl_xid(w->window) != w->xid || OutOfSight(w->xid)) continue;
        XRaiseWindow(fl_display, w->xid);
        top = w->xid;
    }
    if (top) BringBack(top, server_);
}

void WindowWatch::checkWindows(void* data) {
    WindowWatch& self = *static_cast<WindowWatch*>(data);
    self.checkQueued_ = false;
    bool anyHidden = false;
    for (auto& w : self.watches_) {
        if (!w->window->shown() || fl_xid(w->window) != w->xid) continue;
        if (!OutOfSight(w->xid)) continue;
        anyHidden = true;
        self.restackDue_ = true;
        BringBack(w->xid, self.server_);
    }
    if (!anyHidden && self.restackDue_) {
        self.restackDue_ = false;
        self.restack();
    }
    // Looked at again while a window stays hidden, and once more after it is back, to stack.
    if ((anyHidden || self.restackDue_) && ++self.restoreRounds_ < kRestoreRounds) {
        self.checkQueued_ = true;
        AddTimeout<checkWindows>(kSettle * 2, data);
    }
}

void WindowWatch::queueCheck() {
    restoreRounds_ = 0;
    if (checkQueued_) return;
    checkQueued_ = true;
    AddTimeout<checkWindows>(kSettle, this);
}

void WindowWatch::checkScreen(void* data) {
    WindowWatch& self = *static_cast<WindowWatch*>(data);
    self.screenCheckQueued_ = false;
    std::vector<std::function<void()>> calls;
    for (auto& w : self.watches_)
        if (w->handlers.screenChanged) calls.push_back(w->handlers.screenChanged);
    for (auto& call : calls) call();
}

void WindowWatch::destroyed(Watch* w) {
    Fl_Window* window = w->window;
    const WatchHandlers handlers = w->handlers;
    watches_.erase(std::find_if(watches_.begin(), watches_.end(),
                                [&](const std::unique_ptr<Watch>& p) { return p.get() == w; }));
    // Nothing more goes to the old id: the toolkit forgets it, and hiding the window then
    // sends no request for it.
    if (Fl_X* x = Fl_X::i(window)) x->xid = 0;
    window->hide();
    if (handlers.destroyed) handlers.destroyed();
}

bool WindowWatch::onEvent(const XEvent& e) {
    switch (e.type) {
        case DestroyNotify:
            if (Watch* w = find(e.xdestroywindow.window)) {
                destroyed(w);
                return true;  // the toolkit would close the window or make it again itself
            }
            break;
        case UnmapNotify:
            if (find(e.xunmap.window)) queueCheck();
            break;
        case PropertyNotify:
            if (find(e.xproperty.window) && (e.xproperty.atom == AtomOf("WM_STATE") ||
                                             e.xproperty.atom == AtomOf("_NET_WM_STATE")))
                queueCheck();
            break;
        case ConfigureNotify:
            if (e.xconfigure.window == RootWindow(fl_display, fl_screen) && !screenCheckQueued_) {
                screenCheckQueued_ = true;
                AddTimeout<checkScreen>(0.05, this);
            }
            break;
        default:
            break;
    }
    return false;
}

void WindowWatch::watch(Fl_Window* window, WatchHandlers handlers) {
    if (!window || !window->shown()) return;
    // The root window's changes of size are selected as the display opens.
    unwatch(window);
    auto w = std::make_unique<Watch>();
    w->window = window;
    w->xid = fl_xid(window);
    w->handlers = std::move(handlers);
    watches_.push_back(std::move(w));
}

void WindowWatch::unwatch(Fl_Window* window) {
    watches_.erase(
        std::remove_if(watches_.begin(), watches_.end(),
                       [&](const std::unique_ptr<Watch>& w) { return w->window == window; }),
        watches_.end());
}

void WindowWatch::bringOntoScreen(Fl_Window* window, const FrameExtents& frame) {
    const auto origin = ClientOrigin(window);
    if (!origin) return;
    const ScreenArea screen = server_.screen();
    const int outerW = window->w() + frame.left + frame.right;
    const int outerH = window->h() + frame.top + frame.bottom;
    if (!WhollyOutside(screen, origin->first - frame.left, origin->second - frame.top, outerW,
                       outerH))
        return;
    MoveClient(window, screen.x + (screen.w - outerW) / 2 + frame.left,
               screen.y + (screen.h - outerH) / 2 + frame.top);
}

}  // namespace host::fltk
