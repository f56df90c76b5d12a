#include "host/fltk/x11/shallow_display.h"

#include <FL/x.H>
#include <X11/Xresource.h>

namespace host::fltk {

void DrawTextPlainlyWhenShallow() {
    if (!fl_display || !fl_visual || fl_visual->depth > 8) return;
    // The library takes its defaults from the display's resources, which the program has
    // already read from the server alone.
    XrmDatabase db = XrmGetDatabase(fl_display);
    XrmPutStringResource(&db, "Xft.render", "false");
    XrmSetDatabase(fl_display, db);
}

}  // namespace host::fltk
