/*
 * Plays a user against an FLTK interface in its own process, over a separate X connection: it
 * fakes input with XTest, sends the messages a window manager would, and reads windows and pixels
 * back from the server. RunWithDriver runs the script on a second thread while the calling thread
 * keeps the FLTK loop turning; the script reaches widgets through ui. Input calls return once the
 * server has taken the requests, which says nothing about the toolkit having reacted, so a script
 * follows them with a wait. The waits poll until a deadline, and caughtUp joins the two
 * connections by checking that the toolkit has nothing left to handle or draw.
 */
#include "tests/fltk/driver.h"

#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "host/fltk/windows/widgets.h"

namespace fltk_testing {

// Has to run before any other Xlib call in the process, FLTK's opening of its display included:
// the script's thread and the FLTK loop both use Xlib, and its locks are set up here.
void PrepareThreads() {
    XInitThreads();
}

Driver::Driver() : display_(XOpenDisplay(nullptr)) {
    if (!display_) throw std::runtime_error("the driver cannot open the display");
}

Driver::~Driver() {
    XCloseDisplay(display_);
}

// The condition is tested before the clock, so it runs at least once even with zero seconds. The
// sleep lies outside ui, which leaves the toolkit's loop free to bring the condition about.
bool Driver::waitFor(const std::function<bool()>& condition, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        if (ui(condition)) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

testing::AssertionResult Driver::waitUntil(const std::string& what,
                                           const std::function<bool()>& condition, double seconds) {
    if (waitFor(condition, seconds)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "waited " << seconds << " s for " << what;
}

// The toolkit's connection is read here, under the lock: the server's reply to it comes only
// once the server has done everything the toolkit sent, its drawing too. The events that the
// same round trip brings in wait in Xlib's queue, where a loop asleep on the connection does
// not see them; a message that means nothing to the toolkit wakes it to take them.
bool Driver::caughtUp() {
    XSync(display_, False);  // whatever this connection did has reached the toolkit
    ::Window wake = 0;
    const bool done = ui([&] {
        XSync(fl_display, False);
        // XQLength counts events already read from the connection but not yet dispatched. Damage
        // is a fair answer only once there are none, since a waiting event may still cause
        // drawing.
        if (XQLength(fl_display) == 0) return Fl::damage() == 0;
        for (Fl_Window* w = Fl::first_window(); w && !wake; w = Fl::next_window(w))
            if (w->shown()) wake = fl_xid(w);
        return false;
    });
    // With no event mask the message goes to the client that created the window, which is the
    // toolkit, so its connection becomes readable and its loop wakes. This pass still reports
    // false; a later one finds the queue emptied. If no window is shown, there is nothing to send
    // to.
    if (wake) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = wake;
        e.xclient.message_type = XInternAtom(display_, "FLTK_TESTING_WAKE", False);
        e.xclient.format = 32;
        XSendEvent(display_, wake, False, NoEventMask, &e);
        XFlush(display_);
    }
    return done;
}

// False when no manager runs, as there is nothing to wait for then. With one running, a window
// that is not shown, has no WM_STATE yet, or is iconified still counts as awaited.
bool Driver::awaitingManager(Fl_Window* window) {
    // A window manager owns the screen's manager selection while it runs, and marks each
    // window it has taken in with WM_STATE.
    const Atom selection = XInternAtom(display_, "WM_S0", False);
    if (XGetSelectionOwner(display_, selection) == 0) return false;
    const ::Window xid = ui([&] { return window->shown() ? fl_xid(window) : 0; });
    if (!xid) return true;
    const Atom wmState = XInternAtom(display_, "WM_STATE", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool normal = false;
    // Xlib hands format 32 data over as an array of long, even where long has 64 bits, hence the
    // cast below. The state is the first item.
    if (XGetWindowProperty(display_, xid, wmState, 0, 2, False, wmState, &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 32 && count >= 1)
        normal = reinterpret_cast<long*>(data)[0] == NormalState;
    if (data) XFree(data);
    return !normal;
}

// Steps are tried in order and the search stops at the first that fails, so a later step runs only
// when those before it held in the same pass. The failure text names that first missing step.
// Steps are called outside ui, because they enter it themselves.
testing::AssertionResult Driver::poll(const std::string& what, const std::vector<Step>& steps,
                                      double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        const auto missing = std::find_if(steps.begin(), steps.end(),
                                          [](const Step& step) { return !step.holds(); });
        if (missing == steps.end()) return testing::AssertionSuccess();
        if (std::chrono::steady_clock::now() > deadline)
            return testing::AssertionFailure()
                   << "waited " << seconds << " s for " << what << ": " << missing->missing;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Goes last in a list of steps: the others may hold while their events or drawing are still on the
// way, and a failed check here also nudges the toolkit's loop.
Driver::Step Driver::caughtUpStep() {
    return {"the toolkit has events or damage left", [this] { return caughtUp(); }};
}

testing::AssertionResult Driver::waitCaughtUp(double seconds) {
    return poll("the toolkit to handle its events and draw what they damaged", {caughtUpStep()},
                seconds);
}

namespace {

// Reads the label directly, so it is called inside ui. A missing label gives empty quotes.
std::string Named(Fl_Window* window) {
    const char* label = window->label();
    return std::string("window \"") + (label ? label : "") + "\"";
}

}  // namespace

testing::AssertionResult Driver::waitDrawn(Fl_Window* window, double seconds) {
    return poll(
        ui([&] { return Named(window); }) + " to be drawn on the screen",
        {{"it is not viewable", [&] { return viewable(window); }},
         {"the window manager has not taken it in", [&] { return !awaitingManager(window); }},
         caughtUpStep()},
        seconds);
}

testing::AssertionResult Driver::waitOnTop(Fl_Widget* widget, double seconds) {
    Fl_Window* window = ui([&] { return widget->window(); });
    const std::string what = ui([&] {
        const char* label = widget->label();
        return std::string("\"") + (label ? label : "") + "\" of " + Named(window) +
               " to be on top, where a click reaches it";
    });
    // Worked out afresh on every pass, since the window may still move. It is the same point that
    // clickWidget presses.
    const auto middleShows = [&] {
        const Rect r = screenRect(widget);
        return showsAt(window, r.x + r.w / 2, r.y + r.h / 2);
    };
    return poll(what, {{"something else shows at its middle", middleShows}, caughtUpStep()},
                seconds);
}

// The pause starts from a toolkit at rest, so it is not used up by work left over from earlier
// steps. A failed wait is recorded but does not stop the script, and the pause follows anyway.
void Driver::allowTime(double seconds) {
    EXPECT_TRUE(waitCaughtUp()) << "before letting time pass";
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// A drag's steps come apart in time, as a hand's do, so that each is a motion of its own.
void Driver::pace() {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

// Screen -1 means the one the pointer is on. The sync returns when the server has processed the
// motion, so a following press lands at the new place.
void Driver::moveTo(int x, int y) {
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XSync(display_, False);
}

void Driver::click(int x, int y) {
    moveTo(x, y);
    // The last argument of the XTest calls is a delay in milliseconds; CurrentTime is 0, so press
    // and release follow at once.
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
}

void Driver::drag(int x0, int y0, int x1, int y1) {
    moveTo(x0, y0);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XSync(display_, False);
    constexpr int kSteps = 4;
    for (int i = 1; i <= kSteps; ++i) {
        pace();
        // Multiplying before dividing makes the last step land exactly on the target. From x 10 to
        // 20 the stops are 12, 15, 17 and 20.
        moveTo(x0 + (x1 - x0) * i / kSteps, y0 + (y1 - y0) * i / kSteps);
    }
    pace();
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
}

void Driver::clickWidget(Fl_Widget* widget) {
    const Rect r = screenRect(widget);
    click(r.x + r.w / 2, r.y + r.h / 2);
}

// Modifiers go down before the key and come up after it, so none stays held for the next call.
// Only the key's code is sent: "A" and "a" share one on common layouts, so a capital needs shift
// set.
void Driver::key(const char* keysym, bool alt, bool shift) {
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysym));
    const KeyCode altCode = XKeysymToKeycode(display_, XK_Alt_L);
    const KeyCode shiftCode = XKeysymToKeycode(display_, XK_Shift_L);
    if (alt) XTestFakeKeyEvent(display_, altCode, True, CurrentTime);
    if (shift) XTestFakeKeyEvent(display_, shiftCode, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    if (shift) XTestFakeKeyEvent(display_, shiftCode, False, CurrentTime);
    if (alt) XTestFakeKeyEvent(display_, altCode, False, CurrentTime);
    XSync(display_, False);
}

// Asks as a window manager's close button does, leaving the program to decide. The window must be
// shown, or there is no X window to send to.
void Driver::requestClose(Fl_Window* window) {
    const ::Window xid = ui([&] { return fl_xid(window); });
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = xid;
    e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, xid, False, NoEventMask, &e);
    XSync(display_, False);
}

void Driver::destroyWindow(Fl_Window* window) {
    XDestroyWindow(display_, ui([&] { return fl_xid(window); }));
    XSync(display_, False);
}

// Everything happens inside one ui call, so the toolkit's loop cannot take the queued events
// before the window is gone. It then handles news of a window that the server no longer knows.
void Driver::destroyWindowWithNewsUnread(Fl_Window* window, const std::function<void()>& act) {
    ui([&] {
        act();
        XSync(fl_display, False);  // the server's news waits in the toolkit's queue
        XDestroyWindow(display_, fl_xid(window));
        XSync(display_, False);
    });
}

testing::AssertionResult Driver::hideWindow(Fl_Window* window, bool iconify) {
    const ::Window xid = ui([&] { return window->shown() ? fl_xid(window) : 0; });
    const std::string what = ui([&] { return Named(window); }) +
                             (iconify ? " to go when iconified" : " to go when unmapped");
    if (!xid) return testing::AssertionFailure() << what << ": it is not shown";
    // The server's news of the unmapping, which a window back at once leaves behind too.
    XSelectInput(display_, xid, StructureNotifyMask);
    // Either sign will do: the event catches a window that was unmapped and mapped again between
    // two looks, the state one that is still away.
    const auto unmapped = [&] {
        XEvent e{};
        return XCheckTypedWindowEvent(display_, xid, UnmapNotify, &e) || !viewable(window);
    };
    constexpr int kTries = 5;
    bool gone = false;
    for (int i = 0; i < kTries && !gone; ++i) {
        if (iconify)
            XIconifyWindow(display_, xid, DefaultScreen(display_));
        else
            XUnmapWindow(display_, xid);
        XSync(display_, False);
        // Only the outcome is kept, so the step's text stays empty; a request that brought nothing
        // within a second is made again.
        gone = poll(what, {{"", unmapped}}, 1.0);
    }
    // Deselecting first stops new events, the sync brings in those already sent, and the loop
    // discards them. A leftover UnmapNotify would make the next hideWindow succeed at once.
    XSelectInput(display_, xid, NoEventMask);
    XSync(display_, False);
    XEvent e{};
    while (XCheckWindowEvent(display_, xid, StructureNotifyMask, &e)) {
    }
    if (gone) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "asked " << kTries << " times a second apart for " << what << ": it never went";
}

void Driver::raiseWindow(Fl_Window* window) {
    XRaiseWindow(display_, ui([&] { return fl_xid(window); }));
    XSync(display_, False);
}

// IsViewable also demands that the ancestors are mapped, so a window inside an unmapped frame does
// not count.
bool Driver::viewable(Fl_Window* window) {
    const ::Window xid = ui([&] { return window->shown() ? fl_xid(window) : 0; });
    XWindowAttributes a{};
    return xid && XGetWindowAttributes(display_, xid, &a) && a.map_state == IsViewable;
}

bool Driver::showsAt(Fl_Window* window, int x, int y) {
    const ::Window xid = ui([&] { return window->shown() ? fl_xid(window) : 0; });
    if (!xid) return false;
    // Down from the root through the topmost mapped window at the point, frames included.
    const ::Window root = DefaultRootWindow(display_);
    ::Window at = root, child = 0;
    int cx = 0, cy = 0;
    // The source stays the root, so x and y remain screen coordinates at every level. The window
    // counts even if a child of its own lies at the point; under another window, the path goes
    // down that one and ends without a match.
    while (XTranslateCoordinates(display_, root, at, x, y, &cx, &cy, &child) && child) {
        if (child == xid) return true;
        at = child;
    }
    return false;
}

host::Colour Driver::pixel(int x, int y) {
    return ScreenPixel(display_, x, y);
}

host::Colour ScreenPixel(_XDisplay* display, int x, int y) {
    // A reply, so it comes after everything sent before it on the same connection.
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return {};
    const unsigned long p = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    // The casts keep the low eight bits of each shift: 0x336699 gives 0x33, 0x66 and 0x99. This
    // relies on a visual with eight bits per channel in that order.
    return host::Colour{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                        static_cast<std::uint8_t>(p)};
}

// Row by row from the top left, so the pixel at (x, y) of the rectangle is at y * r.w + x: with a
// width of 10, (3, 2) is at 23. The result is empty if no image comes back.
std::vector<host::Colour> Driver::pixels(const Rect& r) {
    std::vector<host::Colour> out;
    XImage* image =
        XGetImage(display_, DefaultRootWindow(display_), r.x, r.y, static_cast<unsigned>(r.w),
                  static_cast<unsigned>(r.h), AllPlanes, ZPixmap);
    if (!image) return out;
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            out.push_back(host::Colour{static_cast<std::uint8_t>(p >> 16),
                                       static_cast<std::uint8_t>(p >> 8),
                                       static_cast<std::uint8_t>(p)});
        }
    XDestroyImage(image);
    return out;
}

Rect Driver::geometry(Fl_Window* window) {
    const ::Window xid = ui([&] { return window->shown() ? fl_xid(window) : 0; });
    if (!xid) return {};
    ::Window root = 0, child = 0;
    int x = 0, y = 0, rx = 0, ry = 0;
    unsigned w = 0, h = 0, border = 0, depth = 0;
    XGetGeometry(display_, xid, &root, &x, &y, &w, &h, &border, &depth);
    // XGetGeometry gives a position relative to the parent, which may be a manager's frame, so the
    // window's own corner is translated to the root instead.
    XTranslateCoordinates(display_, xid, root, 0, 0, &rx, &ry, &child);
    return Rect{rx, ry, static_cast<int>(w), static_cast<int>(h)};
}

// FLTK keeps a widget's position relative to its window, even inside groups: a window at (100,
// 200) and a widget at (10, 20) give (110, 220). The widget must lie in a window; a top-level
// window has none.
Rect Driver::screenRect(Fl_Widget* widget) {
    Fl_Window* window = ui([&] { return widget->window(); });
    const Rect g = geometry(window);
    return ui([&] { return Rect{g.x + widget->x(), g.y + widget->y(), widget->w(), widget->h()}; });
}

std::vector<Fl_Window*> Driver::windowsTitled(const std::string& title) {
    return ui([&] {
        std::vector<Fl_Window*> found;
        for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w))
            if (w->label() && title == w->label() && w->visible()) found.push_back(w);
        // Puts the window that FLTK lists first at the end of the result.
        std::reverse(found.begin(), found.end());
        return found;
    });
}

// Looks at direct children only and takes no lock itself. Entries of buttons and buttonWidgets
// match by index, the last label found supplies the text, and the widget pointers are good only
// while the box lives.
BoxTexts ReadBox(Fl_Window* box) {
    BoxTexts t;
    for (int i = 0; i < box->children(); ++i) {
        Fl_Widget* child = box->child(i);
        if (auto* label = dynamic_cast<host::fltk::LabelWidget*>(child)) {
            t.text = label->look().caption;
        } else if (auto* button = dynamic_cast<host::fltk::ButtonWidget*>(child)) {
            t.buttons.push_back(button->look().caption);
            t.buttonWidgets.push_back(button);
        }
    }
    return t;
}

// The lock is taken before the script's thread starts, which turns on FLTK's locking; Fl::wait
// lets go of it while it sleeps, and that is when ui can get in. An exception leaving the script
// would end the process, as it would escape a thread.
void RunWithDriver(const std::function<void(Driver&)>& script, double seconds) {
    std::atomic<bool> done{false};
    std::mutex m;
    std::condition_variable finished;
    Fl::lock();
    std::thread driver([&] {
        {
            // The inner scope closes the driver's connection before done is set, while the FLTK
            // loop is still running.
            Driver d;
            script(d);
        }
        {
            std::lock_guard<std::mutex> l(m);
            // Set under the mutex so that the watchdog cannot miss the notification between
            // testing done and going to sleep. It is atomic because the loop below reads it
            // without the mutex.
            done = true;
        }
        finished.notify_all();
    });
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> l(m);
        if (!finished.wait_for(l, std::chrono::duration<double>(seconds),
                               [&] { return done.load(); })) {
            std::fprintf(stderr, "the driver script did not finish within %.0f s\n", seconds);
            // A stuck script's thread cannot be joined, so the process ends here without running
            // destructors.
            std::_Exit(1);
        }
    });
    while (!done) Fl::wait(0.05);
    Fl::unlock();
    driver.join();
    watchdog.join();
}

}  // namespace fltk_testing
