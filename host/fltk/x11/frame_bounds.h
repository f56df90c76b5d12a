#pragma once

// The frame a window manager says it put around a window is another client's word, in
// 32-bit cardinals: a value past any screen would overflow the arithmetic that places windows,
// and a frame that leaves the window no room would place it off the screen.

#include "host/fltk/x11/window_manager.h"

namespace host::fltk {

// The frame as it is taken around a window whose client area is `clientW` x `clientH`, on a
// screen of `screenW` x `screenH` pixels: a negative side counts as none, and a frame with the
// window inside it that is wider or taller than the screen counts as no frame at all.
FrameExtents BoundedFrame(long left, long right, long top, long bottom, int clientW, int clientH,
                          int screenW, int screenH);
FrameExtents BoundedFrame(const FrameExtents& f, int clientW, int clientH, int screenW,
                          int screenH);

}  // namespace host::fltk
