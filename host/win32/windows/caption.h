#pragma once

// The frame and caption bar every form wears, which the program draws itself so that its three
// windows look alike wherever they run: a caption of the system's is drawn by a window manager
// (under Wine) or by the desktop window manager (on current Windows) in their own looks, and
// always has a close button, whatever the window's style says. A form with a control box has
// its icon at the bar's left, which opens the window menu, and a close box at its right.

#include <windows.h>

#include <string>
#include <vector>

#include "host/win32/drawing/fonts.h"

namespace host::win32 {

struct CaptionButtons {
    bool systemMenu = false;  // the icon at the bar's left, and Alt+Space, open the window menu
    bool closeBox = false;
    bool menuBar = false;  // a menu bar under the caption bar
};

// Where the chrome's parts lie in a window `width` pixels wide, from its outer top left corner,
// at `dpi`: the classic frame and caption bar of the table every backend draws from.
struct CaptionLayout {
    RECT bar{}, icon{}, close{}, menu{};  // icon, close and menu empty where the window has none
    LONG titleLeft = 0, titleRight = 0;
};
CaptionLayout LayOutCaption(int width, UINT dpi, CaptionButtons buttons);

// What the frame, the caption bar and the menu bar take on each side, in pixels at `dpi`.
RECT CaptionChrome(UINT dpi, CaptionButtons buttons);

// Shrinks a window's rectangle to its client area within the frame, caption and menu bar.
void InsideCaption(RECT* r, UINT dpi, CaptionButtons buttons);

// The menu bar's items, from the window's outer top left corner, each as wide as its text in
// the dialog font and a margin on either side.
std::vector<RECT> MenuItemRects(HWND hwnd, const std::vector<std::wstring>& items,
                                CaptionButtons buttons, FontSet& fonts, UINT dpi);

// What the caption shows beyond its title.
struct CaptionState {
    bool active = false;
    bool closeHeld = false;  // the close box drawn pressed
    int menuHeld = -1;       // the menu item drawn pressed; -1 for none
    HICON icon = nullptr;    // the window's small icon, drawn at the table's icon size
};

// The classic frame and caption bar over the non-client area of `hwnd`: a raised edge, the
// title in the active (navy to blue) or inactive (grey) gradient, in bold dialog font, cut
// with "..." where it does not fit; the icon, the close box and the menu bar (`menu`, its
// items' captions, "&" marking each one's access key) where `buttons` has them.
void PaintOwnCaption(HWND hwnd, const std::wstring& title, const std::vector<std::wstring>& menu,
                     CaptionButtons buttons, const CaptionState& state, FontSet& fonts, UINT dpi);

// The menu item under the screen point `p`; -1 for none.
int MenuItemAt(HWND hwnd, POINT p, const std::vector<std::wstring>& items, CaptionButtons buttons,
               FontSet& fonts, UINT dpi);

// Where the screen point of a WM_NCHITTEST falls: the icon opens the window menu, the close
// box closes, the menu bar is the menu's, the rest above the client area moves the window;
// the frame does not resize it.
LRESULT CaptionHitTest(HWND hwnd, LPARAM lp, CaptionButtons buttons, UINT dpi);

// Whether the screen point `p` is on the close box of `hwnd`.
bool OnCloseBox(HWND hwnd, POINT p, CaptionButtons buttons, UINT dpi);

// The window menu of a fixed-size window under the caption's icon, as Windows opens it: only
// Move and Close do anything. The command picked goes to the window as WM_SYSCOMMAND.
void OpenWindowMenu(HWND hwnd, UINT dpi);

}  // namespace host::win32
