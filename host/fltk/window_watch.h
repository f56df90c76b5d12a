#pragma once

// What other programs and the desktop do to the program's shown windows. A watched window is
// one the program means to be seen: one that someone else unmaps or iconifies is mapped
// again and raised, so that a run never waits on a window nobody can see; one that someone
// else destroys, or one that a change of screen size may have left out of sight, is handed
// back to its owner.

#include <FL/Fl_Window.H>

#include <functional>

#include "host/fltk/window_manager.h"

namespace host::fltk {

struct WatchHandlers {
    // The native window is gone. The toolkit's window is hidden by the time this runs and
    // sends nothing more for the old one; it may be shown again, as a new native window.
    std::function<void()> destroyed;
    // The screen changed size; the window may now lie outside it.
    std::function<void()> screenChanged;
};

// From a show of `window` until UnwatchWindow or its destruction from outside. Watching a
// window again replaces its handlers.
void WatchWindow(Fl_Window* window, WatchHandlers handlers);
void UnwatchWindow(Fl_Window* window);

// Centres a shown window on the screen by its outer size, frame included, as it was centred
// when it was presented, if no part of it lies on the screen any more; a window that can
// still be seen stays where it is.
void BringOntoScreen(Fl_Window* window, const FrameExtents& frame);

}  // namespace host::fltk
