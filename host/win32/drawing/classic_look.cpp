#include "host/win32/drawing/classic_look.h"

#include <uxtheme.h>

#include <cmath>

namespace host::win32::look {
namespace {

void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF c) {
    const RECT r{left, top, right, bottom};
    SetBkColor(dc, c);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

// One ring: top and left edges in `lit`, bottom and right in `shade`.
void Ring(HDC dc, RECT* r, int t, COLORREF lit, COLORREF shade) {
    Fill(dc, r->left, r->top, r->right, r->top + t, lit);
    Fill(dc, r->left, r->top, r->left + t, r->bottom, lit);
    Fill(dc, r->left, r->bottom - t, r->right, r->bottom, shade);
    Fill(dc, r->right - t, r->top, r->right, r->bottom, shade);
    InflateRect(r, -t, -t);
}

}  // namespace

HBRUSH FaceBrush() {
    static const HBRUSH brush = CreateSolidBrush(kFace);
    return brush;
}

void Edge(HDC dc, const classic::Edge& kind, RECT* r, int t) {
    Ring(dc, r, t, Of(kind.outer.topLeft), Of(kind.outer.bottomRight));
    Ring(dc, r, t, Of(kind.inner.topLeft), Of(kind.inner.bottomRight));
}

void SingleLine(HDC dc, RECT* r, int t, COLORREF c) {
    Ring(dc, r, t, c, c);
}

void FocusRect(HDC dc, const RECT& r, int dot) {
    const LONG right = r.right - dot, bottom = r.bottom - dot;
    for (LONG x = r.left; x <= right; x += 2 * dot) {
        Fill(dc, x, r.top, x + dot, r.top + dot, kText);
        Fill(dc, x, bottom, x + dot, bottom + dot, kText);
    }
    for (LONG y = r.top; y <= bottom; y += 2 * dot) {
        Fill(dc, r.left, y, r.left + dot, y + dot, kText);
        Fill(dc, right, y, right + dot, y + dot, kText);
    }
}

// Pixel by pixel, so that the circle has hard edges at every size: an outer ring shaded on
// the upper left and lit on the lower right, an inner ring dark and light, a white well.
void OptionCircle(HDC dc, int x, int y, int d, bool selected) {
    const double centre = d / 2.0;
    const double ring = d / 12.0;  // the classic circle is 12 pixels across
    const double dot = selected ? d / 6.0 : -1;
    for (int row = 0; row < d; ++row) {
        for (int col = 0; col < d; ++col) {
            const double dx = col + 0.5 - centre, dy = row + 0.5 - centre;
            const double dist = std::sqrt(dx * dx + dy * dy);
            if (dist > centre) continue;
            const bool upperLeft = dx + dy < 0;
            COLORREF c = kWell;
            if (dist > centre - ring)
                c = upperLeft ? kShadow : kHighlight;
            else if (dist > centre - 2 * ring)
                c = upperLeft ? kDarkShadow : kLight;
            else if (dist <= dot)
                c = kText;
            SetPixelV(dc, x + col, y + row, c);
        }
    }
}

void Text(HDC dc, const std::wstring& text, RECT r, UINT flags, COLORREF colour, bool enabled) {
    SetBkMode(dc, TRANSPARENT);
    const int n = static_cast<int>(text.size());
    if (!enabled) {
        RECT lit = r;
        OffsetRect(&lit, 1, 1);
        SetTextColor(dc, kHighlight);
        DrawTextW(dc, text.c_str(), n, &lit, flags);
        colour = kShadow;
    }
    SetTextColor(dc, colour);
    DrawTextW(dc, text.c_str(), n, &r, flags);
}

void Unthemed(HWND hwnd) {
    // A class list that names no class: the control finds no style for itself, on Windows and
    // on Wine alike (Wine takes an empty list as no list at all).
    if (hwnd) SetWindowTheme(hwnd, L" ", L" ");
}

}  // namespace host::win32::look
