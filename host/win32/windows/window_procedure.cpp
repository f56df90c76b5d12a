// The window procedure of a form: the messages of every native window of the form, the
// form's own, its containers' and the system controls it answers for, each dispatched by the
// switch of its kind of window to the one place that handles it; what none handles goes on to
// the window's own class or the system's.

#include <cwctype>
#include <optional>

#include "host/win32/drawing/control_drawing.h"
#include "host/win32/drawing/text.h"
#include "host/win32/windows/caption.h"
#include "host/win32/windows/form_window.h"

namespace host::win32 {
namespace {

constexpr UINT kBringBack = WM_APP + 1;  // posted to a shown window that someone else hid

}  // namespace

LRESULT CALLBACK FormWindow::WindowProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lp);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* surface = reinterpret_cast<Surface*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!surface || !surface->form || surface->form->presence_.destroying)
        return DefWindowProcW(hwnd, message, wp, lp);
    const Target target{surface->control ? Role::Container : Role::Form, surface->control, hwnd};
    return surface->form->handle(target, message, wp, lp);
}

// What the system's classes would otherwise do in their own look: an option button keeps its
// state here and behaves as a radio button towards keyboard navigation; a label's single-line
// border is black, as the classic scheme drew window frames.
// It stands before the class's own procedure, which it keeps in the control's record.
LRESULT CALLBACK FormWindow::ControlProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    auto* control = reinterpret_cast<Control*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    return control->surface.form->handle(Target{Role::Subclassed, control, hwnd}, message, wp, lp);
}

LRESULT FormWindow::pass(const Target& target, UINT message, WPARAM wp, LPARAM lp) {
    return target.role == Role::Subclassed
               ? CallWindowProcW(target.control->systemProc, target.hwnd, message, wp, lp)
               : DefWindowProcW(target.hwnd, message, wp, lp);
}

// Each kind of window has its switch: the form's own messages, then what the form shares with
// its containers (their surfaces), then what every window of the form shares. A message that
// none of them takes goes on as the window's class or the system would have it.
LRESULT FormWindow::handle(const Target& target, UINT message, WPARAM wp, LPARAM lp) {
    std::optional<LRESULT> answer;
    switch (target.role) {
        case Role::Form:
            answer = formMessage(target, message, wp, lp);
            break;
        case Role::Container:
            answer = surfaceMessage(target, message, wp, lp);
            break;
        case Role::Subclassed:
            answer = controlMessage(target, message, wp, lp);
            break;
    }
    return answer ? *answer : pass(target, message, wp, lp);
}

// The top-level window: its frame and caption, which it draws itself (the system places the
// menu bar within), and its life: timers, close requests, being hidden by others, screens and
// DPI.
std::optional<LRESULT> FormWindow::formMessage(const Target& target, UINT message, WPARAM wp,
                                               LPARAM lp) {
    const HWND hwnd = target.hwnd;
    switch (message) {
        case WM_NCACTIVATE:
            return onNonClientActivate(hwnd, wp, lp);
        case WM_NCCALCSIZE:
            InsideCaption(reinterpret_cast<RECT*>(lp), dpi(),
                          caption_.buttons);  // NCCALCSIZE_PARAMS' first
            return 0;
        case WM_NCHITTEST:
            return CaptionHitTest(hwnd, lp, caption_.buttons, dpi());
        case WM_NCLBUTTONDOWN:
            return onNonClientButtonDown(hwnd, wp, lp);
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
            if (caption_.pressed == kNothing) return std::nullopt;
            trackPress(message == WM_LBUTTONUP, lp);
            return 0;
        case WM_CAPTURECHANGED:
            if (caption_.pressed == kNothing) return std::nullopt;
            caption_.release();
            paintCaption();
            return 0;
        case WM_SYSCOMMAND:
            if ((wp & 0xFFF0) != SC_KEYMENU || !onKeyMenu(hwnd, lp)) return std::nullopt;
            return 0;
        case WM_SETTEXT: {
            const LRESULT result = DefWindowProcW(hwnd, message, wp, lp);
            paintCaption();
            return result;
        }
        case WM_EXITMENULOOP:
            RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
            return 0;
        case WM_ACTIVATE:
            onActivate(hwnd, wp);
            return 0;

        case WM_TIMER:
            onTimer(wp);
            return 0;
        case WM_CLOSE:
            events_.onCloseRequest();
            return 0;
        case WM_WINDOWPOSCHANGED:
            onPositionChanged(hwnd, *reinterpret_cast<const WINDOWPOS*>(lp));
            return std::nullopt;
        case WM_DISPLAYCHANGE:
            onDisplayChange(hwnd);
            return std::nullopt;
        case kBringBack:
            bringBack(hwnd);
            return 0;
        case WM_DPICHANGED:
            onDpiChanged(hwnd, wp, lp);
            return 0;
        default:
            return surfaceMessage(target, message, wp, lp);
    }
}

