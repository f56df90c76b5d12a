// The window procedure of a form: the messages of every native window of the form, the
// form's own, its containers' and the system controls it answers for, are dispatched in one
// switch, each to the one place that handles it; what none handles goes on to the window's
// own class or the system's.

#include "host/win32/caption.h"
#include "host/win32/control_drawing.h"
#include "host/win32/form_window.h"
#include "host/win32/text.h"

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
    if (!surface || !surface->form || surface->form->destroying_)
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

// A message that the window's role does not take breaks out of the switch and goes on as the
// window's class or the system would have it.
LRESULT FormWindow::handle(const Target& target, UINT message, WPARAM wp, LPARAM lp) {
    const HWND hwnd = target.hwnd;
    const bool form = target.role == Role::Form;
    const bool ownCaption = form && ownCaption_;
    const bool subclassed = target.role == Role::Subclassed;
    const bool surface = !subclassed;  // the form's or a container's
    switch (message) {
        // Painting: the surfaces paint themselves whole, off screen first.
        case WM_ERASEBKGND:
            if (!surface) break;
            return 1;  // the paint covers every pixel
        case WM_PAINT:
            if (!surface) break;
            paintBuffered(target.control, hwnd);
            return 0;
        case WM_PRINTCLIENT: {
            if (!surface) break;
            RECT client{};
            GetClientRect(hwnd, &client);
            paintSurface(target.control, reinterpret_cast<HDC>(wp), client);
            return 0;
        }
        case WM_DRAWITEM:
            if (!surface) break;
            onDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
            return TRUE;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            if (!surface) break;
            return onControlColour(target, message, wp, lp);
        case WM_NCPAINT:
            return onNonClientPaint(target, wp, lp);
        case WM_NCACTIVATE:
            if (!form) break;
            return onNonClientActivate(hwnd, wp, lp);

        // The frame of a form that draws its own caption.
        case WM_NCCALCSIZE:
            if (!ownCaption) break;
            InsideCaption(reinterpret_cast<RECT*>(lp), dpi_);  // the first of NCCALCSIZE_PARAMS
            return 0;
        case WM_NCHITTEST:
            if (!ownCaption) break;
            return CaptionHitTest(hwnd, lp);
        case WM_SETTEXT: {
            if (!ownCaption) break;
            const LRESULT result = DefWindowProcW(hwnd, message, wp, lp);
            paintCaption();
            return result;
        }
        case WM_EXITMENULOOP:
            if (!form) break;
            RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
            return 0;

        // Commands, and the option buttons' state, which they keep here.
        case WM_COMMAND:
            if (!surface) break;
            onCommand(wp, lp);
            return 0;
        case BM_GETCHECK:
            if (!subclassed) break;
            return target.control->checked ? BST_CHECKED : BST_UNCHECKED;
        case BM_SETCHECK:
            if (!subclassed) break;
            if (target.control->checked != (wp == BST_CHECKED)) {
                target.control->checked = wp == BST_CHECKED;
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        case WM_GETDLGCODE:
            if (!subclassed) break;
            return pass(target, message, wp, lp) | DLGC_RADIOBUTTON;

        // Focus.
        case WM_SETFOCUS:
            return onSetFocus(target, wp, lp);
        case WM_ACTIVATE:
            if (!form) break;
            onActivate(hwnd, wp);
            return 0;
        case WM_LBUTTONDOWN:
            onMouseDown(target);
            break;

        // The form's life: timers, close requests, being hidden by others, screens and DPI.
        case WM_TIMER:
            if (!form) break;
            onTimer(wp);
            return 0;
        case WM_CLOSE:
            if (!form) break;
            events_.onCloseRequest();
            return 0;
        case WM_WINDOWPOSCHANGED:
            if (!form) break;
            onPositionChanged(hwnd, *reinterpret_cast<const WINDOWPOS*>(lp));
            break;
        case WM_DISPLAYCHANGE:
            if (!form) break;
            onDisplayChange(hwnd);
            break;
        case kBringBack:
            if (!form) break;
            bringBack(hwnd);
            return 0;
        case WM_DPICHANGED:
            if (!form) break;
            onDpiChanged(hwnd, wp, lp);
            return 0;
        default:
            break;
    }
    return pass(target, message, wp, lp);
}

// Each window draws over the edges the system keeps for it: the own caption, a picture box's
// sunken edge and a bordered label's; the menu bar is drawn again after the system's frame.
LRESULT FormWindow::onNonClientPaint(const Target& target, WPARAM wp, LPARAM lp) {
    switch (target.role) {
        case Role::Form: {
            if (ownCaption_) {
                paintCaption();
                return 0;
            }
            const LRESULT result = pass(target, WM_NCPAINT, wp, lp);
            paintMenuBar();
            return result;
        }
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

// The caption or menu bar shows whether the form is active.
LRESULT FormWindow::onNonClientActivate(HWND hwnd, WPARAM wp, LPARAM lp) {
    if (ownCaption_) {
        active_ = wp != FALSE;
        paintCaption();
        return TRUE;
    }
    const LRESULT result = DefWindowProcW(hwnd, WM_NCACTIVATE, wp, lp);
    paintMenuBar();
    return result;
}

void FormWindow::paintCaption() {
    PaintOwnCaption(hwnd_, Widen(design_.caption), active_, fonts_, dpi_);
}

void FormWindow::paintMenuBar() {
    PaintMenuBar(hwnd_, design_.menu, fonts_, dpi_);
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
    DrawButton(item, c->design, c->back, c->checked, controlFont(*c), dpi_);
}

// Another program can hide a window, or minimise one that has no button for it; a window the
// program shows comes back, once the change is done, so that a run never waits on a window
// nobody sees.
void FormWindow::onPositionChanged(HWND hwnd, const WINDOWPOS& position) {
    if (shownByProgram_ && ((position.flags & SWP_HIDEWINDOW) || IsIconic(hwnd)))
        PostMessageW(hwnd, kBringBack, 0, 0);
}

void FormWindow::bringBack(HWND hwnd) {
    if (shownByProgram_ && (IsIconic(hwnd) || !IsWindowVisible(hwnd))) {
        ShowWindow(hwnd, IsIconic(hwnd) ? SW_RESTORE : SW_SHOW);
        SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
}

// The screen changed size: a shown window that no longer shares a pixel with it is centred on
// it by its outer size, as at its presentation; one still in sight stays.
void FormWindow::onDisplayChange(HWND hwnd) {
    if (!shownByProgram_) return;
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
    dpi_ = HIWORD(wp);
    layout();
    const auto* suggested = reinterpret_cast<const RECT*>(lp);
    SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace host::win32
