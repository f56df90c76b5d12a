#pragma once

// The frame a window manager says it put around a window is another client's word, in
// 32-bit cardinals: a value past any screen would overflow the arithmetic that places windows.

#include "host/fltk/window_manager.h"

namespace host::fltk {

// The frame cut down to what fits on a screen of `screenW` x `screenH` pixels: no side
// negative, the two sides across at most the width, the two down at most the height.
FrameExtents BoundedFrame(long left, long right, long top, long bottom, int screenW, int screenH);

}  // namespace host::fltk
