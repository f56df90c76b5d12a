#pragma once

// The frame and caption bar of a form without a control box, which the program draws itself:
// a caption of the system's always has a close button where a window manager (under Wine) or
// the desktop window manager (on current Windows) draws it, whatever the window's style says.

#include <windows.h>

#include <string>

#include "host/win32/fonts.h"

namespace host::win32 {

// What the caption bar and the frame take on each side, in pixels at `dpi`: the classic frame
// and caption bar of the table every backend draws from.
RECT CaptionChrome(UINT dpi);

// Shrinks a window's rectangle to its client area within the frame and caption bar.
void InsideCaption(RECT* r, UINT dpi);

// The classic frame and caption bar over the non-client area of `hwnd`: a raised edge, the
// title in the active (navy to blue) or inactive (grey) gradient, in bold dialog font; no icon
// and no button.
void PaintOwnCaption(HWND hwnd, const std::wstring& title, bool active, FontSet& fonts, UINT dpi);

// Where the screen point of a WM_NCHITTEST falls: the caption bar moves the window; the frame
// does not resize it.
LRESULT CaptionHitTest(HWND hwnd, LPARAM lp);

}  // namespace host::win32
