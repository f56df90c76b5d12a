#pragma once

#include <FL/Fl_Window.H>

namespace host::fltk {

// The system's message boxes have no icon in their caption bar. This gives a mapped window
// an icon whose mask shows nothing, in place of the generic one a window manager would draw
// for a window without one.
class BlankIcon {
  public:
    BlankIcon() = default;
    ~BlankIcon();
    BlankIcon(const BlankIcon&) = delete;
    BlankIcon& operator=(const BlankIcon&) = delete;

    void give(Fl_Window* window);

  private:
    unsigned long picture_ = 0, mask_ = 0;  // the server's pixmaps, made for the first box
};

}  // namespace host::fltk
