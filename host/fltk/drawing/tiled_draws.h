#pragma once

// A paint that draws one opaque picture many times over (a tiled background) would send the
// X server one copy request per draw; the server then spends longer on the copies than the
// program spends on everything else in its first paint. Draws of the same picture that line
// up on the same grid are gathered here and sent as one tiled fill of all their rectangles,
// from one server-side pixmap of the picture: the pixels are those of the separate copies.

#include <vector>

struct _XGC;  // Xlib's graphics context; the header stays free of Xlib and its macros

namespace host::fltk {

class TiledDraws {
  public:
    TiledDraws() = default;
    ~TiledDraws();
    TiledDraws(const TiledDraws&) = delete;
    TiledDraws& operator=(const TiledDraws&) = delete;

    // Draws `pixmap` (w x h, the depth of the window) at (x, y) on the current drawable, in
    // order with every other draw of the paint: a draw that cannot join the gathered ones
    // sends those first. False, with everything gathered sent, for a place beyond what one
    // X rectangle can hold: the caller draws that one itself.
    bool add(unsigned long pixmap, int w, int h, int x, int y);
    // Sends what is gathered, clipped as the toolkit clips now. Call it before anything else
    // is drawn and before the paint ends.
    void flush();

  private:
    struct Place {
        short x, y;
    };
    unsigned long pixmap_ = 0;
    int w_ = 0, h_ = 0;
    int phaseX_ = 0, phaseY_ = 0;  // the grid the gathered draws lie on
    std::vector<Place> places_;
    _XGC* gc_ = nullptr;
};

}  // namespace host::fltk
