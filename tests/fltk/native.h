#pragma once

// What a test reaches behind the host: the native windows of its forms and controls, found
// by id and name as a person at the screen finds them, and the display's scale the host works
// in.

#include <FL/Fl_Widget.H>

#include <string>

#include "host/fltk/drawing/dpi.h"
#include "host/fltk/fltk_host.h"
#include "host/fltk/windows/widgets.h"

struct _XDisplay;  // Xlib's Display, kept out of this header with its macros

namespace fltk_testing {

// An id or name the host does not know ends the program, as it does in the host.
host::fltk::TopWindow* NativeWindow(const host::fltk::FltkHost& host, host::WindowId w);
Fl_Widget* NativeControl(const host::fltk::FltkHost& host, host::WindowId w,
                         const std::string& control);
const host::fltk::Scale& HostScale(const host::fltk::FltkHost& host);
// The toolkit's own connection: what is read through it comes after all the toolkit sent.
_XDisplay* ToolkitDisplay();

}  // namespace fltk_testing
