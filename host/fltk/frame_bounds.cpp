/*
 * Clamps each reported side to the screen, left and top first; the opposite side gets what
 * remains, so 900 and 300 across 1000 pixels become 900 and 100.
 */
#include "host/fltk/frame_bounds.h"

#include <algorithm>

namespace host::fltk {

namespace {

int Within(long value, int most) {
    // Clamped while still a long, since narrowing first could wrap a huge value into a plausible
    // one.
    return static_cast<int>(std::clamp<long>(value, 0, std::max(0, most)));
}

}  // namespace

FrameExtents BoundedFrame(long left, long right, long top, long bottom, int screenW, int screenH) {
    FrameExtents f;
    f.left = Within(left, screenW);
    f.right = Within(right, screenW - f.left);
    f.top = Within(top, screenH);
    f.bottom = Within(bottom, screenH - f.top);
    return f;
}

}  // namespace host::fltk
