#pragma once

// How far a message box is modal. While a box is open, the windows that were on screen when it
// opened take no input: no click, no key, no close request. A window shown later (the crash
// dialog that a tick run inside the box brings up) and a box opened later take theirs as
// usual, so an older box never holds up what came after it.

#include <FL/Fl_Window.H>

namespace host::fltk {

class BoxModality {
  public:
    explicit BoxModality(Fl_Window* box);
    ~BoxModality();
    BoxModality(const BoxModality&) = delete;
    BoxModality& operator=(const BoxModality&) = delete;

  private:
    Fl_Window* box_;
};

// Whether an open box holds `window` back from input now.
bool HeldByBox(const Fl_Window* window);

}  // namespace host::fltk
