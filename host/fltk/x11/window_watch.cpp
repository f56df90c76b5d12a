#include "host/fltk/x11/window_watch.h"

// The toolkit keeps a window's X id in its per-window record; a window destroyed from outside
// must have it cleared, as the toolkit's own handling of that case does.
#define FL_INTERNALS
#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "host/fltk/x11/display.h"
#include "host/fltk/x11/loop_callbacks.h"
#include "host/fltk/x11/x_properties.h"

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

bool MarkedWith(const std::vector<long>& states, const char* state) {
    const Atom wanted = AtomOf(state);
    return std::any_of(states.begin(), states.end(),
                       [&](long s) { return static_cast<Atom>(s) == wanted; });
}

bool MarkedWith(::Window xid, const char* state) {
    return MarkedWith(ReadProperty32(xid, "_NET_WM_STATE", XA_ATOM, 32), state);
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

// The states in which a manager sets a window's size itself, over the fixed size it asks for.
constexpr const char* kSizingStates[] = {"_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT",
                                         "_NET_WM_STATE_MAXIMIZED_HORZ"};

// Back to the window's own size, out of any state that gave it another: asked of the manager
// as a pager asks, and of the server where no manager carries it out.
bool KeepDesignSize(::Window xid, const Fl_Window* window, const std::vector<const char*>& sizedBy,
                    bool sizeWrong, const std::optional<std::pair<int, int>>& placed) {
    bool acted = false;
    for (const char* state : sizedBy) {
        ClearState(xid, state);
        acted = true;
    }
    if (sizeWrong) {
        // A manager may have moved it to fit the new size in; it goes back to where it was.
        const auto w = static_cast<unsigned>(window->w()), h = static_cast<unsigned>(window->h());
        if (placed)
            XMoveResizeWindow(fl_display, xid, placed->first, placed->second, w, h);
        else
            XResizeWindow(fl_display, xid, w, h);
        acted = true;
    }
    if (acted) XFlush(fl_display);
    return acted;
}

void BringBack(::Window xid, ServerAnswers& server) {
    // Mapping asks a window manager to take an iconic window back to the normal state; a
    // manager that follows the desktop conventions also shows and raises on an activation
    // request, which is sent as a pager would send it.
    XMapRaised(fl_display, xid);
    if (server.managerWindow()) {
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

// Unmapped, unviewable (its frame taken down), iconic by whatever name the manager uses, or
// rolled up to a caption that the window does not have. With no window manager only a map
// can change, and the events tell of every one; under one, only what the server said changed
// is read again, so a new window costs the others nothing.
bool WindowWatch::outOfSight(Watch& w) {
    if (!w.mapped) w.viewableDue = true;  // asked: mapping a mapped window tells of nothing
    if (!server_.managerWindow() && !w.viewableDue) return false;
    if (w.viewableDue) {
        XWindowAttributes a{};
        if (!XGetWindowAttributes(fl_display, w.xid, &a)) return false;  // gone: destruction
        w.viewable = a.map_state == IsViewable;
        w.mapped = a.map_state != IsUnmapped;
        w.viewableDue = false;
    }
    if (!server_.managerWindow()) return !w.viewable;
    if (w.wmStateDue) {
        constexpr long kIconicState = 3;
        w.iconic = WmState(w.xid) == kIconicState;
        w.wmStateDue = false;
    }
    if (w.netStateDue) {
        const std::vector<long> states = ReadProperty32(w.xid, "_NET_WM_STATE", XA_ATOM, 32);
        w.hiddenOrShaded = MarkedWith(states, "_NET_WM_STATE_HIDDEN") ||
                           MarkedWith(states, "_NET_WM_STATE_SHADED");
        w.sizedBy.clear();
        for (const char* state : kSizingStates)
            if (MarkedWith(states, state)) w.sizedBy.push_back(state);
        w.netStateDue = false;
    }
    return !w.viewable || w.iconic || w.hiddenOrShaded;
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
        if (!w->window->shown() || fl_xid(w->window) != w->xid || outOfSight(*w)) continue;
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
        const bool hidden = self.outOfSight(*w);  // its states brought up to date first
        // Looked at again until the size holds: a manager may carry out a state late.
        if (KeepDesignSize(w->xid, w->window, w->sizedBy, w->sizeWrong, w->placed))
            anyHidden = true;
        if (!hidden) continue;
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
            // (One of a show before this watch began is old news.)
            if (Watch* w = find(e.xunmap.window); w && e.xany.serial >= w->since) {
                w->mapped = false;
                queueCheck();
            }
            break;
        case MapNotify:
            if (Watch* w = find(e.xmap.window); w && e.xany.serial >= w->since) {
                w->mapped = true;
                w->viewableDue = true;  // a manager may map it without its frame
            }
            break;
        case PropertyNotify: {
            Watch* w = find(e.xproperty.window);
            const bool wmState = e.xproperty.atom == AtomOf("WM_STATE");
            const bool netState = e.xproperty.atom == AtomOf("_NET_WM_STATE");
            if (!w || (!wmState && !netState)) break;
            // With no window manager these are the program's own and the toolkit's settings:
            // nobody else iconifies, hides or rolls up a window, and nothing needs reading.
            if (server_.managerWindow()) {
                w->wmStateDue |= wmState;
                w->viewableDue |= wmState;  // its frame goes or comes with it
                w->netStateDue |= netState;
            }
            queueCheck();
            break;
        }
        case ConfigureNotify:
            if (Watch* w = find(e.xconfigure.window)) {
                // A size the program did not give (a manager's full screen or maximise, or
                // another program's resize) is undone, and the toolkit never lays the window
                // out at it.
                w->sizeWrong =
                    e.xconfigure.width != w->window->w() || e.xconfigure.height != w->window->h();
                // Only the manager's own notices, and the server's where nothing frames the
                // window, give the place on the root.
                const bool onRoot = e.xconfigure.send_event || !server_.managerWindow();
                if (!w->sizeWrong && onRoot)
                    w->placed = std::make_pair(e.xconfigure.x, e.xconfigure.y);
                if (!w->sizeWrong) break;
                queueCheck();
                return true;
            }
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
    w->since = NextRequest(fl_display);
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
