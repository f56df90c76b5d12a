/*
 * Gathers draws of one pixmap as a list of places and paints them with a single tiled fill. add()
 * flushes the list first when pixmap, size or phase differs from what is gathered; flush() empties
 * it and sends the rectangles. The graphics context is made on first need and reused until
 * destruction.
 */
#include "host/fltk/drawing/tiled_draws.h"

#include <FL/fl_draw.H>
#include <FL/x.H>

#include <limits>
#include <vector>

namespace host::fltk {

namespace {

int Phase(int at, int period) {
    const int r = at % period;
    // The remainder takes the sign of `at`: -3 % 8 is -3, moved up to 5, the phase 13 also has.
    return r < 0 ? r + period : r;
}

bool FitsRectangle(int x, int y, int w, int h) {
    using S = std::numeric_limits<short>;
    return x >= S::min() && x <= S::max() && y >= S::min() && y <= S::max() && w <= S::max() &&
           h <= S::max();
}

}  // namespace

TiledDraws::~TiledDraws() {
    if (gc_ && fl_display) XFreeGC(fl_display, gc_);
}

bool TiledDraws::add(unsigned long pixmap, int w, int h, int x, int y) {
    if (!pixmap || w <= 0 || h <= 0 || !FitsRectangle(x, y, w, h)) {
        flush();
        return false;
    }
    const int px = Phase(x, w), py = Phase(y, h);
    if (!places_.empty() &&
        (pixmap != pixmap_ || w != w_ || h != h_ || px != phaseX_ || py != phaseY_))
        flush();
    pixmap_ = pixmap;
    w_ = w;
    h_ = h;
    phaseX_ = px;
    phaseY_ = py;
    places_.push_back(Place{static_cast<short>(x), static_cast<short>(y)});
    return true;
}

void TiledDraws::flush() {
    if (places_.empty()) return;
    std::vector<XRectangle> rects;
    rects.reserve(places_.size());
    for (const Place& p : places_)
        rects.push_back(
            XRectangle{p.x, p.y, static_cast<unsigned short>(w_), static_cast<unsigned short>(h_)});
    places_.clear();
    if (!gc_) gc_ = XCreateGC(fl_display, fl_window, 0, nullptr);
    XGCValues v;
    v.fill_style = FillTiled;
    v.tile = pixmap_;
    // With width 8, places at 5 and 13 both start a whole tile from origin 5, so each shows the
    // full picture.
    v.ts_x_origin = phaseX_;
    v.ts_y_origin = phaseY_;
    XChangeGC(fl_display, gc_, GCFillStyle | GCTile | GCTileStipXOrigin | GCTileStipYOrigin, &v);
    // The context keeps its clip between flushes, so without a region the previous one must be
    // cleared.
    if (Fl_Region clip = fl_clip_region())
        XSetRegion(fl_display, gc_, clip);
    else
        XSetClipMask(fl_display, gc_, 0L);
    XFillRectangles(fl_display, fl_window, gc_, rects.data(), static_cast<int>(rects.size()));
}

}  // namespace host::fltk
