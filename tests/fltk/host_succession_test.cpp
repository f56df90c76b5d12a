// Hosts made one after another in one process, as the tests make them: each starts from what
// the server says now, never from what an earlier host was told.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "host/fltk/fltk_host.h"
#include "host/fltk/x11/window_manager.h"
#include "session.h"
#include "support/scripted_random.h"
#include "tests/fltk/native.h"

// After the test framework: X11's Bool macro would swallow its testing::Bool.
#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

using fltk_testing::HostScale;
using fltk_testing::RecordingEvents;

constexpr long kFrame[4] = {3, 5, 21, 4};  // left, right, top, bottom

// A window manager in name only, on a connection of its own: it names a check window as the
// desktop conventions ask and answers every request for a new window's frame with kFrame.
// It manages nothing.
class PretendManager {
  public:
    PretendManager() : display_(XOpenDisplay(nullptr)) {
        root_ = DefaultRootWindow(display_);
        check_ = XCreateSimpleWindow(display_, root_, -10, -10, 1, 1, 0, 0, 0);
        checkAtom_ = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
        request_ = XInternAtom(display_, "_NET_REQUEST_FRAME_EXTENTS", False);
        extents_ = XInternAtom(display_, "_NET_FRAME_EXTENTS", False);
        for (::Window w : {check_, root_})
            XChangeProperty(display_, w, checkAtom_, XA_WINDOW, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(&check_), 1);
        XSelectInput(display_, root_, SubstructureNotifyMask);  // where the requests go
        XSync(display_, False);
        answering_ = std::thread([this] { answer(); });
    }
    ~PretendManager() { end(true); }
    PretendManager(const PretendManager&) = delete;
    PretendManager& operator=(const PretendManager&) = delete;

    // Ends as a manager that quits takes its name off the root; one that crashes leaves the
    // root naming a window that no longer exists.
    void end(bool takeName) {
        if (!display_) return;
        done_ = true;
        answering_.join();
        if (takeName) XDeleteProperty(display_, root_, checkAtom_);
        XDestroyWindow(display_, check_);
        XCloseDisplay(display_);
        display_ = nullptr;
    }

  private:
    void answer() {
        while (!done_) {
            while (XPending(display_)) {
                XEvent e;
                XNextEvent(display_, &e);
                if (e.type != ClientMessage || e.xclient.message_type != request_) continue;
                long frame[4] = {kFrame[0], kFrame[1], kFrame[2], kFrame[3]};
                XChangeProperty(display_, e.xclient.window, extents_, XA_CARDINAL, 32,
                                PropModeReplace, reinterpret_cast<unsigned char*>(frame), 4);
                XFlush(display_);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    Display* display_;
    ::Window root_ = 0, check_ = 0;
    Atom checkAtom_ = 0, request_ = 0, extents_ = 0;
    std::atomic<bool> done_{false};
    std::thread answering_;
};

host::FormDesign PlainForm() {
    host::FormDesign f;
    f.name = "frmPLAIN";
    f.caption = "Plain";
    f.clientWidth = 3000;
    f.clientHeight = 1500;
    return f;
}

// A window manager that starts between two hosts puts its frame around the second host's
// windows, and the second host counts it in their outer size from the first call on: no
// answer the first host had of the server is taken for the second's.
TEST(HostsInTurn, ALaterHostSeesTheWindowManagerThatRunsNow) {
    if (host::fltk::WindowManagerRunning()) GTEST_SKIP() << "a window manager runs already";
    testing_support::ScriptedRandom random;
    RecordingEvents events;
    double bare = 0;
    {
        host::fltk::FltkHost first{random};
        bare = first.width(first.createWindow(PlainForm(), events));
    }
    PretendManager manager;
    host::fltk::FltkHost second{random};
    const double framed = second.width(second.createWindow(PlainForm(), events));
    EXPECT_DOUBLE_EQ(framed - bare, HostScale(second).twips(kFrame[0] + kFrame[1]))
        << "the second host took the first one's word that no window manager runs";
}

// The server's events reach a host only through its loop.
void HearTheServer() {
    XSync(fl_display, False);
    Fl::check();
}

// One host lives through a manager's start and its end, quit or crashed: each window it makes
// counts the frame of the manager that runs as it is made, not of the one it was told of first.
TEST(HostsInTurn, AHostFollowsAWindowManagerThatStartsAndEnds) {
    if (host::fltk::WindowManagerRunning()) GTEST_SKIP() << "a window manager runs already";
    for (const bool quits : {true, false}) {
        SCOPED_TRACE(quits ? "the manager quits" : "the manager crashes");
        testing_support::ScriptedRandom random;
        RecordingEvents events;
        host::fltk::FltkHost host{random};
        const double bare = host.width(host.createWindow(PlainForm(), events));
        const double framed = HostScale(host).twips(kFrame[0] + kFrame[1]);
        {
            PretendManager manager;
            HearTheServer();
            EXPECT_DOUBLE_EQ(host.width(host.createWindow(PlainForm(), events)) - bare, framed)
                << "the host kept its word that no window manager runs";
            manager.end(quits);
            HearTheServer();
            EXPECT_DOUBLE_EQ(host.width(host.createWindow(PlainForm(), events)), bare)
                << "the host kept the manager that has gone";
        }
        // A crashed manager's name would make every later question wait for an error.
        Display* d = XOpenDisplay(nullptr);
        XDeleteProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", 0));
        XCloseDisplay(d);
        HearTheServer();
    }
}

}  // namespace
