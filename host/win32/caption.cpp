#include "host/win32/caption.h"

#include <algorithm>

#include "host/common/classic_metrics.h"
#include "host/win32/classic_look.h"

namespace host::win32 {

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
    HGDIOBJ oldFont = SelectObject(dc, fonts.get(Font{kDialogFace, kDialogPoints, 700}, dpi));
    RECT text = bar;
    text.left += classic::Scaled(classic::kTitleIndent, scale);
    look::Text(dc, title, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX,
               look::Of(colours.text), true);
    SelectObject(dc, oldFont);
    ReleaseDC(hwnd, dc);
}

LRESULT CaptionHitTest(HWND hwnd, LPARAM lp) {
    RECT outer{};
    GetWindowRect(hwnd, &outer);
    const POINT p{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
    if (!PtInRect(&outer, p)) return HTNOWHERE;
    RECT client{};
    GetClientRect(hwnd, &client);
    MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    if (PtInRect(&client, p)) return HTCLIENT;
    return p.y < client.top ? HTCAPTION : HTBORDER;
}

}  // namespace host::win32
