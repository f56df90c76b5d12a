/*
 * Binds a form's tables of handlers and names to its native window. The constructor only stores
 * references; attach and uses fill the tables, and load checks both against the layouts before the
 * host makes the window and the load handler runs. Host events then arrive by control name and go
 * through dispatch to the matching row. The tables must therefore be filled before load, and load
 * must come before window().
 */
#include "ui/form.h"

#include <algorithm>

#include "ui/program.h"

namespace ui {

namespace {

// A click row may name a menu item or a command button, a tick row only a timer; a click row that
// names a label is refused, for example.
bool CanRaise(const host::FormDesign& layout, const std::string& name, Event event) {
    if (event == Event::Click) {
        const bool isMenuItem =
            std::any_of(layout.menu.begin(), layout.menu.end(),
                        [&](const host::MenuItemDesign& m) { return m.name == name; });
        if (isMenuItem) return true;
    }
    const host::ControlKind kind =
        event == Event::Click ? host::ControlKind::CommandButton : host::ControlKind::Timer;
    return std::any_of(
        layout.controls.begin(), layout.controls.end(),
        [&](const host::ControlDesign& c) { return c.name == name && c.kind == kind; });
}

// The result points into the layout's own list, so it is good only as long as that layout; null
// means no such row.
const host::ControlDesign* RowNamed(const host::FormDesign& layout, const std::string& name) {
    const auto it = std::find_if(layout.controls.begin(), layout.controls.end(),
                                 [&](const host::ControlDesign& c) { return c.name == name; });
    return it == layout.controls.end() ? nullptr : &*it;
}

}  // namespace

Form::Form(Program& program, const host::FormDesign& layout)
    : program_(program), host_(program.host()), layout_(layout) {}

void Form::attach(std::vector<Handler> handlers) {
    handlers_ = std::move(handlers);
}

void Form::uses(std::vector<HostName> names) {
    names_ = std::move(names);
}

void Form::load() {
    // Returning here keeps a second call from making another window and running Form_Load again.
    if (window_) return;
    for (const Handler& h : handlers_) {
        if (!CanRaise(layout_, h.control, h.event)) {
            host::UnknownName(h.event == Event::Click ? "command button or menu item" : "timer",
                              h.control, layout_.name);
        }
    }
    for (const HostName& n : names_) {
        const host::FormDesign& layout = n.layout();
        host::RequireRow(n.kind, RowNamed(layout, n.name), n.name, layout.name);
    }
    // Known before the load handler runs, so that the handler finds its own window.
    window_ = host_.createWindow(layout_, *this);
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
