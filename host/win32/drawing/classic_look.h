#pragma once

// The late-1990s Windows look, drawn by the program itself in fixed colours, so that the forms
// look the same whatever visual style or colour scheme the system has: grey face, two-pixel
// bevels lit from the upper left, dotted focus rectangles, etched text on disabled controls.

#include <windows.h>

#include <string>

#include "host/common/classic_metrics.h"

namespace host::win32::look {

constexpr COLORREF Of(const classic::Rgb& c) {
    return RGB(c.r, c.g, c.b);
}

constexpr COLORREF kFace = Of(classic::kFace);
constexpr COLORREF kHighlight = Of(classic::kHighlight);
constexpr COLORREF kLight = Of(classic::kLight);
constexpr COLORREF kShadow = Of(classic::kShadow);
constexpr COLORREF kDarkShadow = Of(classic::kDarkShadow);
constexpr COLORREF kText = Of(classic::kText);
constexpr COLORREF kWell = RGB(255, 255, 255);  // inside an option button's circle

// A brush of the face colour that lives as long as the process.
HBRUSH FaceBrush();

// An edge of `kind` (a window's frame, a button at rest or held down, a sunken field, a
// group's groove), each of its lines `t` pixels thick; shrinks `r` by what it drew.
void Edge(HDC dc, const classic::Edge& kind, RECT* r, int t);
void SingleLine(HDC dc, RECT* r, int t, COLORREF c);
// The dotted rectangle of the control with the focus: black dots `dot` pixels square, one on,
// one off, where the system's own stays one pixel at every density.
void FocusRect(HDC dc, const RECT& r, int dot);

// An option button's round well, `d` pixels across, with its dot when selected.
void OptionCircle(HDC dc, int x, int y, int d, bool selected);

// Text drawn with DrawText's `flags`; a disabled text is etched.
void Text(HDC dc, const std::wstring& text, RECT r, UINT flags, COLORREF colour, bool enabled);

// Takes the system's visual style off a window, so that what the program does not draw itself
// is drawn the classic way on every version of Windows.
void Unthemed(HWND hwnd);

}  // namespace host::win32::look
