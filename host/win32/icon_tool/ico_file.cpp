/*
 * Turns pictures into the bytes of one icon file, in memory. Each picture is checked and encoded
 * first, because the directory at the front of the file needs every image's size and offset before
 * any image data is written. Palette decides between 4-bit and 32-bit storage, and both the
 * encoder and the directory rely on its answer. Pixels are words with red in the top byte and
 * alpha in the lowest.
 */
#include "host/win32/icon_tool/ico_file.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "host/common/icon_tool/png_writer.h"

namespace icon_tool {
namespace {

class Writer {
  public:
    explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}
    void u8(unsigned v) { out_.push_back(static_cast<std::uint8_t>(v)); }
    // Low byte first, as the format requires: 0x1234 goes out as 34 12.
    void u16(unsigned v) {
        u8(v & 0xff);
        u8(v >> 8 & 0xff);
    }
    void u32(std::uint32_t v) {
        u16(v & 0xffff);
        u16(v >> 16);
    }

  private:
    std::vector<std::uint8_t>& out_;
};

// Any alpha above zero counts as opaque here, so a faint pixel still takes a palette entry and
// stays out of the mask.
bool Opaque(std::uint32_t rgba) {
    return (rgba & 0xff) != 0;
}
std::uint32_t Rgb(std::uint32_t rgba) {
    return rgba >> 8;
}

// The distinct colours of the opaque pixels after black, which transparent pixels must hold
// since Windows XORs them onto the background; more than 16 means the picture needs 32 bits.
std::vector<std::uint32_t> Palette(const host::Picture& p) {
    std::vector<std::uint32_t> colours = {0};
    for (std::uint32_t px : p.rgba) {
        if (!Opaque(px)) continue;
        if (std::find(colours.begin(), colours.end(), Rgb(px)) == colours.end())
            colours.push_back(Rgb(px));
        // Stopping at 17 entries is enough for the callers, which only ask whether the size
        // exceeds 16. Black holds the first entry, so 15 other colours fit.
        if (colours.size() > 16) break;
    }
    return colours;
}

// Rows are padded to whole 32-bit words: 48 pixels take 24 bytes at 4 bits, and 17 pixels at 1 bit
// take 4.
std::size_t RowBytes(int width, int bits) {
    return static_cast<std::size_t>((width * bits + 31) / 32 * 4);
}

// A BITMAPINFOHEADER image of twice the height (colour rows, then the AND mask), bottom-up.
std::vector<std::uint8_t> EncodeImage(const host::Picture& p) {
    const std::vector<std::uint32_t> palette = Palette(p);
    const bool paletted = palette.size() <= 16;
    const int bits = paletted ? 4 : 32;
    const std::size_t colourRow = RowBytes(p.width, bits), maskRow = RowBytes(p.width, 1);

    std::vector<std::uint8_t> image;
    Writer w(image);
    w.u32(40);
    w.u32(static_cast<std::uint32_t>(p.width));
    w.u32(static_cast<std::uint32_t>(p.height * 2));
    w.u16(1);
    w.u16(static_cast<unsigned>(bits));
    w.u32(0);  // BI_RGB
    w.u32(static_cast<std::uint32_t>((colourRow + maskRow) * p.height));
    w.u32(0);
    w.u32(0);
    w.u32(paletted ? 16 : 0);
    w.u32(0);
    // The header has announced 16 entries, so all 16 are written, the unused ones as black; fewer
    // would shift the pixel data that follows.
    if (paletted) {
        for (std::size_t i = 0; i < 16; ++i) {
            const std::uint32_t rgb = i < palette.size() ? palette[i] : 0;
            w.u8(rgb & 0xff);
            w.u8(rgb >> 8 & 0xff);
            w.u8(rgb >> 16 & 0xff);
            w.u8(0);
        }
    }
    const std::size_t colourStart = image.size();
    // Zero filling lets the loop below only set bits: untouched pixels are palette index 0 and
    // unmasked.
    image.resize(colourStart + (colourRow + maskRow) * p.height, 0);
    for (int y = 0; y < p.height; ++y) {
        const int row = p.height - 1 - y;  // bottom-up
        std::uint8_t* colour = image.data() + colourStart + colourRow * row;
        std::uint8_t* mask = image.data() + colourStart + colourRow * p.height + maskRow * row;
        for (int x = 0; x < p.width; ++x) {
            const std::uint32_t px = p.rgba[static_cast<std::size_t>(y) * p.width + x];
            // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
            if (!Opaque(px)) mask[x / 8] |= static_cast<std::uint8_t>(0x80 >> x % 8);
            if (paletted) {
                if (!Opaque(px)) continue;  // index 0, black
                const auto index = static_cast<std::uint8_t>(
                    std::find(palette.begin(), palette.end(), Rgb(px)) - palette.begin());
                // Two pixels share a byte, the even x in the high half: x = 4 with index 3 adds
                // 0x30 to byte 2, x = 5 adds 0x03.
                colour[x / 2] |= x % 2 ? index : static_cast<std::uint8_t>(index << 4);
            } else {
                colour[x * 4] = static_cast<std::uint8_t>(px >> 8);
                colour[x * 4 + 1] = static_cast<std::uint8_t>(px >> 16);
                colour[x * 4 + 2] = static_cast<std::uint8_t>(px >> 24);
                colour[x * 4 + 3] = static_cast<std::uint8_t>(px);
            }
        }
    }
    return image;
}

// Windows reads a PNG image in an icon since Vista, and the largest image is one: a 256 x 256
// bitmap would be a quarter of a megabyte in every copy of the program. The smaller ones stay
// bitmaps, which every version reads.
bool StoredAsPng(const host::Picture& p) {
    return p.width == 256 && p.height == 256;
}

std::vector<std::uint8_t> EncodePngImage(const host::Picture& p) {
    const std::string png = host::EncodePng(p);
    return std::vector<std::uint8_t>(png.begin(), png.end());
}

}  // namespace

std::vector<std::uint8_t> EncodeIco(const std::vector<const host::Picture*>& pictures) {
    std::vector<std::vector<std::uint8_t>> images;
    for (const host::Picture* p : pictures) {
        // EncodeImage reads the pixels without bounds checks, so the pixel count must match the
        // sides exactly.
        if (p->width < 1 || p->width > 256 || p->height < 1 || p->height > 256 ||
            p->rgba.size() != static_cast<std::size_t>(p->width) * p->height)
            throw std::invalid_argument("picture cannot be an icon image");
        images.push_back(StoredAsPng(*p) ? EncodePngImage(*p) : EncodeImage(*p));
    }
    std::vector<std::uint8_t> file;
    Writer w(file);
    w.u16(0);
    w.u16(1);  // icon
    w.u16(static_cast<unsigned>(images.size()));
    // Image data starts after the 6-byte header and a 16-byte entry per image: at 70 for four
    // images.
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const host::Picture& p = *pictures[i];
        // This must repeat the choice EncodeImage made, or the entry would contradict the image's
        // own header.
        const bool paletted = !StoredAsPng(p) && Palette(p).size() <= 16;
        w.u8(static_cast<unsigned>(p.width) & 0xff);  // 256 is written as 0
        w.u8(static_cast<unsigned>(p.height) & 0xff);
        w.u8(paletted ? 16 : 0);
        w.u8(0);
        w.u16(1);
        w.u16(paletted ? 4 : 32);
        w.u32(static_cast<std::uint32_t>(images[i].size()));
        w.u32(offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const auto& image : images) file.insert(file.end(), image.begin(), image.end());
    return file;
}

}  // namespace icon_tool
