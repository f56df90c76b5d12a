#include "ui/form.h"

#include <algorithm>

#include "ui/program.h"

namespace ui {

namespace {

// The word the line for a control not found in the layout names its kind with.
const char* KindWord(host::ControlKind kind) {
    switch (kind) {
        case host::ControlKind::Label:
            return "label";
        case host::ControlKind::PictureBox:
            return "picture box";
        case host::ControlKind::Frame:
            return "frame";
        case host::ControlKind::OptionButton:
            return "option button";
        case host::ControlKind::CommandButton:
            return "command button";
        case host::ControlKind::Image:
            return "image";
        case host::ControlKind::Timer:
            return "timer";
    }
    return "control";
}

}  // namespace

Handler::Handler(const CommandButton& button, std::function<void()> run)
    : form(&button.form()), control(button.name()), event(Event::Click), run(std::move(run)) {}

Handler::Handler(const MenuItem& item, std::function<void()> run)
    : form(&item.form()), control(item.name()), event(Event::Click), run(std::move(run)) {}

Handler::Handler(const Timer& timer, std::function<void()> run)
    : form(&timer.form()), control(timer.name()), event(Event::Tick), run(std::move(run)) {}

Form::Form(Program& program, const host::FormDesign& layout)
    : program_(program), host_(program.host()), layout_(layout) {}

void Form::enlist(Control& control) {
    controls_.push_back(&control);
}

void Form::enlist(MenuItem& item) {
    menuItems_.push_back(&item);
}

void Form::attach(std::vector<Handler> handlers) {
    for (const Handler& h : handlers) {
        if (h.form != this) {
            host::UnknownName(h.event == Event::Click ? "command button or menu item" : "timer",
                              h.control, layout_.name);
        }
    }
    handlers_ = std::move(handlers);
}

void Form::load() {
    if (window_) return;
    for (Control* c : controls_) {
        c->row_ = host::RowNamed(layout_, c->name());
        const bool found =
            c->row_ >= 0 && layout_.controls[static_cast<std::size_t>(c->row_)].kind == c->kind();
        if (!found) host::UnknownName(KindWord(c->kind()), c->name(), layout_.name);
    }
    for (const MenuItem* m : menuItems_) {
        const bool found =
            std::any_of(layout_.menu.begin(), layout_.menu.end(),
                        [&](const host::MenuItemDesign& d) { return d.name == m->name(); });
        if (!found) host::UnknownName("menu item", m->name(), layout_.name);
    }
    // Known before the load handler runs, so that the handler finds its own window and
    // controls.
    window_ = host_.createWindow(layout_, *this);
    for (Control* c : controls_) c->id_ = host::ControlId{*window_, c->row_};
    Form_Load();
}

host::WindowId Form::window() const {
    if (!window_) host::UnknownName("loaded window", layout_.name, "");
    return *window_;
}

void Form::onClick(const std::string& control) {
    dispatch(control, Event::Click);
}

void Form::onTick(const std::string& timer) {
    dispatch(timer, Event::Tick);
}

void Form::dispatch(const std::string& control, Event event) {
    for (const Handler& h : handlers_) {
        if (h.event == event && h.control == control) {
            // The first match wins, so a second row for the same control and event would never
            // run. A name with no row is ignored.
            h.run();
            return;
        }
    }
}

void Form::onDestroyed() {
    host_.show(window());
}

void CentreOnScreen(host::Host& host, host::WindowId window) {
    // On a screen 12000 wide, a window 6045 wide gets the left edge (12000 - 6045) / 2 = 2977.5.
    const float width = static_cast<float>(host.width(window));
    const float left = (static_cast<float>(host.screenWidth()) - width) / 2.0f;
    host.setLeft(window, left);
    const float height = static_cast<float>(host.height(window));
    const float top = (static_cast<float>(host.screenHeight()) - height) / 2.0f;
    host.setTop(window, top);
}

}  // namespace ui
