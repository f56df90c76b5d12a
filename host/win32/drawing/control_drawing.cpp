#include "host/win32/drawing/control_drawing.h"

#include <algorithm>

#include "host/win32/drawing/classic_look.h"
#include "host/win32/drawing/text.h"

namespace host::win32 {
namespace {

// What an owner-drawn button shows, read off its drawing request.
struct ButtonFace {
    HDC dc = nullptr;
    RECT item{};  // the whole button
    std::wstring text;
    COLORREF fore = 0;
    bool focused = false, pressed = false, enabled = true;
    int scale = 1;  // device pixels per pixel at 96 DPI, at least one
};

// The caption's own rectangle within `box`, centred vertically and, where asked, across.
RECT PlaceCaption(const ButtonFace& face, const RECT& box, UINT align) {
    RECT measured = box;
    DrawTextW(face.dc, face.text.c_str(), static_cast<int>(face.text.size()), &measured,
              align | DT_WORDBREAK | DT_CALCRECT);
    const LONG h = measured.bottom - measured.top, w = measured.right - measured.left;
    RECT placed = box;
    placed.top = box.top + std::max<LONG>(0, (box.bottom - box.top - h) / 2);
    placed.bottom = placed.top + h;
    if (align & DT_CENTER)
        placed.left = box.left + std::max<LONG>(0, (box.right - box.left - w) / 2);
    placed.right = std::min(box.right, placed.left + w);
    return placed;
}

// A two-ring raised bevel, a black outline and a dotted rectangle while focused, a flat pressed
// state with the caption moved down and right.
void DrawCommandButton(const ButtonFace& face) {
    HDC dc = face.dc;
    RECT r = face.item;
    if (face.pressed) {
        look::Edge(dc, classic::kPressedButtonEdge, &r, 1);  // its outer ring is the outline
    } else {
        if (face.focused) look::SingleLine(dc, &r, 1, look::kDarkShadow);
        look::Edge(dc, classic::kButtonEdge, &r, 1);
    }
    RECT caption = PlaceCaption(face, r, DT_CENTER);
    if (face.pressed) OffsetRect(&caption, 1, 1);
    look::Text(dc, face.text, caption, DT_CENTER | DT_WORDBREAK, face.fore, face.enabled);
    if (face.focused) {
        RECT dots = face.item;
        InflateRect(&dots, -4 * face.scale, -4 * face.scale);
        look::FocusRect(dc, dots, face.scale);
    }
}

// A round well beside the caption, dotted around the caption while focused.
void DrawOptionButton(const ButtonFace& face, bool checked) {
    HDC dc = face.dc;
    const RECT& r = face.item;
    const int d = 12 * face.scale;
    const int top = r.top + (r.bottom - r.top - d) / 2;
    look::OptionCircle(dc, r.left, top, d, checked);
    RECT box = r;
    box.left += d + 4 * face.scale;
    RECT caption = PlaceCaption(face, box, DT_LEFT);
    look::Text(dc, face.text, caption, DT_LEFT | DT_WORDBREAK, face.fore, face.enabled);
    if (face.focused) {
        InflateRect(&caption, face.scale, face.scale);
        look::FocusRect(dc, caption, face.scale);
    }
}

// `draw` on the whole of the window's non-client area, its origin the window's corner.
template <class Draw>
void OnWindowEdge(HWND hwnd, Draw draw) {
    HDC dc = GetWindowDC(hwnd);
    RECT r{};
    GetWindowRect(hwnd, &r);
    OffsetRect(&r, -r.left, -r.top);
    draw(dc, &r);
    ReleaseDC(hwnd, dc);
}

}  // namespace

void DrawButton(const DRAWITEMSTRUCT& item, const ControlDesign& design, HBRUSH back, bool checked,
                HFONT font, UINT dpi) {
    ButtonFace face;
    face.dc = item.hDC;
    face.item = item.rcItem;
    face.focused = item.itemState & ODS_FOCUS;
    face.pressed = item.itemState & ODS_SELECTED;
    face.enabled = !(item.itemState & ODS_DISABLED);
    face.scale = std::max(1, MulDiv(1, static_cast<int>(dpi), 96));
    face.fore = design.fore ? Ref(*design.fore) : look::kText;
    HGDIOBJ oldFont = SelectObject(face.dc, font);
    const int length = GetWindowTextLengthW(item.hwndItem);
    face.text.assign(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(item.hwndItem, face.text.data(), length + 1);
    face.text.resize(static_cast<std::size_t>(length));
    FillRect(face.dc, &item.rcItem, back ? back : look::FaceBrush());
    if (design.kind == ControlKind::CommandButton)
        DrawCommandButton(face);
    else
        DrawOptionButton(face, checked);
    SelectObject(face.dc, oldFont);
}

HBRUSH ColourControl(HDC dc, const ControlDesign& design, HBRUSH back) {
    SetTextColor(dc, design.fore ? Ref(*design.fore) : look::kText);
    if (design.back) {
        SetBkColor(dc, Ref(*design.back));
        return back;
    }
    SetBkColor(dc, look::kFace);
    return look::FaceBrush();
}

// As Windows draws a group box: an etched line whose top runs through the middle of the
// caption. It is drawn here rather than by a group-box control so that the frame can be the
// real parent of what it holds.
void PaintFrame(HDC dc, const RECT& area, const ControlDesign& frame, bool enabled, HFONT font,
                UINT dpi) {
    HGDIOBJ oldFont = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    RECT edge = area;
    edge.top += metrics.tmHeight / 2;
    look::Edge(dc, classic::kGroupEdge, &edge, 1);
    const std::wstring text = DisplayText(frame.caption);
    if (!text.empty()) {
        SetTextColor(dc, frame.fore && enabled ? Ref(*frame.fore)
                         : enabled             ? look::kText
                                               : look::kShadow);
        SetBkColor(dc, frame.back ? Ref(*frame.back) : look::kFace);
        SetBkMode(dc, OPAQUE);
        const int inset = MulDiv(8, static_cast<int>(dpi), 96);
        RECT caption{area.left + inset, area.top, area.right - inset, area.top + metrics.tmHeight};
        const UINT flags = DT_SINGLELINE | DT_LEFT | DT_TOP | (frame.accessKey ? 0 : DT_NOPREFIX);
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &caption, flags | DT_CALCRECT);
        caption.right = std::min(caption.right, area.right - inset);
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &caption, flags);
    }
    SelectObject(dc, oldFont);
}

// In the classic colours, over the client edge Windows keeps.
void PaintSunkenEdge(HWND hwnd) {
    OnWindowEdge(hwnd, [](HDC dc, RECT* r) { look::Edge(dc, classic::kSunkenEdge, r, 1); });
}

}  // namespace host::win32
