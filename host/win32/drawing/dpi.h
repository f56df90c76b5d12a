#pragma once

// Pixels per inch as Windows reports them, through the per-monitor functions where the system
// has them and the classic device capabilities where it does not.

#include <windows.h>

namespace host::win32 {

constexpr double kTwipsPerInch = 1440.0;

UINT SystemDpi();
UINT WindowDpi(HWND hwnd);

// A system metric (GetSystemMetrics) at the given DPI; where the system cannot say, the one at
// its own DPI in proportion.
int MetricAt(int index, UINT dpi);

// AdjustWindowRectEx at the given DPI.
void AdjustForDpi(RECT* rect, DWORD style, bool menu, DWORD exStyle, UINT dpi);

inline int TwipsToPixels(double twips, UINT dpi) {
    const double px = twips * dpi / kTwipsPerInch;
    return static_cast<int>(px < 0 ? px - 0.5 : px + 0.5);
}

inline double PixelsToTwips(int pixels, UINT dpi) {
    return pixels * kTwipsPerInch / dpi;
}

}  // namespace host::win32
