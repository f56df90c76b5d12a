#include "host/win32/windows/form_window.h"

#include <algorithm>

#include "host/win32/drawing/classic_look.h"
#include "host/win32/drawing/control_drawing.h"
#include "host/win32/drawing/dpi.h"
#include "host/win32/drawing/text.h"
#include "host/win32/windows/caption.h"

namespace host::win32 {

// Every length follows the DPI; the edges are rounded, not the sizes, so that controls that
// meet in the design still meet on the screen.
RECT FormWindow::controlRect(const Control& control) const {
    const ControlDesign& s = control.design;
    return RECT{TwipsToPixels(s.left, dpi()), TwipsToPixels(s.top, dpi()),
                TwipsToPixels(s.left + s.width, dpi()), TwipsToPixels(s.top + s.height, dpi())};
}

// Controls just made were made where they go, in a window not yet shown: they only take
// their fonts, and nothing is drawn again for it.
void FormWindow::layout(bool justMade) {
    geometry_.clientHeightPx = TwipsToPixels(geometry_.clientHeightTwips, dpi());
    setClientSize(TwipsToPixels(design_.clientWidth, dpi()), geometry_.clientHeightPx);
    for (auto& control : controls_) {
        if (!control->hwnd) continue;
        if (!justMade) {
            const RECT r = controlRect(*control);
            RECT now{};
            GetWindowRect(control->hwnd, &now);
            MapWindowPoints(HWND_DESKTOP, containerHandle(control->parent),
                            reinterpret_cast<POINT*>(&now), 2);
            if (!EqualRect(&now, &r))
                SetWindowPos(control->hwnd, nullptr, r.left, r.top, r.right - r.left,
                             r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        SendMessageW(control->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(controlFont(*control)),
                     !justMade);
    }
    InvalidateRect(hwnd_, nullptr, TRUE);
}

// A label's lines that are meant to fit it must not wrap: its font is narrowed until they fit.
HFONT FormWindow::controlFont(const Control& control) {
    const ControlDesign& design = control.design;
    if (design.kind != ControlKind::Label) return fonts_.get(design.font, dpi());
    RECT client{};
    GetClientRect(control.hwnd, &client);
    return fonts_.fitted(design.font, dpi(), client.right, DisplayText(design.caption));
}

void FormWindow::setClientSize(int width, int height) {
    RECT outer{0, 0, width, height};
    AdjustForDpi(&outer, geometry_.style, false, geometry_.exStyle, dpi());
    const RECT chrome = CaptionChrome(dpi(), caption_.buttons);
    outer.right += chrome.left + chrome.right;
    outer.bottom += chrome.top + chrome.bottom;
    const UINT flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    SetWindowPos(hwnd_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top, flags);
    // A menu bar that wraps, or a frame the estimate got wrong: measure and correct once.
    RECT client{};
    GetClientRect(hwnd_, &client);
    const int dw = width - client.right, dh = height - client.bottom;
    if (dw != 0 || dh != 0) {
        SetWindowPos(hwnd_, nullptr, 0, 0, outer.right - outer.left + dw,
                     outer.bottom - outer.top + dh, flags);
    }
}

void FormWindow::setHeight(double twips) {
    // The outer height as Windows measures it: what caption, border and menu bar take now is
    // read off the window, and the client area gets the rest.
    RECT outer{}, client{};
    GetWindowRect(hwnd_, &outer);
    GetClientRect(hwnd_, &client);
    const int chromePx = (outer.bottom - outer.top) - client.bottom;
    geometry_.clientHeightPx = std::max(0, TwipsToPixels(twips, dpi()) - chromePx);
    geometry_.clientHeightTwips = PixelsToTwips(geometry_.clientHeightPx, dpi());
    setClientSize(client.right, geometry_.clientHeightPx);
}

RECT FormWindow::outerRect() const {
    RECT r{};
    GetWindowRect(hwnd_, &r);
    return r;
}

void FormWindow::moveTo(int x, int y) {
    SetWindowPos(hwnd_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::setLeft(double twips) {
    moveTo(TwipsToPixels(twips, dpi()), outerRect().top);
}

void FormWindow::setTop(double twips) {
    moveTo(outerRect().left, TwipsToPixels(twips, dpi()));
}

double FormWindow::left() const {
    return PixelsToTwips(outerRect().left, dpi());
}

double FormWindow::top() const {
    return PixelsToTwips(outerRect().top, dpi());
}

double FormWindow::width() const {
    const RECT r = outerRect();
    return PixelsToTwips(r.right - r.left, dpi());
}

double FormWindow::height() const {
    const RECT r = outerRect();
    return PixelsToTwips(r.bottom - r.top, dpi());
}

HWND FormWindow::containerHandle(const Control* container) const {
    return container ? container->hwnd : hwnd_;
}

FormWindow::Control* FormWindow::find(const std::string& name) const {
    auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

FormWindow::Control& FormWindow::at(int row, NameKind wanted) const {
    RowFor(wanted, design_, row);
    return *controls_[static_cast<std::size_t>(row)];
}

FormWindow::Control* FormWindow::findByHandle(HWND hwnd) const {
    if (!hwnd) return nullptr;
    for (auto& control : controls_)
        if (control->hwnd == hwnd) return control.get();
    return nullptr;
}

HWND FormWindow::controlHandle(const std::string& control) const {
    Control* c = find(control);
    return c ? c->hwnd : nullptr;
}

// Shown whole. A layered window stays off the screen until its attributes are set, while it
// and its controls are painted as any shown window is; and the form's first paint draws every
// control into its own back buffer too, so that the controls, each painting itself after it,
// put no new pixel on the screen. Without this they would come up one by one over the form.
// Once that first picture is on the screen the window is layered no more: a layered window is
// one that a window manager under Wine does not frame and that Windows composes apart.
void FormWindow::show() {
    presence_.shownByProgram = true;
    presence_.appearing = !IsWindowVisible(hwnd_);
    // Above every window that is not topmost, for as long as it is shown.
    if (design_.keptInSight)
        SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (presence_.appearing) setLayered(true);
    ShowWindow(hwnd_, SW_SHOW);
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (GetWindowLongPtrW(hwnd_, GWL_EXSTYLE) & WS_EX_LAYERED) {
        SetLayeredWindowAttributes(hwnd_, 0, 255, LWA_ALPHA);
        // Wine draws the window anew once its attributes are set: the form first again.
        presence_.appearing = true;
        RedrawWindow(hwnd_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        setLayered(false);
        RedrawWindow(hwnd_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

void FormWindow::setLayered(bool layered) {
    const LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_EXSTYLE);
    const LONG_PTR wanted = layered ? style | WS_EX_LAYERED : style & ~WS_EX_LAYERED;
    if (wanted != style) SetWindowLongPtrW(hwnd_, GWL_EXSTYLE, wanted);
}

void FormWindow::hide() {
    presence_.shownByProgram = false;
    ShowWindow(hwnd_, SW_HIDE);
    if (design_.keptInSight)
        SetWindowPos(hwnd_, HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    setLayered(false);
}

void FormWindow::setCaption(const std::string& caption) {
    design_.caption = caption;
    SetWindowTextW(hwnd_, Widen(caption).c_str());
}

void FormWindow::setControlCaption(int row, const std::string& caption) {
    Control* c = &at(row);
    c->design.caption = caption;
    if (c->design.kind == ControlKind::Frame) {
        InvalidateRect(c->hwnd, nullptr, FALSE);
    } else if (c->design.kind == ControlKind::Label) {
        SendMessageW(c->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(controlFont(*c)), FALSE);
        SetWindowTextW(c->hwnd, DisplayText(caption).c_str());
    } else if (c->hwnd && c->design.kind != ControlKind::PictureBox) {
        SetWindowTextW(c->hwnd, ControlText(caption, c->design.accessKey).c_str());
    }
}

void FormWindow::setEnabled(int row, bool enabled) {
    if (Control& c = at(row); c.hwnd) EnableWindow(c.hwnd, enabled);
}

void FormWindow::setControlVisible(int row, bool visible) {
    Control* c = &at(row);
    c->visible = visible;
    if (c->hwnd) {
        ShowWindow(c->hwnd, visible ? SW_SHOWNA : SW_HIDE);
    } else if (c->design.kind == ControlKind::Image) {
        const RECT r = controlRect(*c);
        InvalidateRect(containerHandle(c->parent), &r, FALSE);
    }
}

bool FormWindow::isSelected(int row) const {
    Control* c = &at(row, NameKind::OptionButton);
    return c->hwnd && SendMessageW(c->hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

double FormWindow::controlWidth(int row) const {
    const RECT r = controlRect(at(row));
    return PixelsToTwips(r.right - r.left, dpi());
}

double FormWindow::controlHeight(int row) const {
    const RECT r = controlRect(at(row));
    return PixelsToTwips(r.bottom - r.top, dpi());
}

void FormWindow::restartTimer(Control& timer) {
    const auto id = static_cast<UINT_PTR>(timer.id);
    if (timer.enabled && timer.interval > 0)
        SetTimer(hwnd_, id, static_cast<UINT>(timer.interval), nullptr);
    else
        KillTimer(hwnd_, id);
}

void FormWindow::setTimerInterval(int row, int milliseconds) {
    Control* timer = &at(row, NameKind::Timer);
    timer->interval = std::max(0, milliseconds);
    restartTimer(*timer);
}

void FormWindow::setTimerEnabled(int row, bool enabled) {
    Control* timer = &at(row, NameKind::Timer);
    if (timer->enabled == enabled) return;
    timer->enabled = enabled;
    restartTimer(*timer);
}

}  // namespace host::win32
