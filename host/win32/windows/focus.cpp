// Focus and tab order: Tab follows the tab indexes, a group of option buttons is entered once,
// the focus survives the form's deactivation and comes to a control when the form gets it.

#include <algorithm>

#include "host/win32/windows/form_window.h"

namespace host::win32 {

void FormWindow::setFocus(int row) {
    Control* c = &at(row);
    if (!c->hwnd) return;
    savedFocus_ = c->hwnd;
    if (IsWindowVisible(hwnd_)) SetFocus(c->hwnd);
}

void FormWindow::cycleFocus(bool backward) {
    // What the focus may go to: each option group counts once, at its entry.
    std::vector<Control*> order;
    for (auto& control : controls_) {
        Control* c = control.get();
        const ControlKind k = c->design.kind;
        if (!c->hwnd || c->design.tabIndex < 0 || !IsWindowVisible(c->hwnd) ||
            !IsWindowEnabled(c->hwnd) ||
            (k != ControlKind::CommandButton && k != ControlKind::OptionButton &&
             k != ControlKind::PictureBox))
            continue;
        if (k == ControlKind::OptionButton) {
            Control* entry = nullptr;
            for (auto& other : controls_) {
                Control* o = other.get();
                if (o->design.kind != ControlKind::OptionButton || o->parent != c->parent ||
                    !o->hwnd || o->design.tabIndex < 0)
                    continue;
                if (o->checked) {
                    entry = o;
                    break;
                }
                if (!entry || o->design.tabIndex < entry->design.tabIndex) entry = o;
            }
            if (entry != c) continue;
        }
        order.push_back(c);
    }
    if (order.empty()) return;
    std::sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
        return a->design.tabIndex < b->design.tabIndex;
    });
    const Control* focused = findByHandle(GetFocus());
    Control* next = nullptr;
    if (!focused || focused->design.tabIndex < 0) {
        next = backward ? order.back() : order.front();
    } else if (backward) {
        const int from = focused->design.tabIndex;
        for (auto it = order.rbegin(); it != order.rend() && !next; ++it)
            if ((*it)->design.tabIndex < from) next = *it;
        if (!next) next = order.back();
    } else {
        const int from = focused->design.tabIndex;
        for (Control* c : order)
            if (!next && c->design.tabIndex > from) next = c;
        if (!next) next = order.front();
    }
    SetFocus(next->hwnd);
}

bool FormWindow::translate(MSG& msg) {
    // Tab follows the forms' tab indexes, which Windows' own navigation cannot: it goes by the
    // order of the windows and passes picture boxes by.
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB && !(GetKeyState(VK_CONTROL) & 0x8000) &&
        !(GetKeyState(VK_MENU) & 0x8000)) {
        cycleFocus((GetKeyState(VK_SHIFT) & 0x8000) != 0);
        return true;
    }
    if ((msg.message == WM_CHAR || msg.message == WM_KEYUP) && msg.wParam == VK_TAB) return true;
    // The arrow keys and access keys move between a form's controls as in a dialog.
    return IsDialogMessageW(hwnd_, &msg);
}

bool TranslateKeys(const std::vector<std::unique_ptr<FormWindow>>& forms, MSG& msg) {
    HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    for (auto& f : forms)
        if (f->handle() == root) return f->translate(msg);
    return false;
}

// The focus where a form's messages move it. A subclassed option button is one the system
// treats as a radio button: the focus given by the keyboard selects it. The form itself keeps
// no focus: it passes it on to a control.
LRESULT FormWindow::onSetFocus(const Target& target, WPARAM wp, LPARAM lp) {
    switch (target.role) {
        case Role::Form:
            restoreFocus(target.hwnd);
            return 0;
        case Role::Subclassed: {
            const LRESULT result = pass(target, WM_SETFOCUS, wp, lp);
            if (!target.control->checked && GetCapture() != target.hwnd)
                SendMessageW(GetParent(target.hwnd), WM_COMMAND,
                             MAKEWPARAM(GetDlgCtrlID(target.hwnd), BN_CLICKED),
                             reinterpret_cast<LPARAM>(target.hwnd));
            return result;
        }
        case Role::Container:
            break;
    }
    return pass(target, WM_SETFOCUS, wp, lp);
}

// Leaving the form, the control that has the focus is kept for its return.
void FormWindow::onActivate(HWND hwnd, WPARAM wp) {
    if (LOWORD(wp) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(hwnd, focus)) savedFocus_ = focus;
        return;
    }
    restoreFocus(hwnd);
}

// A picture box takes the focus when clicked, as it does by Tab.
void FormWindow::onMouseDown(const Target& target) {
    if (target.role == Role::Container && target.control->design.kind == ControlKind::PictureBox &&
        target.control->design.tabIndex >= 0)
        SetFocus(target.hwnd);
}

// A window that is not a dialog keeps no focus of its own: the control that had it gets it
// back, else the first in the order of the tab indexes that can take it.
void FormWindow::restoreFocus(HWND hwnd) {
    HWND target = savedFocus_ && IsChild(hwnd, savedFocus_) && IsWindowVisible(savedFocus_) &&
                          IsWindowEnabled(savedFocus_)
                      ? savedFocus_
                      : nullptr;
    if (!target) {
        int best = 1 << 30;
        for (auto& control : controls_) {
            if (!control->hwnd || control->design.tabIndex < 0 ||
                control->design.tabIndex >= best ||
                !(GetWindowLongPtrW(control->hwnd, GWL_STYLE) & WS_TABSTOP) ||
                !IsWindowVisible(control->hwnd) || !IsWindowEnabled(control->hwnd))
                continue;
            best = control->design.tabIndex;
            target = control->hwnd;
        }
    }
    if (target) SetFocus(target);
}

void FormWindow::select(Control& option) {
    for (auto& control : controls_) {
        if (control->design.kind != ControlKind::OptionButton || control->parent != option.parent)
            continue;
        const bool chosen = control.get() == &option;
        SendMessageW(control->hwnd, BM_SETCHECK, chosen ? BST_CHECKED : BST_UNCHECKED, 0);
        // Tab enters a group of options at the one that is chosen.
        const LONG_PTR style = GetWindowLongPtrW(control->hwnd, GWL_STYLE);
        SetWindowLongPtrW(control->hwnd, GWL_STYLE,
                          chosen ? style | WS_TABSTOP : style & ~LONG_PTR{WS_TABSTOP});
    }
}

}  // namespace host::win32
