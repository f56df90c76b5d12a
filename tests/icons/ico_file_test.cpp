#include "host/win32/icon_tool/ico_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/icons/decode_png.h"
#include "ui/pictures.h"
#include "ui/program_icon.h"

namespace icon_testing {
namespace {

std::uint32_t Read(const std::vector<std::uint8_t>& f, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | f.at(at + static_cast<std::size_t>(i));
    return v;
}

struct Entry {
    int width, height, colours, bits;
    std::size_t size, offset;
};

std::vector<Entry> Directory(const std::vector<std::uint8_t>& f) {
    EXPECT_EQ(Read(f, 0, 2), 0u);
    EXPECT_EQ(Read(f, 2, 2), 1u);  // an icon, not a cursor
    std::vector<Entry> entries;
    for (std::size_t i = 0, n = Read(f, 4, 2); i < n; ++i) {
        const std::size_t at = 6 + 16 * i;
        entries.push_back({static_cast<int>(f.at(at)), static_cast<int>(f.at(at + 1)),
                           static_cast<int>(f.at(at + 2)), static_cast<int>(Read(f, at + 6, 2)),
                           Read(f, at + 8, 4), Read(f, at + 12, 4)});
    }
    return entries;
}

// A bitmap image read back the way Windows draws it: a transparent pixel is one whose mask
// bit is set; the others take their colour from the palette or the 32-bit pixel.
host::Picture DecodeBitmap(const std::vector<std::uint8_t>& f, std::size_t at) {
    EXPECT_EQ(Read(f, at, 4), 40u);
    host::Picture p;
    p.width = static_cast<int>(Read(f, at + 4, 4));
    p.height = static_cast<int>(Read(f, at + 8, 4)) / 2;  // colour rows, then the mask's
    const int bits = static_cast<int>(Read(f, at + 14, 2));
    const std::size_t palette = at + 40, colours = palette + (bits == 4 ? 64 : 0);
    const std::size_t colourRow = static_cast<std::size_t>((p.width * bits + 31) / 32 * 4);
    const std::size_t maskRow = static_cast<std::size_t>((p.width + 31) / 32 * 4);
    const std::size_t mask = colours + colourRow * p.height;
    for (int y = 0; y < p.height; ++y) {
        const std::size_t row = static_cast<std::size_t>(p.height - 1 - y);  // bottom-up
        for (int x = 0; x < p.width; ++x) {
            const bool clear = f.at(mask + maskRow * row + x / 8) & (0x80 >> x % 8);
            // Blue, green, red in the file: read little-endian, that is 0xRRGGBB.
            std::uint32_t rgb;
            if (bits == 4) {
                const std::uint8_t pair = f.at(colours + colourRow * row + x / 2);
                rgb = Read(f, palette + 4 * (x % 2 ? pair & 0xF : pair >> 4), 3);
            } else {
                rgb = Read(f, colours + colourRow * row + 4 * static_cast<std::size_t>(x), 3);
            }
            p.rgba.push_back(clear ? 0x00000000 : rgb << 8 | 0xFF);
        }
    }
    return p;
}

// Each size of the program's icon file and the drawn image its pixels come from: the image
// itself where the size has one of its own, else that image with every pixel a square block.
struct IconSize {
    int size;
    int drawn;  // the error icon image's size
};
const IconSize kIconSizes[] = {{16, 16}, {20, 20}, {24, 24}, {32, 32},
                               {40, 40}, {48, 48}, {64, 32}, {256, 32}};

const host::Picture& Drawn(int size) {
    for (const host::Picture* image : ui::ErrorIconImages())
        if (image->width == size) return *image;
    throw std::logic_error("no error icon image of " + std::to_string(size) + " pixels");
}

// The program's icon file as the Windows build makes it: the smaller sizes as 16-colour
// bitmaps that every Windows reads, the 256 x 256 one as a PNG image, each read back with the
// pixels of the drawn image it comes from, and the directory describing the file exactly.
TEST(IcoFile, HoldsEveryProgramIconSizeWithItsDrawnPixels) {
    std::vector<int> sizes;
    for (const IconSize& s : kIconSizes) sizes.push_back(s.size);
    ASSERT_EQ(std::vector<int>(std::begin(icon_tool::kProgramIconSizes),
                               std::end(icon_tool::kProgramIconSizes)),
              sizes)
        << "the tool writes the sizes of this table";
    std::vector<host::Picture> pictures;
    for (int size : sizes) pictures.push_back(ui::ProgramIcon(size));
    std::vector<const host::Picture*> order;
    for (const auto& p : pictures) order.push_back(&p);
    const std::vector<std::uint8_t> file = icon_tool::EncodeIco(order);

    const std::vector<Entry> entries = Directory(file);
    ASSERT_EQ(entries.size(), sizes.size());
    std::size_t next = 6 + 16 * entries.size();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        const int size = kIconSizes[i].size;
        SCOPED_TRACE(size);
        EXPECT_EQ(e.width, size & 0xFF);  // 256 is written as 0
        EXPECT_EQ(e.height, size & 0xFF);
        EXPECT_EQ(e.offset, next);
        next += e.size;
        ASSERT_LE(next, file.size());
        host::Picture decoded;
        if (size == 256) {
            EXPECT_EQ(e.bits, 32);
            EXPECT_EQ(e.colours, 0);
            const std::string png(file.begin() + static_cast<long>(e.offset),
                                  file.begin() + static_cast<long>(e.offset + e.size));
            ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
            decoded = DecodePng(png);
        } else {
            EXPECT_EQ(e.bits, 4);
            EXPECT_EQ(e.colours, 16);
            decoded = DecodeBitmap(file, e.offset);
        }
        ASSERT_EQ(decoded.width, size);
        ASSERT_EQ(decoded.height, size);
        const host::Picture& drawn = Drawn(kIconSizes[i].drawn);
        const int scale = size / drawn.width;
        ASSERT_EQ(scale * drawn.width, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                ASSERT_EQ(decoded.rgba[static_cast<std::size_t>(y * size + x)],
                          drawn.rgba[static_cast<std::size_t>(y / scale * drawn.width + x / scale)])
                    << "column " << x << " row " << y;
    }
    EXPECT_EQ(next, file.size());
}

TEST(IcoFile, RefusesPicturesNoIconCanHold) {
    host::Picture tooWide;
    tooWide.width = 257;
    tooWide.height = 1;
    tooWide.rgba.assign(257, 0xFF0000FF);
    host::Picture ragged;
    ragged.width = ragged.height = 2;
    ragged.rgba.assign(3, 0xFF0000FF);
    for (const host::Picture* p : {&tooWide, &ragged})
        EXPECT_THROW(icon_tool::EncodeIco({p}), std::invalid_argument);
}

}  // namespace
}  // namespace icon_testing
