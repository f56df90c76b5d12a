#pragma once

// Native images made from the program's RGBA pictures. A picture keeps its natural size of
// one picture pixel per screen pixel at 96 DPI and grows with the display's DPI.

#include <windows.h>

#include <cstdint>
#include <map>
#include <utility>

#include "host/host.h"

namespace host::win32 {

// Premultiplied 32-bit bitmaps, made once per picture and kept until the cache goes.
class PictureCache {
  public:
    PictureCache() = default;
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;
    ~PictureCache();

    // Draws `picture` with its top-left corner at (x, y) pixels, blending its transparent
    // parts with what lies beneath.
    void draw(HDC dc, const Picture& picture, int x, int y, UINT dpi);

  private:
    HBITMAP bitmapFor(const Picture& picture);
    HBITMAP scaledOpaque(const Picture& picture, HBITMAP source, int w, int h);
    HDC sourceFor(HBITMAP bitmap);
    std::map<const Picture*, HBITMAP> bitmaps_;
    // Opaque pictures at the size they are drawn, by picture and width: a tiled background
    // draws the same one hundreds of times, and a copy costs a fraction of a blend.
    std::map<std::pair<const Picture*, int>, HBITMAP> scaled_;
    std::map<HBITMAP, HDC> sources_;  // each bitmap selected into a context of its own
};

// A top-down 32-bit DIB section whose pixels the caller fills (or reads) as BGRA words.
HBITMAP MakeDib(int width, int height, std::uint32_t** bits);

// The picture's size on a display of `dpi`.
int NaturalPixels(int picturePixels, UINT dpi);

// An icon with the picture's pixels and its transparency as the mask; the caller destroys it.
HICON MakeIcon(const Picture& picture);

}  // namespace host::win32
