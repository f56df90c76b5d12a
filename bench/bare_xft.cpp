// The floor for a window with text on X11: plain Xlib and Xft, no toolkit. One window of the
// control window's size on the display's density, filled with the button face, and one line
// of the control window's title in its font ("Comic Sans MS" 12 pt bold, or the Comic
// stand-in). It stays up until it is ended.

#include <X11/Xft/Xft.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// As the program finds it: the desktop's Xft.dpi, else the screen's physical size.
double Dpi(Display* d) {
    if (const char* resource = XGetDefault(d, "Xft", "dpi")) {
        const double dpi = std::strtod(resource, nullptr);
        if (dpi > 0) return dpi;
    }
    const int mm = DisplayWidthMM(d, DefaultScreen(d));
    return mm > 0 ? DisplayWidth(d, DefaultScreen(d)) * 25.4 / mm : 96.0;
}

}  // namespace

int main() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "bare_xft: cannot open display\n");
        return 1;
    }
    const int screen = DefaultScreen(d);
    const double dpi = Dpi(d);
    const double pixels = dpi / 1440.0;  // per twip
    const int w = static_cast<int>(6690 * pixels + 0.5), h = static_cast<int>(5835 * pixels + 0.5);
    const double fontPx = 12.0 * dpi / 72.0;

    XftFont* font = XftFontOpen(d, screen, XFT_FAMILY, XftTypeString, "Comic Sans MS", XFT_FAMILY,
                                XftTypeString, "Comic Neue", XFT_WEIGHT, XftTypeInteger,
                                XFT_WEIGHT_BOLD, XFT_PIXEL_SIZE, XftTypeDouble, fontPx, nullptr);
    if (!font) return 1;
    Visual* visual = DefaultVisual(d, screen);
    Colormap colormap = DefaultColormap(d, screen);
    XftColor black;
    XRenderColor rc{0, 0, 0, 0xFFFF};
    XftColorAllocValue(d, visual, colormap, &rc, &black);

    const unsigned long face = 0xC0C0C0;
    Window win = XCreateSimpleWindow(d, RootWindow(d, screen), (DisplayWidth(d, screen) - w) / 2,
                                     (DisplayHeight(d, screen) - h) / 2, static_cast<unsigned>(w),
                                     static_cast<unsigned>(h), 0, face, face);
    XStoreName(d, win, "bare Xft");
    XSelectInput(d, win, ExposureMask);
    XftDraw* draw = XftDrawCreate(d, win, visual, colormap);
    XMapWindow(d, win);

    const char* text = "Telmor's Wuggle Win 95 Error Generator";
    const auto* bytes = reinterpret_cast<const FcChar8*>(text);
    const int length = static_cast<int>(std::strlen(text));
    XGlyphInfo extents;
    XftTextExtentsUtf8(d, font, bytes, length, &extents);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == Expose && e.xexpose.count == 0) {
            XftDrawStringUtf8(draw, &black, font, (w - extents.xOff) / 2,
                              font->ascent + static_cast<int>(10 * dpi / 96), bytes, length);
            XFlush(d);
        }
    }
}
