/*
 * Turns a picture's packed pixels into drawable forms at the display's scale. Pixels are scaled on
 * the CPU into RGB or RGBA bytes, wrapped as a toolkit image, and for opaque pictures also copied
 * to a server pixmap. Both results are cached under the picture's address, so a picture must stay
 * in place and later changes to its pixels go unnoticed.
 */
#include "host/fltk/drawing/pictures.h"

#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>
#include <cmath>

namespace host::fltk {

ScaledPixels ScalePicture(const host::Picture& picture, double factor) {
    ScaledPixels out;
    const std::size_t count = static_cast<std::size_t>(std::max(0, picture.width)) *
                              static_cast<std::size_t>(std::max(0, picture.height));
    // A negative side counts as 0, so it ends here too; the empty bytes tell image() to make no
    // image.
    if (picture.rgba.size() < count || count == 0) return out;  // nothing sound to draw
    out.width = std::max(1, static_cast<int>(std::lround(picture.width * factor)));
    out.height = std::max(1, static_cast<int>(std::lround(picture.height * factor)));
    const bool opaque = std::all_of(picture.rgba.begin(), picture.rgba.begin() + count,
                                    [](std::uint32_t p) { return (p & 0xFF) == 0xFF; });
    out.depth = opaque ? 3 : 4;
    out.bytes.reserve(static_cast<std::size_t>(out.width) * out.height * out.depth);
    for (int y = 0; y < out.height; ++y) {
        // Integer division picks the source row: 3 rows at factor 1.5 become 5, taken from rows 0,
        // 0, 1, 1, 2.
        const int sy = std::min(picture.height - 1, y * picture.height / out.height);
        for (int x = 0; x < out.width; ++x) {
            const int sx = std::min(picture.width - 1, x * picture.width / out.width);
            const std::uint32_t p = picture.rgba[static_cast<std::size_t>(sy) * picture.width + sx];
            // Red is in the top byte and alpha in the lowest.
            out.bytes.push_back(static_cast<unsigned char>(p >> 24));
            out.bytes.push_back(static_cast<unsigned char>(p >> 16));
            out.bytes.push_back(static_cast<unsigned char>(p >> 8));
            if (out.depth == 4) out.bytes.push_back(static_cast<unsigned char>(p));
        }
    }
    return out;
}

Fl_RGB_Image* PictureImages::image(const host::Picture& picture) {
    auto it = entries_.find(&picture);
    if (it == entries_.end()) {
        Entry e;
        e.pixels = ScalePicture(picture, factor_);
        if (!e.pixels.bytes.empty())
            e.image = std::make_unique<Fl_RGB_Image>(e.pixels.bytes.data(), e.pixels.width,
                                                     e.pixels.height, e.pixels.depth);
        // The image points into the bytes without copying them; moving the vector keeps its
        // buffer, so the pointer stays valid. A null image is cached as well.
        it = entries_.emplace(&picture, std::move(e)).first;
    }
    return it->second.image.get();
}

PictureImages::~PictureImages() {
    // Pixmaps can only be freed through an open display.
    if (!fl_display) return;
    for (auto& [picture, e] : entries_)
        if (e.offscreen) fl_delete_offscreen(e.offscreen);
}

unsigned long PictureImages::offscreen(const host::Picture& picture) {
    Fl_RGB_Image* rgb = image(picture);
    if (!rgb || rgb->d() != 3) return 0;
    // image() has just made sure of this entry, so the find succeeds.
    Entry& e = entries_.find(&picture)->second;
    if (!e.offscreen) {
        e.offscreen = fl_create_offscreen(rgb->w(), rgb->h());
        fl_begin_offscreen(e.offscreen);
        fl_draw_image(e.pixels.bytes.data(), 0, 0, rgb->w(), rgb->h(), 3);
        fl_end_offscreen();
    }
    return e.offscreen;
}

}  // namespace host::fltk
