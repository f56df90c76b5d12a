// A window manager that lies about its frames. It names itself on the root window as a
// conforming manager does, so that the program believes in it, puts nothing around any window,
// and says of every window it sees, and of every window that asks, that its frame is as wide
// as a 32-bit cardinal goes; every fifth of a second it says so again with the next lie of its
// table, so that the program meets a frame that changes too. Runs until it is ended.
//
// Given "before LEFT RIGHT TOP BOTTOM", it tells that one lie and holds it: on every window as
// it is made, before its map, and to every window that asks. Given "after ..." it tells it
// only as a window maps, and answers no one who asks beforehand.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <sys/select.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

namespace {

int Ignore(Display*, XErrorEvent*) {
    return 0;  // windows go away while the lies are told
}

constexpr long kMostInt = 2147483647L, kMostCardinal = 4294967295L;
const long kLies[][4] = {
    {kMostInt, kMostInt, kMostInt, kMostInt},
    {kMostCardinal, kMostCardinal, kMostCardinal, kMostCardinal},
    {kMostInt, 0, kMostInt, 0},
    {0, kMostCardinal, 0, kMostCardinal},
    {kMostInt - 1, 1, 1, kMostInt - 1},
};
constexpr int kLieCount = sizeof kLies / sizeof kLies[0];

}  // namespace

int main(int argc, char** argv) {
    // A held lie: told before the map or after it, never changed.
    enum class Held { No, BeforeMap, AfterMap } held = Held::No;
    long heldLie[4] = {0, 0, 0, 0};
    if (argc == 6 && (!std::strcmp(argv[1], "before") || !std::strcmp(argv[1], "after"))) {
        held = !std::strcmp(argv[1], "before") ? Held::BeforeMap : Held::AfterMap;
        for (int i = 0; i < 4; ++i) heldLie[i] = std::strtol(argv[2 + i], nullptr, 10);
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: hostile_manager [before|after LEFT RIGHT TOP BOTTOM]\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "hostile_manager: no display\n");
        return 1;
    }
    XSetErrorHandler(Ignore);
    const Window root = DefaultRootWindow(d);
    const Window check = XCreateSimpleWindow(d, root, -10, -10, 1, 1, 0, 0, 0);
    const Atom supporting = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    const Atom extents = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
    const Atom request = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
    for (Window w : {root, check})
        XChangeProperty(d, w, supporting, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&check), 1);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);
    std::printf("%lu\n", check);
    std::fflush(stdout);

    std::set<Window> windows;
    int lie = 0;
    auto tell = [&](Window w) {
        const long* told = held == Held::No ? kLies[lie] : heldLie;
        XChangeProperty(d, w, extents, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(told), 4);
    };
    for (;;) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == CreateNotify && held == Held::BeforeMap &&
                !e.xcreatewindow.override_redirect && e.xcreatewindow.window != check) {
                tell(e.xcreatewindow.window);
            } else if (e.type == MapNotify && !e.xmap.override_redirect && e.xmap.window != check) {
                windows.insert(e.xmap.window);
                tell(e.xmap.window);
            } else if (e.type == DestroyNotify) {
                windows.erase(e.xdestroywindow.window);
            } else if (e.type == ClientMessage && e.xclient.message_type == request &&
                       held != Held::AfterMap) {
                tell(e.xclient.window);
            }
        }
        XFlush(d);
        fd_set in;
        FD_ZERO(&in);
        FD_SET(ConnectionNumber(d), &in);
        timeval wait{0, 200000};
        if (select(ConnectionNumber(d) + 1, &in, nullptr, nullptr, &wait) == 0 &&
            held == Held::No) {
            lie = (lie + 1) % kLieCount;
            for (Window w : windows) tell(w);
        }
    }
}
