// A form's surface: its colour, then what the form paints on it, its pictures tiled or drawn
// one by one.

#include <FL/Fl_RGB_Image.H>
#include <FL/fl_draw.H>

#include "host/fltk/windows/form_window.h"
#include "host/fltk/windows/widgets.h"

namespace host::fltk {

void TopWindow::drawSurface() {
    const int right = w() - clientLeft(), bottom = h() - (chromeHeight() - clientTopEdge());
    fl_color(surface);
    fl_rectf(clientLeft(), clientTopEdge(), right - clientLeft(), bottom - clientTopEdge());
    if (paint) {
        fl_push_clip(clientLeft(), surfaceTop, right - clientLeft(), bottom - surfaceTop);
        paint();
        fl_pop_clip();
    }
}

// The canvas exists only while the window paints, so this runs only inside its draw, clipped
// to the client area.
void FormWindow::drawPicture(const host::Picture& picture, double x, double y) {
    Fl_RGB_Image* image = host_.images.image(picture);
    if (!image) return;
    const int px = native_->clientLeft() + host_.scale.px(x);
    const int py = native_->surfaceTop + host_.scale.px(y);
    if (!fl_not_clipped(px, py, image->w(), image->h())) return;
    const unsigned long offscreen = host_.images.offscreen(picture);
    if (offscreen && tiles_.add(offscreen, image->w(), image->h(), px, py)) return;
    tiles_.flush();
    image->draw(px, py);
}

}  // namespace host::fltk
