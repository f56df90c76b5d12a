#include "tests/fltk/native.h"

#include <FL/x.H>

#include "host/fltk/windows/form_window.h"

namespace fltk_testing {

host::fltk::TopWindow* NativeWindow(const host::fltk::FltkHost& host, host::WindowId w) {
    return host.form(w).native();
}

Fl_Widget* NativeControl(const host::fltk::FltkHost& host, host::WindowId w,
                         const std::string& control) {
    const host::fltk::FormWindow& form = host.form(w);
    return form.control(host::RowNamed(form.design(), control)).widget();
}

const host::fltk::Scale& HostScale(const host::fltk::FltkHost& host) {
    return host.state().scale;
}

_XDisplay* ToolkitDisplay() {
    // FLTK sets this global when it opens the display, so call this only afterwards.
    return fl_display;
}

}  // namespace fltk_testing
