#pragma once

#include <FL/Fl_Window.H>

namespace host::fltk {

// The system's message boxes have no icon in their caption bar. This gives a mapped window
// an icon whose mask shows nothing, in place of the generic one a window manager would draw
// for a window without one.
void BlankCaptionIcon(Fl_Window* window);

}  // namespace host::fltk
