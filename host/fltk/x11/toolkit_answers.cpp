#include "host/fltk/x11/toolkit_answers.h"

// The toolkit's kept answers are in its internals.
#define FL_INTERNALS
#include <FL/Fl.H>
#include <FL/x.H>

namespace host::fltk {

bool ToolkitSeesManager() {
    return Fl_X::ewmh_supported() != 0;
}

}  // namespace host::fltk