// The form and its containers: surfaces that paint themselves whole, off screen first, and
// hear their controls' commands.
std::optional<LRESULT> FormWindow::surfaceMessage(const Target& target, UINT message, WPARAM wp,
                                                  LPARAM lp) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // the paint covers every pixel
        case WM_PAINT:
            paintBuffered(target.control, target.hwnd);
            return 0;
        case WM_PRINTCLIENT: {
            RECT client{};
            GetClientRect(target.hwnd, &client);
            paintSurface(target.control, reinterpret_cast<HDC>(wp), client);
            return 0;
        }
        case WM_DRAWITEM:
            onDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
            return TRUE;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return onControlColour(target, message, wp, lp);
        case WM_COMMAND:
            onCommand(wp, lp);
            return 0;
        default:
            return sharedMessage(target, message, wp, lp);
    }
}

// A system control the form answers for: the option buttons' state, which they keep here.
std::optional<LRESULT> FormWindow::controlMessage(const Target& target, UINT message, WPARAM wp,
                                                  LPARAM lp) {
    switch (message) {
        case BM_GETCHECK:
            return target.control->checked ? BST_CHECKED : BST_UNCHECKED;
        case BM_SETCHECK:
            if (target.control->checked != (wp == BST_CHECKED)) {
                target.control->checked = wp == BST_CHECKED;
                InvalidateRect(target.hwnd, nullptr, FALSE);
            }
            return 0;
        case WM_GETDLGCODE:
            return pass(target, message, wp, lp) | DLGC_RADIOBUTTON;
        default:
            return sharedMessage(target, message, wp, lp);
    }
}

