/*
 * Lays out, paints and hit-tests a caption, with an optional menu bar under it, that a window
 * draws in its own non-client area. LayOutCaption computes the rectangles relative to the window's
 * outer top left corner, and painting, hit tests and the window menu start from them. What is
 * drawn and what answers the mouse therefore agree only while callers pass the same buttons and
 * DPI. InsideCaption takes the margins of CaptionChrome off the outer rectangle, which leaves the
 * client area under the caption.
 */
#include "host/win32/windows/caption.h"

#include <algorithm>
#include <initializer_list>

#include "host/common/classic_metrics.h"
#include "host/win32/drawing/classic_look.h"
#include "host/win32/drawing/pictures.h"

namespace host::win32 {
namespace {

int At(int pixelsAt96, UINT dpi) {
    return classic::Scaled(pixelsAt96, static_cast<int>(dpi));
}

RECT OuterRect(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

// An opaque ExtTextOutW without text fills the rectangle in the background colour, so no brush has
// to be made or deleted. The DC keeps that background colour afterwards.
void Fill(HDC dc, const RECT& r, COLORREF colour) {
    SetBkColor(dc, colour);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

// Each 'x' of the pattern becomes a square of dot by dot pixels: with a dot of 2, row 1, column 3
// covers x + 6 to x + 8 and y + 2 to y + 4.
void DrawCross(HDC dc, int x, int y, int dot, COLORREF colour) {
    for (int row = 0; row < classic::kCloseCrossHeight; ++row)
        for (int col = 0; col < classic::kCloseCrossWidth; ++col)
            if (classic::kCloseCross[row][col] == 'x')
                Fill(dc,
                     RECT{x + col * dot, y + row * dot, x + (col + 1) * dot, y + (row + 1) * dot},
                     colour);
}

void DrawCloseBox(HDC dc, const RECT& box, bool held, UINT dpi) {
    // The edge works on a copy, so that the cross is centred on the whole box.
    RECT r = box;
    Fill(dc, r, look::kFace);
    const int line = At(classic::kEdgeLine, dpi);
    look::Edge(dc, held ? classic::kHeldCaptionButtonEdge : classic::kButtonEdge, &r, line);
    const int dot = At(1, dpi);
    const int shift = held ? dot : 0;
    const int x = box.left + (box.right - box.left - classic::kCloseCrossWidth * dot) / 2 + shift;
    const int y = box.top + (box.bottom - box.top - classic::kCloseCrossHeight * dot) / 2 + shift;
    DrawCross(dc, x, y, dot, look::kText);
}

// The title as far as it fits in `room` pixels, cut with "..." as the system cuts it.
std::wstring Fitted(HDC dc, const std::wstring& title, int room) {
    auto width = [&](const std::wstring& s) {
        SIZE size{};
        GetTextExtentPoint32W(dc, s.c_str(), static_cast<int>(s.size()), &size);
        return size.cx;
    };
    if (width(title) <= room) return title;
    // The dots are measured together with the rest, so the two fit as one. When even the dots
    // alone are too wide, the loop ends at the empty string and they are returned all the same.
    std::wstring cut = title;
    while (!cut.empty() && width(cut + L"...") > room) cut.pop_back();
    return cut + L"...";
}

// The narrowest run of ink across the middle row of `text` drawn in `font`: the width of its
// thinnest stem there.
int ThinnestStem(HDC dc, HFONT font, const std::wstring& text) {
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ oldFont = SelectObject(memory, font);
    const int n = static_cast<int>(text.size());
    RECT extent{0, 0, 0, 0};
    DrawTextW(memory, text.c_str(), n, &extent, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    // At least one pixel each way, so that an empty extent still asks for a bitmap of valid size.
    const int w = std::max<LONG>(1, extent.right), h = std::max<LONG>(1, extent.bottom);
    std::uint32_t* bits = nullptr;
    HBITMAP bitmap = MakeDib(w, h, &bits);
    int thinnest = 0;
    if (bitmap && bits) {
        HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
        SetBkColor(memory, RGB(255, 255, 255));
        ExtTextOutW(memory, 0, 0, ETO_OPAQUE, &extent, nullptr, 0, nullptr);
        look::Text(memory, text, extent, DT_SINGLELINE | DT_NOPREFIX, RGB(0, 0, 0), true);
        // GDI may hold drawing calls back in a batch; the pixels are read directly below, so the
        // text must have reached them.
        GdiFlush();
        // The green byte decides, which is enough for black on white: of the grey pixels at a
        // smoothed edge, only the darker half counts as ink.
        const auto inked = [&](int x, int y) { return (bits[y * w + x] >> 8 & 0xff) < 128; };
        int top = -1, bottom = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (inked(x, y)) {
                    if (top < 0) top = y;
                    bottom = y;
                }
        if (top >= 0) {
            // Halfway between the first and last inked rows, not half the extent, which can hold
            // blank space above and below the letter.
            const int row = (top + bottom) / 2;
            // x goes one past the last column so that a run touching the right edge is closed too.
            // Runs of 3 and 2 pixels give 2; without ink the result stays 0.
            for (int x = 0, run = 0; x <= w; ++x) {
                if (x < w && inked(x, row)) {
                    ++run;
                } else if (run > 0) {
                    thinnest = thinnest == 0 ? run : std::min(thinnest, run);
                    run = 0;
                }
            }
        }
        // The bitmap has to leave the DC before it can be deleted.
        SelectObject(memory, oldBitmap);
        DeleteObject(bitmap);
    }
    SelectObject(memory, oldFont);
    DeleteDC(memory);
    return thinnest;
}

// The passes a title is drawn in beyond the first, each a pixel further right, so that no
// stem is under the classic bold caption's two pixels at 96 DPI (in proportion at others), on
// a stand-in face whose bold is hinted lighter at a small size. The face's upright stem is
// measured on an "l", where nothing but the stem crosses the middle row: across a title's own
// letters a diagonal or a bowl's side can run thinner than any stem, and the title then came
// out so heavy that its counters closed ("MSPUB").
int EmboldenPasses(HDC dc, HFONT font, UINT dpi) {
    const int stem = ThinnestStem(dc, font, L"l");
    // Nothing could be measured, so the title is drawn once and not thickened on a guess.
    if (stem == 0) return 0;
    // At 96 DPI a stem of 1 pixel gives one extra pass, and a stem of 2 or more gives none.
    return std::max(0, classic::Scaled(2, static_cast<int>(dpi)) - stem);
}

}  // namespace

// Needs only the width, as every part hangs from the top edge. The icon, close and menu rectangles
// are filled in only when their flag is set, so callers test the same flag before using one.
CaptionLayout LayOutCaption(int width, UINT dpi, CaptionButtons buttons) {
    CaptionLayout c;
    const int border = At(classic::kBorder, dpi);
    // In a window narrower than its two borders the bar becomes empty instead of having its right
    // edge left of its left one.
    c.bar = RECT{border, border, std::max(border, width - border),
                 border + At(classic::kCaptionBar, dpi)};
    const int barHeight = c.bar.bottom - c.bar.top;
    const int indent = At(classic::kTitleIndent, dpi);
    c.titleLeft = c.bar.left + indent;
    c.titleRight = c.bar.right - indent;
    if (buttons.systemMenu) {
        const int size = At(classic::kIconSize, dpi);
        const int x = c.bar.left + At(classic::kIconInset, dpi);
        const int y = c.bar.top + (barHeight - size) / 2;
        c.icon = RECT{x, y, x + size, y + size};
        c.titleLeft = c.icon.right + indent;
    }
    if (buttons.closeBox) {
        const int w = At(classic::kButtonWidth, dpi), h = At(classic::kButtonHeight, dpi);
        const int x = c.bar.right - At(classic::kButtonInset, dpi) - w;
        const int y = c.bar.top + (barHeight - h) / 2;
        c.close = RECT{x, y, x + w, y + h};
        // Nothing here keeps titleRight beyond titleLeft in a narrow window; the painting checks
        // the room before it draws a title.
        c.titleRight = c.close.left - indent;
    }
    if (buttons.menuBar) {
        const LONG top = c.bar.bottom + At(classic::kCaptionGap, dpi);
        c.menu = RECT{c.bar.left, top, c.bar.right, top + At(classic::kMenuBar, dpi)};
    }
    return c;
}

// The four fields are margin widths, not a rectangle. The top one adds up the same measures by
// which LayOutCaption stacks its rows, so the menu bar ends exactly where the client area begins;
// a row added to one must be added to the other.
RECT CaptionChrome(UINT dpi, CaptionButtons buttons) {
    const int frame = At(classic::kBorder, dpi);
    const int caption = At(classic::kCaptionBar, dpi) + At(classic::kCaptionGap, dpi) +
                        (buttons.menuBar ? At(classic::kMenuBar, dpi) : 0);
    return RECT{frame, frame + caption, frame, frame};
}

// The result is in window coordinates and in the order of items, so an index into it is also an
// index into items. Without a menu bar it is empty.
std::vector<RECT> MenuItemRects(HWND hwnd, const std::vector<std::wstring>& items,
                                CaptionButtons buttons, FontSet& fonts, UINT dpi) {
    std::vector<RECT> rects;
    if (!buttons.menuBar) return rects;
    const RECT outer = OuterRect(hwnd);
    const CaptionLayout c = LayOutCaption(outer.right - outer.left, dpi, buttons);
    HDC dc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(dc, fonts.get(Font{}, dpi));
    const int margin = At(classic::kMenuItemMargin, dpi);
    LONG x = c.menu.left;
    for (const std::wstring& item : items) {
        RECT measured{0, 0, 0, 0};
        // DT_NOPREFIX is left out, as in the painting, so that an & marks the access key and takes
        // up no width.
        DrawTextW(dc, item.c_str(), static_cast<int>(item.size()), &measured,
                  DT_CALCRECT | DT_SINGLELINE);
        // Text 30 wide with a margin of 6 makes an item of 42: starting at 3 it ends at 45, where
        // the next one begins without a gap.
        const LONG right = x + measured.right + 2 * margin;
        rects.push_back(RECT{x, c.menu.top, right, c.menu.bottom});
        x = right;
    }
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    return rects;
}

// Takes p in screen coordinates. The answer is -1 when no item is hit, which includes a window
// without a menu bar.
int MenuItemAt(HWND hwnd, POINT p, const std::vector<std::wstring>& items, CaptionButtons buttons,
               FontSet& fonts, UINT dpi) {
    const RECT outer = OuterRect(hwnd);
    const POINT at{p.x - outer.left, p.y - outer.top};
    const std::vector<RECT> rects = MenuItemRects(hwnd, items, buttons, fonts, dpi);
    // PtInRect leaves out the right and bottom edges, so the line where two items meet belongs to
    // the right one alone.
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (PtInRect(&rects[i], at)) return static_cast<int>(i);
    return -1;
}

void InsideCaption(RECT* r, UINT dpi, CaptionButtons buttons) {
    const RECT chrome = CaptionChrome(dpi, buttons);
    r->left += chrome.left;
    r->top += chrome.top;
    r->right -= chrome.right;
    r->bottom -= chrome.bottom;
}

// Paints from the frame inwards, with later parts lying over earlier ones, so the fills must come
// before the items, icon, close box and title. The window DC reaches the non-client area and has
// its origin at the window's outer corner, which matches the layout.
void PaintOwnCaption(HWND hwnd, const std::wstring& title, const std::vector<std::wstring>& menu,
                     CaptionButtons buttons, const CaptionState& state, FontSet& fonts, UINT dpi) {
    HDC dc = GetWindowDC(hwnd);
    RECT r = OuterRect(hwnd);
    OffsetRect(&r, -r.left, -r.top);
    const CaptionLayout c = LayOutCaption(r.right, dpi, buttons);
    const RECT chrome = CaptionChrome(dpi, buttons);
    const int line = At(classic::kEdgeLine, dpi);
    look::Edge(dc, classic::kWindowEdge, &r, line);
    look::SingleLine(dc, &r, chrome.left - 2 * line, look::kFace);
    const classic::CaptionColours& colours =
        state.active ? classic::kActiveCaption : classic::kInactiveCaption;
    // The last column's offset is the width less one: a bar 200 wide runs from 0 to 199 over a
    // span of 199. The minimum of 1 keeps the span from being zero in a very narrow bar.
    const int span = std::max<LONG>(1, c.bar.right - c.bar.left - 1);
    for (LONG x = c.bar.left; x < c.bar.right; ++x)
        Fill(dc, RECT{x, c.bar.top, x + 1, c.bar.bottom},
             look::Of(classic::CaptionColourAt(colours, static_cast<int>(x - c.bar.left), span)));
    // chrome.top includes the menu bar, so this clears both the gap and the ground for the items.
    Fill(dc, RECT{c.bar.left, c.bar.bottom, c.bar.right, chrome.top}, look::kFace);
    // Items in black on the face, the access keys underlined; the one held sunken.
    const std::vector<RECT> items = MenuItemRects(hwnd, menu, buttons, fonts, dpi);
    // This is the DC's own font. The title font later replaces the menu font, so this one is kept
    // to be put back at the end.
    HGDIOBJ oldFont = SelectObject(dc, fonts.get(Font{}, dpi));
    for (std::size_t i = 0; i < items.size(); ++i) {
        RECT item = items[i];
        if (static_cast<int>(i) == state.menuHeld) {
            Fill(dc, RECT{item.left, item.top, item.right, item.top + line}, look::kShadow);
            Fill(dc, RECT{item.left, item.top, item.left + line, item.bottom}, look::kShadow);
            Fill(dc, RECT{item.left, item.bottom - line, item.right, item.bottom},
                 look::kHighlight);
            Fill(dc, RECT{item.right - line, item.top, item.right, item.bottom}, look::kHighlight);
            // Only the copy moves, so the held item's text shifts right and down while its
            // neighbours stay in place.
            OffsetRect(&item, line, line);
        }
        look::Text(dc, menu[i], item, DT_CENTER | DT_VCENTER | DT_SINGLELINE, look::kText, true);
    }
    if (buttons.systemMenu && state.icon)
        DrawIconEx(dc, c.icon.left, c.icon.top, state.icon, c.icon.right - c.icon.left,
                   c.icon.bottom - c.icon.top, 0, nullptr, DI_NORMAL);
    if (buttons.closeBox) DrawCloseBox(dc, c.close, state.closeHeld, dpi);
    HFONT titleFont = fonts.get(Font{kDialogFace, kDialogPoints, 700}, dpi);
    SelectObject(dc, titleFont);
    const int passes = EmboldenPasses(dc, titleFont, dpi);
    // Each extra pass lands one pixel further right, so room for all of them is set aside. With
    // titleRight at 180 and one extra pass, the text rectangle ends at 179 first and at 180 last.
    const int room = c.titleRight - c.titleLeft - passes;
    if (room > 0) {
        const std::wstring shown = Fitted(dc, title, room);
        RECT text{c.titleLeft, c.bar.top, c.titleRight - passes, c.bar.bottom};
        for (int pass = 0; pass <= passes; ++pass, OffsetRect(&text, 1, 0))
            look::Text(dc, shown, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX,
                       look::Of(colours.text), true);
    }
    SelectObject(dc, oldFont);
    ReleaseDC(hwnd, dc);
}

bool OnCloseBox(HWND hwnd, POINT p, CaptionButtons buttons, UINT dpi) {
    const RECT outer = OuterRect(hwnd);
    const CaptionLayout c = LayOutCaption(outer.right - outer.left, dpi, buttons);
    const POINT at{p.x - outer.left, p.y - outer.top};
    return buttons.closeBox && PtInRect(&c.close, at);
}

LRESULT CaptionHitTest(HWND hwnd, LPARAM lp, CaptionButtons buttons, UINT dpi) {
    const RECT outer = OuterRect(hwnd);
    // The casts keep the sign, as screens left of or above the primary one have negative
    // coordinates: 0xFFF6 is -10, not 65526.
    const POINT p{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
    if (!PtInRect(&outer, p)) return HTNOWHERE;
    RECT client{};
    GetClientRect(hwnd, &client);
    MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    if (PtInRect(&client, p)) return HTCLIENT;
    const CaptionLayout c = LayOutCaption(outer.right - outer.left, dpi, buttons);
    const POINT at{p.x - outer.left, p.y - outer.top};
    if (buttons.menuBar && PtInRect(&c.menu, at)) return HTMENU;
    // With the client area and menu ruled out, a point level with the client or lower is on the
    // side or bottom frame. HTBORDER gives it no sizing. The frame above the bar falls through to
    // HTCAPTION and drags the window.
    if (p.y >= client.top) return HTBORDER;
    if (buttons.closeBox && PtInRect(&c.close, at)) return HTCLOSE;
    // The icon opens the menu, and so does the bar's end beside it.
    if (buttons.systemMenu && at.x < c.icon.right && at.y >= c.bar.top && at.y < c.bar.bottom)
        return HTSYSMENU;
    return HTCAPTION;
}

// Returns only after the menu has closed and a chosen command has been handled.
void OpenWindowMenu(HWND hwnd, UINT dpi) {
    HMENU menu = GetSystemMenu(hwnd, FALSE);
    if (!menu) return;
    // The states are set at each opening, whatever they were before: only moving and closing can
    // be chosen.
    for (UINT command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE})
        EnableMenuItem(menu, command, MF_BYCOMMAND | MF_GRAYED);
    for (UINT command : {SC_MOVE, SC_CLOSE})
        EnableMenuItem(menu, command, MF_BYCOMMAND | MF_ENABLED);
    SetMenuDefaultItem(menu, SC_CLOSE, FALSE);
    const RECT outer = OuterRect(hwnd);
    // Only the bar is read from this layout, and it depends on width and DPI alone, so the buttons
    // given here need not be the window's own.
    const CaptionLayout c =
        LayOutCaption(outer.right - outer.left, dpi, CaptionButtons{true, true});
    // TPM_RETURNCMD hands the choice back instead of posting it, with 0 for a dismissed menu. It
    // is then sent on as WM_SYSCOMMAND. Closing may destroy the window, so nothing after that call
    // uses hwnd.
    const UINT command = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_NONOTIFY,
                       outer.left + c.bar.left, outer.top + c.bar.bottom, 0, hwnd, nullptr));
    if (command) SendMessageW(hwnd, WM_SYSCOMMAND, command, 0);
}

}  // namespace host::win32
