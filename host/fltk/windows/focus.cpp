// The keyboard focus within a form: Tab and Shift+Tab in the order of the tab indexes, the
// arrows within a group of option buttons, and the control that takes the focus first.

#include <FL/Fl.H>

#include <algorithm>
#include <vector>

#include "host/fltk/windows/form_window.h"
#include "host/fltk/windows/widgets.h"

namespace host::fltk {

bool CanFocus(Control* c, bool onceShown) {
    if (!c || c->tabIndex() < 0) return false;
    const host::ControlKind k = c->kind();
    if (k != host::ControlKind::CommandButton && k != host::ControlKind::OptionButton &&
        k != host::ControlKind::PictureBox)
        return false;
    Fl_Widget* w = c->widget();
    if (!onceShown) return w->visible_r() && w->active_r();
    for (const Fl_Widget* o = w; o->parent(); o = o->parent())  // all but the window
        if (!o->visible()) return false;
    return w->active_r();
}

int TopWindow::handle(int event) {
    if ((event == FL_KEYBOARD || event == FL_SHORTCUT) && Fl::event_key() == FL_Tab &&
        !(Fl::event_state() & (FL_CTRL | FL_ALT | FL_META))) {
        cycleFocus((Fl::event_state() & FL_SHIFT) != 0);
        return 1;
    }
    if (event == FL_KEYBOARD) {
        const int key = Fl::event_key();
        const bool back = key == FL_Up || key == FL_Left;
        const bool fwd = key == FL_Down || key == FL_Right;
        auto* option = dynamic_cast<OptionWidget*>(Fl::focus());
        if (option && (back || fwd)) {
            // The arrows walk the option buttons of one container and select as they go.
            std::vector<Control*> group;
            for (Control* c : tabOrder)
                if (c->kind() == host::ControlKind::OptionButton &&
                    c->widget()->parent() == option->parent() && CanFocus(c))
                    group.push_back(c);
            auto it = std::find(group.begin(), group.end(), static_cast<Control*>(option));
            if (it != group.end() && group.size() > 1) {
                const std::size_t i = static_cast<std::size_t>(it - group.begin());
                const std::size_t n = group.size();
                auto* next = static_cast<OptionWidget*>(group[(i + (back ? n - 1 : 1)) % n]);
                next->take_focus();
                next->setonly();
                next->redraw();
            }
            return 1;
        }
    }
    return CaptionedWindow::handle(event);
}

// Tab enters a group of option buttons (those of one container) once: at the one selected,
// or the first while none is; the focus that Tab gives an option selects it, as the system's
// radio buttons do.
bool TopWindow::tabStop(Control* c) {
    if (!CanFocus(c)) return false;
    auto* option = dynamic_cast<OptionWidget*>(c->widget());
    if (!option) return true;
    Control* entry = nullptr;
    for (Control* other : tabOrder) {
        auto* o = dynamic_cast<OptionWidget*>(other->widget());
        if (!o || o->parent() != option->parent() || !CanFocus(other)) continue;
        if (o->value()) return other == c;
        if (!entry) entry = other;
    }
    return entry == c;
}

void TopWindow::cycleFocus(bool backward) {
    if (tabOrder.empty()) return;
    const std::size_t n = tabOrder.size();
    std::size_t start = backward ? 0 : n - 1;  // no focus yet: begin at the first
    for (std::size_t i = 0; i < n; ++i)
        if (tabOrder[i]->widget() == Fl::focus()) start = i;
    for (std::size_t step = 1; step <= n; ++step) {
        const std::size_t i = backward ? (start + n - step) % n : (start + step) % n;
        if (tabStop(tabOrder[i])) {
            Fl_Widget* w = tabOrder[i]->widget();
            w->take_focus();
            if (auto* option = dynamic_cast<OptionWidget*>(w); option && !option->value()) {
                option->setonly();
                option->redraw();
            }
            return;
        }
    }
}

Control* TopWindow::firstFocusable() {
    for (Control* c : tabOrder)
        if (CanFocus(c)) return c;
    return nullptr;
}

// What takeFirstFocus will give the focus to, asked before the window is shown.
Fl_Widget* FormWindow::focusToCome() const {
    if (CanFocus(pendingFocus_, true)) return pendingFocus_->widget();
    for (Control* c : native_->tabOrder)
        if (CanFocus(c, true)) return c->widget();
    return nullptr;
}

// The control setFocus named while the window was hidden, else the first in the tab order;
// now, or once the window gets the keyboard.
void FormWindow::takeFirstFocus(bool now) {
    Control* focus = pendingFocus_;
    if (!CanFocus(focus)) focus = native_->firstFocusable();
    pendingFocus_ = nullptr;
    if (!focus) return;
    if (now)
        focus->widget()->take_focus();
    else
        native_->takeFocusWhenActivated(focus->widget(), host_.inSight.personsWindow());
}

void FormWindow::setFocus(int row) {
    Control& c = control(row);
    // A window that has not had the keyboard yet takes it only when the person gives it.
    if (native_->shown() && CanFocus(&c) && native_->waitsForFocus())
        native_->changeFocusLater(c.widget());
    else if (native_->shown() && CanFocus(&c))
        c.widget()->take_focus();
    else
        pendingFocus_ = &c;
}

}  // namespace host::fltk
