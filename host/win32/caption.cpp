#include "host/win32/caption.h"

#include <algorithm>

#include "host/common/classic_metrics.h"
#include "host/win32/classic_look.h"

namespace host::win32 {

namespace {

// The narrowest run of ink across the middle row of `text` drawn in `font`: the width of its
// thinnest stem there.
int ThinnestStem(HDC dc, HFONT font, const std::wstring& text) {
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ oldFont = SelectObject(memory, font);
    const int n = static_cast<int>(text.size());
    RECT extent{0, 0, 0, 0};
    DrawTextW(memory, text.c_str(), n, &extent, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    const int w = std::max<LONG>(1, extent.right), h = std::max<LONG>(1, extent.bottom);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    int thinnest = 0;
    if (bitmap && bits) {
        HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
        SetBkColor(memory, RGB(255, 255, 255));
        ExtTextOutW(memory, 0, 0, ETO_OPAQUE, &extent, nullptr, 0, nullptr);
        look::Text(memory, text, extent, DT_SINGLELINE | DT_NOPREFIX, RGB(0, 0, 0), true);
        GdiFlush();
        const auto* quads = static_cast<const RGBQUAD*>(bits);
        const auto inked = [&](int x, int y) { return quads[y * w + x].rgbGreen < 128; };
        int top = -1, bottom = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (inked(x, y)) {
                    if (top < 0) top = y;
                    bottom = y;
                }
        if (top >= 0) {
            const int row = (top + bottom) / 2;
            for (int x = 0, run = 0; x <= w; ++x) {
                if (x < w && inked(x, row)) {
                    ++run;
                } else if (run > 0) {
                    thinnest = thinnest == 0 ? run : std::min(thinnest, run);
                    run = 0;
                }
            }
        }
        SelectObject(memory, oldBitmap);
        DeleteObject(bitmap);
    }
    SelectObject(memory, oldFont);
    DeleteDC(memory);
    return thinnest;
}

// The passes the title is drawn in beyond the first, each a pixel further right, so that no
// stem is under the classic bold caption's two pixels at 96 DPI (in proportion at others), on
// a stand-in face whose bold is hinted lighter at a small size.
int EmboldenPasses(HDC dc, HFONT font, const std::wstring& title, UINT dpi) {
    const int stem = ThinnestStem(dc, font, title);
    if (stem == 0) return 0;
    return std::max(0, classic::Scaled(2, static_cast<int>(dpi)) - stem);
}

}  // namespace

RECT CaptionChrome(UINT dpi) {
    const int frame = classic::Scaled(classic::kBorder, static_cast<int>(dpi));
    const int caption = classic::Scaled(classic::kCaptionBar, static_cast<int>(dpi)) +
                        classic::Scaled(classic::kCaptionGap, static_cast<int>(dpi));
    return RECT{frame, frame + caption, frame, frame};
}

void InsideCaption(RECT* r, UINT dpi) {
    const RECT chrome = CaptionChrome(dpi);
    r->left += chrome.left;
    r->top += chrome.top;
    r->right -= chrome.right;
    r->bottom -= chrome.bottom;
}

void PaintOwnCaption(HWND hwnd, const std::wstring& title, bool active, FontSet& fonts, UINT dpi) {
    HDC dc = GetWindowDC(hwnd);
    RECT r{};
    GetWindowRect(hwnd, &r);
    OffsetRect(&r, -r.left, -r.top);
    const int scale = static_cast<int>(dpi);
    const RECT chrome = CaptionChrome(dpi);
    const int line = classic::Scaled(classic::kEdgeLine, scale);
    look::Edge(dc, classic::kWindowEdge, &r, line);
    look::SingleLine(dc, &r, chrome.left - 2 * line, look::kFace);
    RECT bar{r.left, r.top, r.right, r.top + classic::Scaled(classic::kCaptionBar, scale)};
    const classic::CaptionColours& colours =
        active ? classic::kActiveCaption : classic::kInactiveCaption;
    const int span = std::max<LONG>(1, bar.right - bar.left - 1);
    for (LONG x = bar.left; x < bar.right; ++x) {
        SetBkColor(
            dc, look::Of(classic::CaptionColourAt(colours, static_cast<int>(x - bar.left), span)));
        const RECT column{x, bar.top, x + 1, bar.bottom};
        ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &column, nullptr, 0, nullptr);
    }
    const RECT below{bar.left, bar.bottom, bar.right, r.top + chrome.top - chrome.left};
    SetBkColor(dc, look::kFace);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &below, nullptr, 0, nullptr);
    HFONT font = fonts.get(Font{kDialogFace, kDialogPoints, 700}, dpi);
    HGDIOBJ oldFont = SelectObject(dc, font);
    RECT text = bar;
    text.left += classic::Scaled(classic::kTitleIndent, scale);
    const int passes = EmboldenPasses(dc, font, title, dpi);
    for (int pass = 0; pass <= passes; ++pass, OffsetRect(&text, 1, 0))
        look::Text(dc, title, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX,
                   look::Of(colours.text), true);
    SelectObject(dc, oldFont);
    ReleaseDC(hwnd, dc);
}

LRESULT CaptionHitTest(HWND hwnd, LPARAM lp) {
    RECT outer{};
    GetWindowRect(hwnd, &outer);
    // Signed, because screen coordinates are negative on a monitor left of or above the primary
    // one: -10 arrives as 65526.
    const POINT p{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
    if (!PtInRect(&outer, p)) return HTNOWHERE;
    RECT client{};
    GetClientRect(hwnd, &client);
    MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    if (PtInRect(&client, p)) return HTCLIENT;
    return p.y < client.top ? HTCAPTION : HTBORDER;
}

}  // namespace host::win32
