/*
 * Answers questions of screen density by trying the newer user32 functions first and falling back
 * where they are missing or give no usable answer: a window's DPI falls back to the system's, and
 * that to the device capabilities of the screen. Each function is looked up once, on first use,
 * and its pointer, null or not, is kept for later calls.
 */
#include "host/win32/drawing/dpi.h"

namespace host::win32 {
namespace {

// Looked up at run time so that the program still starts on systems older than the functions.
template <typename F>
F User32Function(const char* name) {
    static HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return user32 ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(user32, name)))
                  : nullptr;
}

UINT ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

}  // namespace

UINT SystemDpi() {
    using Fn = UINT(WINAPI*)();
    static const Fn fn = User32Function<Fn>("GetDpiForSystem");
    const UINT dpi = fn ? fn() : 0;
    return dpi ? dpi : ScreenDpi();
}

UINT WindowDpi(HWND hwnd) {
    using Fn = UINT(WINAPI*)(HWND);
    static const Fn fn = User32Function<Fn>("GetDpiForWindow");
    const UINT dpi = fn && hwnd ? fn(hwnd) : 0;
    return dpi ? dpi : SystemDpi();
}

int MetricAt(int index, UINT dpi) {
    using Fn = int(WINAPI*)(int, UINT);
    static const Fn fn = User32Function<Fn>("GetSystemMetricsForDpi");
    const int metric = fn ? fn(index, dpi) : 0;
    if (metric > 0) return metric;
    // Scales from the system's own DPI and rounds to the nearest pixel: a metric of 17 at 96 DPI
    // becomes 17 * 144 / 96 = 25.5, so 26, at 144.
    return MulDiv(GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(SystemDpi()));
}

void AdjustForDpi(RECT* rect, DWORD style, bool menu, DWORD exStyle, UINT dpi) {
    using Fn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const Fn fn = User32Function<Fn>("AdjustWindowRectExForDpi");
    if (!fn || !fn(rect, style, menu, exStyle, dpi)) AdjustWindowRectEx(rect, style, menu, exStyle);
}

}  // namespace host::win32
