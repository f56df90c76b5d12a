#pragma once

// The controls of a form as the classic scheme drew them, where the system's own classes would
// draw them in the system's look: buttons and option buttons drawn whole, the edges of picture
// boxes and bordered labels, frames, the menu bar, and the colours the system's labels take.
// Each is drawn from what its layout row says.

#include <windows.h>

#include <string>
#include <vector>

#include "host/host.h"
#include "host/win32/drawing/fonts.h"

namespace host::win32 {

inline COLORREF Ref(const Colour& c) {
    return RGB(c.r, c.g, c.b);
}

// An owner-drawn command or option button, for its WM_DRAWITEM: the caption is the button's
// window text; `back` fills it where the design has a colour of its own (else null).
void DrawButton(const DRAWITEMSTRUCT& item, const ControlDesign& design, HBRUSH back, bool checked,
                HFONT font, UINT dpi);

// The colours a system control of `design` is drawn in, set on its `dc`; the brush it is
// filled with (`back` where the design has a colour of its own).
HBRUSH ColourControl(HDC dc, const ControlDesign& design, HBRUSH back);

// A frame on its own surface, `area` being the surface's client area.
void PaintFrame(HDC dc, const RECT& area, const ControlDesign& frame, bool enabled, HFONT font,
                UINT dpi);

// The sunken edge drawn over what the system keeps in the non-client area of a picture box or
// a bordered label.
void PaintSunkenEdge(HWND hwnd);

}  // namespace host::win32
