#pragma once

// How far a message box is modal. While a box is open, the windows that were on screen when it
// opened take no input: no click, no key, no close request. A window shown later (the crash
// dialog that a tick run inside the box brings up) and a box opened later take theirs as
// usual, so an older box never holds up what came after it.

#include <FL/Fl_Window.H>

#include <vector>

namespace host::fltk {

// The windows that one host's open boxes hold back, and by which box.
class BoxHolds {
  public:
    void hold(Fl_Window* window, Fl_Window* box) { holds_.push_back(Hold{window, box}); }
    void release(Fl_Window* box);
    // The newest box that holds `window`, if any.
    Fl_Window* holderOf(const Fl_Window* window) const;

  private:
    struct Hold {
        Fl_Window* window;
        Fl_Window* box;
    };
    std::vector<Hold> holds_;
};

class BoxModality {
  public:
    BoxModality(Fl_Window* box, BoxHolds& holds);
    ~BoxModality();
    BoxModality(const BoxModality&) = delete;
    BoxModality& operator=(const BoxModality&) = delete;

  private:
    Fl_Window* box_;
    BoxHolds& holds_;
};

}  // namespace host::fltk
