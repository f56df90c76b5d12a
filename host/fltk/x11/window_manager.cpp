#include "host/fltk/x11/window_manager.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <vector>

#include "host/fltk/x11/display.h"
#include "host/fltk/x11/frame_bounds.h"
#include "host/fltk/x11/toolkit_answers.h"
#include "host/fltk/x11/x_properties.h"

namespace host::fltk {

namespace {

// The Motif window-manager hints: flags, functions, decorations, input mode, status.
constexpr long kHintsFunctions = 1L << 0;
constexpr long kHintsDecorations = 1L << 1;
constexpr long kFuncMove = 1L << 2;
constexpr long kFuncClose = 1L << 5;

std::optional<FrameExtents> ReadExtents(::Window xid, int w, int h, ServerAnswers& server) {
    const std::vector<long> v = ReadProperty32(xid, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
    if (v.size() != 4) return std::nullopt;
    const ScreenArea screen = server.screen();
    return BoundedFrame(v[0], v[1], v[2], v[3], w, h, screen.w, screen.h);
}

}  // namespace

namespace {

// The window a conforming manager names on the root and on itself, or 0. A manager that has
// gone leaves the root's property naming a window that no longer exists; the error that
// reading it raises is caught here and means none runs.
::Window CheckWindowOf(::Window w) {
    const std::vector<long> v = ReadProperty32(w, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1);
    return v.size() == 1 ? static_cast<::Window>(static_cast<unsigned long>(v[0])) : 0;
}

bool trapped = false;  // the process's: Xlib's error handler is one per process and takes no data
int TrapError(::Display*, XErrorEvent*) {
    trapped = true;
    return 0;
}

}  // namespace

ManagerAnswer AskWhichManagerRuns() {
    if (!fl_display) return ManagerAnswer{};
    // The toolkit asks the same once for the life of the process, as a window first takes the
    // focus, and keeps its answer. Asked through it, the process's first question costs no
    // wait of its own where no manager runs (a manager that starts later names itself on the
    // root, and is asked about here in full); where one runs, its check window is asked below.
    static bool toolkitAsked = false;
    if (!toolkitAsked) {
        toolkitAsked = true;
        if (!ToolkitSeesManager()) return ManagerAnswer{};
    }
    const ::Window check = CheckWindowOf(RootWindow(fl_display, fl_screen));
    if (!check) return ManagerAnswer{};
    XSync(fl_display, False);
    trapped = false;
    auto* previous = XSetErrorHandler(TrapError);
    const ::Window self = CheckWindowOf(check);
    // Its end is heard of as its check window goes.
    if (self == check) XSelectInput(fl_display, check, StructureNotifyMask);
    XSync(fl_display, False);
    XSetErrorHandler(previous);
    if (trapped) return ManagerAnswer{};                // named by a manager that has gone
    if (self != check) return ManagerAnswer{0, false};  // one still starting up
    return ManagerAnswer{check, true};
}

unsigned long WindowManagerRunning() {
    if (!fl_display) return 0;
    return AskWhichManagerRuns().check;
}

bool IsFrameExtentsAtom(unsigned long atom) {
    return fl_display && atom == AtomOf("_NET_FRAME_EXTENTS");
}

// What the toolkit selects on every top-level window it makes. Named here, not read back from
// the server, which would be a round trip before the window's first pixel.
constexpr long kToolkitTopLevelEvents = ExposureMask | StructureNotifyMask | KeyPressMask |
                                        KeyReleaseMask | KeymapStateMask | FocusChangeMask |
                                        ButtonPressMask | ButtonReleaseMask | EnterWindowMask |
                                        LeaveWindowMask | PropertyChangeMask | PointerMotionMask;

void WatchFrameExtents(Fl_Window* window) {
    if (!window || !window->shown()) return;
    XSelectInput(fl_display, fl_xid(window), kToolkitTopLevelEvents | PropertyChangeMask);
}

void WatchStacking(Fl_Window* window) {
    if (!window || !window->shown()) return;
    XSelectInput(fl_display, fl_xid(window),
                 kToolkitTopLevelEvents | PropertyChangeMask | VisibilityChangeMask);
}

std::optional<FrameExtents> ReadFrameExtents(Fl_Window* window, ServerAnswers& server) {
    if (!window || !window->shown()) return std::nullopt;
    return ReadExtents(fl_xid(window), window->w(), window->h(), server);
}

std::optional<FrameExtents> AskFrameExtents(ServerAnswers& server, double timeoutSeconds) {
    if (!fl_display || !server.managerWindow()) return std::nullopt;
    const ::Window root = RootWindow(fl_display, fl_screen);
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    constexpr int kProbeSize = 100;
    const ::Window probe =
        XCreateWindow(fl_display, root, 0, 0, kProbeSize, kProbeSize, 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWEventMask, &attributes);
    // Asked for a window like ours: fixed size, so no resize borders, and no decorations.
    XSizeHints* size = XAllocSizeHints();
    size->flags = PMinSize | PMaxSize;
    size->min_width = size->max_width = size->min_height = size->max_height = kProbeSize;
    XSetWMNormalHints(fl_display, probe, size);
    XFree(size);
    long hints[5] = {kHintsFunctions | kHintsDecorations, kFuncMove | kFuncClose, 0, 0, 0};
    const Atom motif = AtomOf("_MOTIF_WM_HINTS");
    XChangeProperty(fl_display, probe, motif, motif, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(hints), 5);

    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = probe;
    request.xclient.message_type = AtomOf("_NET_REQUEST_FRAME_EXTENTS");
    request.xclient.format = 32;
    XSendEvent(fl_display, root, False, SubstructureNotifyMask | SubstructureRedirectMask,
               &request);
    XFlush(fl_display);

    std::optional<FrameExtents> result;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (!result && std::chrono::steady_clock::now() < deadline) {
        XEvent e;
        if (XCheckTypedWindowEvent(fl_display, probe, PropertyNotify, &e)) {
            result = ReadExtents(probe, kProbeSize, kProbeSize, server);
        } else {
            result = ReadExtents(probe, kProbeSize, kProbeSize,
                                 server);  // some managers answer before we listen
            if (!result) Fl::wait(0.005);
        }
    }
    XDestroyWindow(fl_display, probe);
    return result;
}

std::optional<std::pair<int, int>> ClientOrigin(Fl_Window* window) {
    if (!window || !window->shown()) return std::nullopt;
    ::Window child = 0;
    int x = 0, y = 0;
    if (!XTranslateCoordinates(fl_display, fl_xid(window), RootWindow(fl_display, fl_screen), 0, 0,
                               &x, &y, &child))
        return std::nullopt;
    return std::make_pair(x, y);
}

void MoveClient(Fl_Window* window, int x, int y) {
    if (!window || !window->shown()) return;
    XMoveWindow(fl_display, fl_xid(window), x, y);
    window->position(x, y);
}

void ApplyWindowFunctions(Fl_Window* window, bool closeBox) {
    if (!window || !window->shown()) return;
    // The window draws its own border and caption; a manager's would stand around them.
    long hints[5] = {kHintsFunctions | kHintsDecorations, kFuncMove | (closeBox ? kFuncClose : 0),
                     0, 0, 0};
    const Atom motif = AtomOf("_MOTIF_WM_HINTS");
    XChangeProperty(fl_display, fl_xid(window), motif, motif, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(hints), 5);
}

void MarkAsDialog(Fl_Window* window) {
    if (!window || !window->shown()) return;
    Atom dialog = AtomOf("_NET_WM_WINDOW_TYPE_DIALOG");
    XChangeProperty(fl_display, fl_xid(window), AtomOf("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&dialog), 1);
}

void KeepInTaskbar(Fl_Window* window) {
    if (!window || !window->shown()) return;
    // A window being mapped has no state of its own yet; the toolkit's is the only one here.
    XDeleteProperty(fl_display, fl_xid(window), AtomOf("_NET_WM_STATE"));
}

void AskManagerToMove(Fl_Window* window, int rootX, int rootY, bool keyboard) {
    if (!window || !window->shown()) return;
    constexpr long kMove = 8, kMoveKeyboard = 10;
    // The press that started it holds the pointer for us until released; the manager needs
    // it for itself.
    XUngrabPointer(fl_display, CurrentTime);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = fl_xid(window);
    e.xclient.message_type = AtomOf("_NET_WM_MOVERESIZE");
    e.xclient.format = 32;
    e.xclient.data.l[0] = rootX;
    e.xclient.data.l[1] = rootY;
    e.xclient.data.l[2] = keyboard ? kMoveKeyboard : kMove;
    e.xclient.data.l[3] = keyboard ? 0 : 1;  // the button held
    e.xclient.data.l[4] = 1;                 // asked by an ordinary program
    XSendEvent(fl_display, RootWindow(fl_display, fl_screen), False,
               SubstructureNotifyMask | SubstructureRedirectMask, &e);
    XFlush(fl_display);
}

FrameExtents ExpectedFrame::get() {
    const unsigned long manager = server_.managerWindow();
    if (!manager) return FrameExtents{};  // nothing is put around a window
    if (manager != askedManager_) {
        askedManager_ = manager;
        if (auto asked = AskFrameExtents(server_, 0.25)) frame_ = asked;
    }
    return frame_.value_or(FrameExtents{});
}

}  // namespace host::fltk
