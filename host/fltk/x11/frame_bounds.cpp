#include "host/fltk/x11/frame_bounds.h"

#include <algorithm>

namespace host::fltk {

FrameExtents BoundedFrame(long left, long right, long top, long bottom, int clientW, int clientH,
                          int screenW, int screenH) {
    // Wide enough for the sums of two cardinals and a window.
    const auto side = [](long v) { return static_cast<long long>(std::max(0L, v)); };
    const long long l = side(left), r = side(right), t = side(top), b = side(bottom);
    const bool room =
        l + r + std::max(clientW, 0) <= screenW && t + b + std::max(clientH, 0) <= screenH;
    if (!room) return FrameExtents{};
    return FrameExtents{static_cast<int>(l), static_cast<int>(r), static_cast<int>(t),
                        static_cast<int>(b)};
}

FrameExtents BoundedFrame(const FrameExtents& f, int clientW, int clientH, int screenW,
                          int screenH) {
    return BoundedFrame(f.left, f.right, f.top, f.bottom, clientW, clientH, screenW, screenH);
}

}  // namespace host::fltk
