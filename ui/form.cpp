#include "ui/form.h"

#include "ui/program.h"

namespace ui {

Form::Form(Program& program, const host::FormSpec& layout)
    : program_(program), host_(program.host()), layout_(layout) {}

host::WindowId Form::window() {
    if (!window_) {
        // Known before the load handler runs, so a handler that refers to its own window
        // finds it instead of making a second one.
        window_ = host_.createWindow(layout_, *this);
        Form_Load();
    }
    return *window_;
}

void Form::onDestroyed() {
    host_.show(window());
}

void CentreOnScreen(host::Host& host, host::WindowId window) {
    const float width = static_cast<float>(host.width(window));
    const float left = (static_cast<float>(host.screenWidth()) - width) / 2.0f;
    host.setLeft(window, left);
    const float height = static_cast<float>(host.height(window));
    const float top = (static_cast<float>(host.screenHeight()) - height) / 2.0f;
    host.setTop(window, top);
}

}  // namespace ui
