/*
 * Turns RGBA words into 32-bit DIB sections, draws them with GDI and makes icons of them. A draw
 * gets the picture's premultiplied bitmap, then, if no pixel is transparent, a copy at the drawn
 * size, and then the memory context holding whichever of the two is used. The copy goes out by
 * BitBlt; the other bitmap is blended and stretched at each draw. The caches are keyed by the
 * picture's address, so a picture must keep its address and its pixels for as long as the cache
 * lives.
 */
#include "host/win32/drawing/pictures.h"

#include <cstdint>
#include <vector>

namespace host::win32 {
namespace {

// Takes red from the top byte and alpha from the lowest, and returns alpha on top with blue
// lowest. Premultiplying rounds down: 0xFF000080 has alpha 128, red becomes 255 * 128 / 255 = 128,
// and the result is 0x80800000.
std::uint32_t Bgra(std::uint32_t rgba, bool premultiply) {
    std::uint32_t r = rgba >> 24 & 0xff, g = rgba >> 16 & 0xff, b = rgba >> 8 & 0xff;
    const std::uint32_t a = rgba & 0xff;
    if (premultiply) {
        r = r * a / 255;
        g = g * a / 255;
        b = b * a / 255;
    }
    return a << 24 | r << 16 | g << 8 | b;
}

}  // namespace

HBITMAP MakeDib(int width, int height, std::uint32_t** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first in memory, so that pixel (x, y) is word y * width +
    // x; rows of 32-bit pixels need no padding.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* raw = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &raw, nullptr, 0);
    *bits = static_cast<std::uint32_t*>(raw);
    return bitmap;
}

int NaturalPixels(int picturePixels, UINT dpi) {
    return MulDiv(picturePixels, static_cast<int>(dpi), 96);
}

PictureCache::~PictureCache() {
    // The contexts go first, because GDI does not delete a bitmap that is still selected into one.
    for (auto& entry : sources_) DeleteDC(entry.second);
    for (auto& entry : bitmaps_) DeleteObject(entry.second);
    for (auto& entry : scaled_)
        if (entry.second) DeleteObject(entry.second);
}

// The picture blended once at the drawn size, for a picture with no transparent pixel, whose
// blend leaves nothing of what lies beneath; null for any other.
HBITMAP PictureCache::scaledOpaque(const Picture& picture, HBITMAP source, int w, int h) {
    const auto key = std::make_pair(&picture, w);
    // A null entry is an answer too: it spares a picture with transparency a second scan of its
    // pixels at this width.
    if (auto found = scaled_.find(key); found != scaled_.end()) return found->second;
    HBITMAP scaled = nullptr;
    bool opaque = !picture.rgba.empty();
    for (std::uint32_t rgba : picture.rgba) opaque = opaque && (rgba & 0xff) == 0xff;
    std::uint32_t* bits = nullptr;
    if (opaque && (scaled = MakeDib(w, h, &bits)) != nullptr) {
        HDC from = CreateCompatibleDC(nullptr);
        HDC to = CreateCompatibleDC(nullptr);
        HGDIOBJ oldFrom = SelectObject(from, source);
        HGDIOBJ oldTo = SelectObject(to, scaled);
        BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        GdiAlphaBlend(to, 0, 0, w, h, from, 0, 0, picture.width, picture.height, blend);
        SelectObject(from, oldFrom);
        SelectObject(to, oldTo);
        DeleteDC(from);
        DeleteDC(to);
    }
    scaled_.emplace(key, scaled);
    return scaled;
}

HBITMAP PictureCache::bitmapFor(const Picture& picture) {
    auto found = bitmaps_.find(&picture);
    if (found != bitmaps_.end()) return found->second;
    std::uint32_t* bits = nullptr;
    HBITMAP bitmap = MakeDib(picture.width, picture.height, &bits);
    if (bitmap) {
        const std::size_t count = static_cast<std::size_t>(picture.width) * picture.height;
        // Bounded by both counts, so a pixel list shorter than width * height is not read past its
        // end.
        for (std::size_t i = 0; i < count && i < picture.rgba.size(); ++i)
            bits[i] = Bgra(picture.rgba[i], true);
    }
    bitmaps_.emplace(&picture, bitmap);
    return bitmap;
}

void PictureCache::draw(HDC dc, const Picture& picture, int x, int y, UINT dpi) {
    HBITMAP bitmap = bitmapFor(picture);
    if (!bitmap) return;
    const int w = NaturalPixels(picture.width, dpi), h = NaturalPixels(picture.height, dpi);
    HBITMAP opaque = scaledOpaque(picture, bitmap, w, h);
    HDC source = sourceFor(opaque ? opaque : bitmap);
    if (!source) return;
    if (opaque) {
        BitBlt(dc, x, y, w, h, source, 0, 0, SRCCOPY);
    } else {
        // GdiAlphaBlend with AC_SRC_ALPHA expects colours already multiplied by their alpha, which
        // is how bitmapFor stores them; the constant 255 adds no further fading.
        BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        GdiAlphaBlend(dc, x, y, w, h, source, 0, 0, picture.width, picture.height, blend);
    }
}

// A context that holds `bitmap` for as long as the cache lives: a tiled background copies from
// it hundreds of times in one paint, and making a context for each copy cost more than the copy.
HDC PictureCache::sourceFor(HBITMAP bitmap) {
    if (auto found = sources_.find(bitmap); found != sources_.end()) return found->second;
    HDC source = CreateCompatibleDC(nullptr);
    if (source) SelectObject(source, bitmap);
    sources_.emplace(bitmap, source);
    return source;
}

HICON MakeIcon(const Picture& picture) {
    std::uint32_t* bits = nullptr;
    HBITMAP colour = MakeDib(picture.width, picture.height, &bits);
    if (!colour) return nullptr;
    // Rounds the bits of a row up to whole 16-bit words: a width of 17 gives 32 / 16 * 2 = 4
    // bytes.
    const int stride = (picture.width + 15) / 16 * 2;  // monochrome rows are word aligned
    std::vector<BYTE> mask(static_cast<std::size_t>(stride) * picture.height, 0);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * picture.width + x;
            const std::uint32_t rgba = i < picture.rgba.size() ? picture.rgba[i] : 0;
            bits[i] = Bgra(rgba, false);
            // A set mask bit marks a fully transparent pixel, the leftmost pixel being the top bit
            // of its byte: x = 10 sets 0x80 >> 2 = 0x20 in byte 1. Partly transparent pixels stay
            // unmasked and rely on the alpha in the colour bitmap.
            if ((rgba & 0xff) == 0) mask[y * stride + x / 8] |= static_cast<BYTE>(0x80 >> x % 8);
        }
    }
    HBITMAP monochrome = CreateBitmap(picture.width, picture.height, 1, 1, mask.data());
    ICONINFO info{TRUE, 0, 0, monochrome, colour};
    HICON icon = CreateIconIndirect(&info);
    // CreateIconIndirect copies both bitmaps, so they are still this function's to delete.
    DeleteObject(monochrome);
    DeleteObject(colour);
    return icon;
}

}  // namespace host::win32
