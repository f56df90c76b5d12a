#pragma once

// A window another program destroys while the server's news of it (mapped, moved, resized)
// is still on its way. The toolkit asks the server for the window's place and size as each
// such news comes in, and takes the answers unchecked: from a window that is gone they are no
// place or size at all.

#include <FL/Fl_Window.H>

namespace host::fltk {

// Has every event's news noted before the toolkit handles it; once per process, before the
// first window is shown.
void NoteServerNews();

// Whether this resize of `window` is the toolkit taking the place and size it asked of the
// server at the news it is handling, and the window was gone when it asked.
bool ReadFromAGoneWindow(Fl_Window* window);

}  // namespace host::fltk
