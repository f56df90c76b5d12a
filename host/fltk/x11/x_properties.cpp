#include "host/fltk/x11/x_properties.h"

#include <FL/x.H>
#include <X11/Xlib.h>

namespace host::fltk {

unsigned long AtomOf(const char* name) {
    return XInternAtom(fl_display, name, False);
}

std::vector<long> ReadProperty32(unsigned long window, const char* name, unsigned long type,
                                 long most) {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> items;
    if (XGetWindowProperty(fl_display, window, AtomOf(name), 0, most, False, type, &actual, &format,
                           &count, &after, &data) == Success &&
        actual == type && format == 32 && data) {
        // Xlib hands 32-bit items to the client as longs.
        const long* v = reinterpret_cast<const long*>(data);
        items.assign(v, v + count);
    }
    if (data) XFree(data);
    return items;
}

}  // namespace host::fltk
