#pragma once

// Drives a real toolkit session the way a person at the screen would: the toolkit's loop runs
// on the test's thread, a script runs on a driver thread with its own X connection, clicks
// and types through XTest and reads pixels and window geometry back from the server. What
// only the toolkit knows (a widget's text) is read under the toolkit's lock.

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/host.h"

struct _XDisplay;  // Xlib's Display, kept out of this header with its macros

namespace fltk_testing {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// How long a wait for something that should come lasts before the test gives up on it: long
// enough for a loaded machine, since a wait that is met returns at once.
constexpr double kPatience = 10.0;

// The screen's colour at (x, y) once the server has done every request sent on `display`.
host::Colour ScreenPixel(_XDisplay* display, int x, int y);

class Driver {
  public:
    Driver();
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Runs `f` on the driver thread while the toolkit's loop is held. The loop is never
    // woken through the toolkit's wake-up pipe: a nested loop (a message box) can drain it
    // under an outer loop that then blocks reading it. The loops poll instead.
    template <class F>
    auto ui(F&& f) -> decltype(f()) {
        struct Hold {
            Hold() { Fl::lock(); }
            ~Hold() { Fl::unlock(); }
        } hold;
        return f();
    }

    // Polls `condition` (run under the lock) until it holds or `seconds` pass.
    bool waitFor(const std::function<bool()>& condition, double seconds = kPatience);
    // The same, for an assertion: its failure says what was awaited, and for how long.
    testing::AssertionResult waitUntil(const std::string& what,
                                       const std::function<bool()>& condition,
                                       double seconds = kPatience);

    // Until the toolkit has handled every event the server has sent it so far and drawn all
    // it damaged, and the server has done what it drew.
    testing::AssertionResult waitCaughtUp(double seconds = kPatience);
    // Until `window` is on the screen as the toolkit drew it: viewable, taken in by the
    // window manager where one runs, and the toolkit caught up.
    testing::AssertionResult waitDrawn(Fl_Window* window, double seconds = kPatience);
    // Until a click at the middle of `widget` reaches its window: the screen shows the window
    // there, nothing over it, and the toolkit has caught up.
    testing::AssertionResult waitOnTop(Fl_Widget* widget, double seconds = kPatience);
    // For a check that something does NOT happen, which has no condition to wait on: once the
    // toolkit has caught up with what was sent, `seconds` more pass in which a wrong answer,
    // tick or request would still come, and then the test looks.
    void allowTime(double seconds);

    void moveTo(int x, int y);
    void click(int x, int y);
    // Presses the first button at (x0, y0), moves in a few steps to (x1, y1) and lets go.
    void drag(int x0, int y0, int x1, int y1);
    void clickWidget(Fl_Widget* widget);
    // Presses a key, with Alt or Shift held where asked, over the window under the pointer.
    void key(const char* keysym, bool alt = false, bool shift = false);
    // What the window manager's close box sends.
    void requestClose(Fl_Window* window);

    // What another program can do to a window, from the driver's own connection.
    void destroyWindow(Fl_Window* window);
    // Runs `act` on the toolkit's side (a resize, say), then destroys the window once the
    // server has done what `act` asked, all in one hold of the toolkit's loop: the toolkit
    // reads the server's news of it only when the window is gone.
    void destroyWindowWithNewsUnread(Fl_Window* window, const std::function<void()>& act);
    // Unmaps the window, or asks the window manager to iconify it as a minimise button does,
    // until the server has taken it off the screen at least once: an absence too short for a
    // poll to see counts, and a manager still taking a new window in may let a request pass.
    testing::AssertionResult hideWindow(Fl_Window* window, bool iconify);
    void raiseWindow(Fl_Window* window);
    // Whether the server shows the window: mapped, and every window around it mapped too.
    bool viewable(Fl_Window* window);
    // Whether the screen shows `window` at (x, y), no other window over it there.
    bool showsAt(Fl_Window* window, int x, int y);

    host::Colour pixel(int x, int y);
    // The pixels of a rectangle of the screen, row by row.
    std::vector<host::Colour> pixels(const Rect& r);
    // The window's client area on the screen, as the server has it.
    Rect geometry(Fl_Window* window);
    Rect screenRect(Fl_Widget* widget);

    // The shown top-level windows titled `title`, newest last.
    std::vector<Fl_Window*> windowsTitled(const std::string& title);

  private:
    // One part of what a wait waits for, and what the failure says while it does not hold.
    struct Step {
        const char* missing;
        std::function<bool()> holds;
    };
    // Polls the steps outside the lock until every one holds or `seconds` pass.
    testing::AssertionResult poll(const std::string& what, const std::vector<Step>& steps,
                                  double seconds);
    Step caughtUpStep();
    bool caughtUp();
    // Whether a window manager runs and has not yet taken `window` in.
    bool awaitingManager(Fl_Window* window);
    void pace();

    _XDisplay* display_;
};

// Readies Xlib for the driver threads; call first thing in main.
void PrepareThreads();

// Runs the toolkit's loop until `script` returns on its driver thread; a script that is not
// done after `seconds` fails the test and ends the process instead of hanging it.
void RunWithDriver(const std::function<void(Driver&)>& script, double seconds = 60.0);

// The texts of a message box: its text and its buttons' captions, left to right.
struct BoxTexts {
    std::string text;
    std::vector<std::string> buttons;
    std::vector<Fl_Widget*> buttonWidgets;
};
BoxTexts ReadBox(Fl_Window* box);

}  // namespace fltk_testing
