#include "host/fltk/drawing/dpi.h"

#include <algorithm>
#include <cmath>

namespace host::fltk {

Scale::Scale(double dpi) : dpi_(SnapDpi(dpi)) {}

int Scale::px(double twips) const {
    return static_cast<int>(std::lround(twips * dpi_ / 1440.0));
}

double Scale::twips(int pixels) const {
    return pixels * 1440.0 / dpi_;
}

int Scale::fontPx(double points) const {
    // Rounded down at 96 DPI: the stand-in faces run wider than the originals, and a text
    // designed to fit its label must still fit. Rounding afresh at each density would not
    // keep that: 8 pt is 10 px (0.94 of its 10.67) at 96 DPI but 21 px (0.98) at 192, and a
    // line that just fits at 96 DPI would wrap at 192.
    const double at96 = std::floor(points * 96.0 / 72.0 + 1e-6);
    return std::max(1, static_cast<int>(std::floor(at96 * dpi_ / 96.0 + 1e-6)));
}

int Scale::metric(int pixelsAt96) const {
    return std::max(1, static_cast<int>(std::lround(pixelsAt96 * dpi_ / 96.0)));
}

double SnapDpi(double measured) {
    if (DpiCapped(measured)) return kMostDpi;
    if (!(measured >= 24.0)) return 96.0;
    return std::round(measured);
}

bool DpiCapped(double measured) {
    return measured >= kMostDpi + 0.5;  // infinity included; what rounds to the most is not
}

}  // namespace host::fltk
