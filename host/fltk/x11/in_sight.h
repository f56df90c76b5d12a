#pragma once

// The errors reach the person. A box or crash dialog stands above every other window while it
// is shown, as a system-modal box does, and grabs nothing: the person can go on using their
// own windows. One that comes up while the person is at work in another program's window
// leaves them the keyboard, so that the next key they type is theirs and not the error's
// answer; it takes the keyboard once it is clicked. Where the person is idle, or was last
// using the program's own windows, it takes the keyboard as it appears.

#include <FL/Fl_Window.H>

#include <chrono>
#include <optional>
#include <vector>

#include "host/fltk/x11/server_answers.h"

union _XEvent;  // Xlib's XEvent; the header stays free of Xlib and its macros

namespace host::fltk {

// How long ago the server last saw input from any device, as idle detectors read it; nothing
// where the server does not say.
std::optional<double> SecondsSinceInput();

// Whether input that the server saw lately went to another program: the server's idle time is
// short, and shorter than the time since the program's own windows last had input.
bool BusyElsewhere(std::optional<double> serverIdle, double sinceOwnInput);

// What becomes of a focus that comes to a window waiting for the person to click it, while
// they type into `personsWindow`. Theirs is a focus with the pointer on the window (a click,
// which then gives the first button the focus) or one that comes under a keyboard grab (a
// manager's window switcher, worked by their keys). Any other is the manager's own, as the
// window maps or, on a loaded machine, seconds later; the person is still typing and it goes
// back to their window, however late it comes.
enum class WaitingFocus { WaitForClick, Take, HandBack };
WaitingFocus JudgeWaitingFocus(unsigned long personsWindow, bool pointerOnWindow, int focusMode);

// The windows of one host that are kept in sight.
class InSight {
  public:
    explicit InSight(ServerAnswers& server) : server_(server) {}

    // Whether a window shown now should take the keyboard: not where the person is at work
    // in another program's window, which is kept as the person's window.
    bool mayTakeKeyboard();
    // Right before the toolkit's first show of `window`: where it must not take the keyboard,
    // the manager is asked not to focus it as it maps. The ask is on the window before its
    // map goes out, as a manager reads it the moment it takes the window in.
    void prepare(Fl_Window* window, bool takeKeyboard);
    // Right after the toolkit's show of `window`, before a window manager takes it in: kept
    // above the other windows until put away.
    void present(Fl_Window* window, bool takeKeyboard);
    void putAway(Fl_Window* window);
    // The other program's window that had the keyboard when a window last did not take it.
    unsigned long personsWindow() const { return personsWindow_; }

    // Every event the host's system handler sees.
    void onEvent(const _XEvent& e);
    // Finds the server's idle counter ahead of the first box, which would otherwise wait for
    // the extension's answers as it comes up.
    static void findIdleCounter();

  private:
    void restackIfCovered();

    ServerAnswers& server_;
    std::vector<unsigned long> kept_;  // oldest first
    std::chrono::steady_clock::time_point ownInput_{};
    unsigned long personsWindow_ = 0;
};

}  // namespace host::fltk