// Every window of the form: the edges it draws over the system's, and focus.
std::optional<LRESULT> FormWindow::sharedMessage(const Target& target, UINT message, WPARAM wp,
                                                 LPARAM lp) {
    switch (message) {
        case WM_NCPAINT:
            return onNonClientPaint(target, wp, lp);
        case WM_SETFOCUS:
            return onSetFocus(target, wp, lp);
        case WM_LBUTTONDOWN:
            onMouseDown(target);
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// Each window draws over the edges the system keeps for it: the own caption, a picture box's
// sunken edge and a bordered label's; the menu bar is drawn again after the system's frame.
LRESULT FormWindow::onNonClientPaint(const Target& target, WPARAM wp, LPARAM lp) {
    switch (target.role) {
        case Role::Form:
            paintCaption();
            return 0;
        case Role::Container:
            if (target.control->design.border != Border::Sunken) break;
            PaintSunkenEdge(target.hwnd);
            return 0;
        case Role::Subclassed:
            if (target.control->design.kind != ControlKind::Label) break;
            PaintSunkenEdge(target.hwnd);
            return 0;
    }
    return pass(target, WM_NCPAINT, wp, lp);
}

// The caption shows whether the form is active; the system's frame is never drawn.
LRESULT FormWindow::onNonClientActivate(HWND, WPARAM wp, LPARAM) {
    caption_.active = wp != FALSE;
    paintCaption();
    return TRUE;
}

void FormWindow::paintCaption() {
    PaintOwnCaption(hwnd_, Widen(design_.caption), caption_.menuTexts, caption_.buttons,
                    caption_.shown(smallIcon_), fonts_, dpi());
}

// The icon opens the window menu; the close box and the menu's items are pressed until the
// button is released on them or off them; the rest goes as the system has it: the caption
// moves the window.
LRESULT FormWindow::onNonClientButtonDown(HWND hwnd, WPARAM wp, LPARAM lp) {
    POINT p{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
    switch (wp) {
        case HTSYSMENU:
            if (caption_.buttons.systemMenu) OpenWindowMenu(hwnd, dpi());
            return 0;
        case HTCLOSE:
            caption_.pressed = caption_.buttons.closeBox ? kCloseBox : kNothing;
            break;
        case HTMENU:
            caption_.pressed =
                MenuItemAt(hwnd, p, caption_.menuTexts, caption_.buttons, fonts_, dpi());
            break;
        default:
            return DefWindowProcW(hwnd, WM_NCLBUTTONDOWN, wp, lp);
    }
    if (caption_.pressed != kNothing) {
        caption_.pressedShown = true;
        SetCapture(hwnd);
        paintCaption();
    }
    return 0;
}

// While the close box or a menu item is pressed: a move of the pointer shows it pressed while
// the pointer is on it; its release there closes the window or gives the item's command.
void FormWindow::trackPress(bool released, LPARAM lp) {
    POINT p{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
    ClientToScreen(hwnd_, &p);
    const int pressed = caption_.pressed;
    const bool on = pressed == kCloseBox ? OnCloseBox(hwnd_, p, caption_.buttons, dpi())
                                         : MenuItemAt(hwnd_, p, caption_.menuTexts,
                                                      caption_.buttons, fonts_, dpi()) == pressed;
    if (!released) {
        if (on != caption_.pressedShown) {
            caption_.pressedShown = on;
            paintCaption();
        }
        return;
    }
    caption_.release();
    ReleaseCapture();
    paintCaption();
    if (!on) return;
    if (pressed == kCloseBox)
        SendMessageW(hwnd_, WM_SYSCOMMAND, SC_CLOSE, 0);
    else
        PostMessageW(hwnd_, WM_COMMAND, MAKEWPARAM(kFirstMenuId + pressed, 0), 0);
}

// Alt with a key no control takes: Space opens the window menu, an item's access key gives
// its command. True when the key was the form's; a form with a menu bar or a window menu
// takes every such key, so that the system opens no menu of its own where it would draw one.
bool FormWindow::onKeyMenu(HWND hwnd, LPARAM key) {
    if (!caption_.buttons.systemMenu && !caption_.buttons.menuBar) return false;
    if (key == ' ') {
        if (caption_.buttons.systemMenu) OpenWindowMenu(hwnd, dpi());
        return true;
    }
    const wint_t wanted = std::towlower(static_cast<wint_t>(key));
    for (std::size_t i = 0; i < caption_.menuTexts.size(); ++i) {
        const std::wstring& text = caption_.menuTexts[i];
        const std::size_t mark = text.find(L'&');
        if (mark == std::wstring::npos || mark + 1 >= text.size()) continue;
        const wint_t letter = std::towlower(static_cast<wint_t>(text[mark + 1]));
        if (key != 0 && letter == wanted) {
            PostMessageW(hwnd, WM_COMMAND, MAKEWPARAM(kFirstMenuId + i, 0), 0);
            return true;
        }
    }
    return true;
}

void FormWindow::onCommand(WPARAM wp, LPARAM lp) {
    const int id = LOWORD(wp);
    if (lp == 0) {
        if (id >= kFirstMenuId && id < kFirstMenuId + static_cast<int>(design_.menu.size())) {
            events_.onClick(design_.menu[static_cast<std::size_t>(id - kFirstMenuId)].name);
        } else if (id == IDOK) {
            // Enter: the button that has the focus is pressed, as no button is the default.
            Control* focused = findByHandle(GetFocus());
            if (focused && focused->design.kind == ControlKind::CommandButton &&
                IsWindowEnabled(focused->hwnd))
                events_.onClick(focused->design.name);
        }
        return;
    }
    const WORD code = HIWORD(wp);
    Control* control = findByHandle(reinterpret_cast<HWND>(lp));
    if (!control) return;
    // A drawn button reports the second click of a double click apart; it is a press too.
    if (code != BN_CLICKED &&
        !(code == BN_DOUBLECLICKED && control->design.kind == ControlKind::CommandButton))
        return;
    if (control->design.kind == ControlKind::CommandButton)
        events_.onClick(control->design.name);
    else if (control->design.kind == ControlKind::OptionButton)
        select(*control);
}

LRESULT FormWindow::onControlColour(const Target& target, UINT message, WPARAM wp, LPARAM lp) {
    Control* c = findByHandle(reinterpret_cast<HWND>(lp));
    if (!c) return pass(target, message, wp, lp);
    return reinterpret_cast<LRESULT>(ColourControl(reinterpret_cast<HDC>(wp), c->design, c->back));
}

void FormWindow::onDrawItem(const DRAWITEMSTRUCT& item) {
    Control* c = findByHandle(item.hwndItem);
    if (!c) return;
    DrawButton(item, c->design, c->back, c->checked, controlFont(*c), dpi());
}

// Another program can hide a window, or minimise one that has no button for it; a window the
// program shows comes back, once the change is done, so that a run never waits on a window
// nobody sees.
void FormWindow::onPositionChanged(HWND hwnd, const WINDOWPOS& position) {
    if (presence_.shownByProgram && ((position.flags & SWP_HIDEWINDOW) || IsIconic(hwnd)))
        PostMessageW(hwnd, kBringBack, 0, 0);
}

void FormWindow::bringBack(HWND hwnd) {
    if (presence_.shownByProgram && (IsIconic(hwnd) || !IsWindowVisible(hwnd))) {
        ShowWindow(hwnd, IsIconic(hwnd) ? SW_RESTORE : SW_SHOW);
        SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
}

// The screen changed size: a shown window that no longer shares a pixel with it is centred on
// it by its outer size, as at its presentation; one still in sight stays.
void FormWindow::onDisplayChange(HWND hwnd) {
    if (!presence_.shownByProgram) return;
    RECT outer{};
    GetWindowRect(hwnd, &outer);
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    RECT common{};
    if (IntersectRect(&common, &outer, &screen)) return;
    const int w = outer.right - outer.left, h = outer.bottom - outer.top;
    SetWindowPos(hwnd, nullptr, (screen.right - w) / 2, (screen.bottom - h) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::onTimer(WPARAM id) {
    for (auto& control : controls_) {
        if (control->design.kind == ControlKind::Timer && static_cast<WPARAM>(control->id) == id &&
            control->enabled && control->interval > 0) {
            events_.onTick(control->design.name);
            return;
        }
    }
}

void FormWindow::onDpiChanged(HWND hwnd, WPARAM wp, LPARAM lp) {
    geometry_.dpi = HIWORD(wp);
    layout();
    setIcons();
    const auto* suggested = reinterpret_cast<const RECT*>(lp);
    SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace host::win32
