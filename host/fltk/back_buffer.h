#pragma once

// The server's double buffering, as the toolkit uses it for its double-buffered windows.

#include <FL/Fl_Window.H>

namespace host::fltk {

// Shows a double-buffered window's back buffer on the screen again, as it stands, where the
// toolkit draws the window through the server's back buffer and that buffer holds the whole
// window; false, with nothing done, otherwise.
bool ShowWholeBackBuffer(Fl_Window* window);

}  // namespace host::fltk
