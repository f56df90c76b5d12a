#include "ui/controls.h"

#include "ui/form.h"

namespace ui {

Control::Control(Form& form, const char* name, host::ControlKind kind)
    : form_(form), name_(name), kind_(kind) {
    form.enlist(*this);
}

host::ControlId Control::id() const {
    if (!form_.loaded()) host::UnknownName("loaded window", form_.layout().name, "");
    return id_;
}

host::Host& Control::host() const {
    return form_.host_;
}

void Control::setCaption(const std::string& caption) {
    host().setControlCaption(id(), caption);
}

void Control::setVisible(bool visible) {
    host().setControlVisible(id(), visible);
}

void Control::setEnabled(bool enabled) {
    host().setEnabled(id(), enabled);
}

void Control::setFocus() {
    host().setFocus(id());
}

double Control::width() const {
    return host().controlWidth(id());
}

double Control::height() const {
    return host().controlHeight(id());
}

bool OptionButton::isSelected() const {
    return host().isSelected(id());
}

void Timer::setInterval(int milliseconds) {
    host().setTimerInterval(id(), milliseconds);
}

void Timer::setEnabled(bool enabled) {
    host().setTimerEnabled(id(), enabled);
}

MenuItem::MenuItem(Form& form, const char* name) : form_(form), name_(name) {
    form.enlist(*this);
}

}  // namespace ui
