#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "host/common/icon_tool/png_writer.h"
#include "tests/icons/decode_png.h"
#include "ui/program_icon.h"

namespace icon_testing {
namespace {

void ExpectRoundTrip(const host::Picture& p) {
    std::string error;
    const host::Picture decoded = DecodePng(host::EncodePng(p), &error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(decoded.width, p.width);
    ASSERT_EQ(decoded.height, p.height);
    ASSERT_EQ(decoded.rgba.size(), p.rgba.size());
    for (std::size_t i = 0; i < p.rgba.size(); ++i)
        ASSERT_EQ(decoded.rgba[i], p.rgba[i]) << "pixel " << i % p.width << "," << i / p.width;
}

// The encoder's hard cases in one picture: noise (literals, and every filter losing to none),
// horizontal runs (long matches one pixel back), rows repeated from just inside deflate's
// 32 KiB window and rows repeated from just outside it.
host::Picture Mixed() {
    host::Picture p;
    p.width = 128;  // 513 bytes a filtered row: 63 rows back is inside the window, 64 outside
    p.height = 200;
    std::mt19937 random(12345);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            std::uint32_t v = static_cast<std::uint32_t>(random());
            if (y >= 64 && y % 3 == 0) v = p.rgba[static_cast<std::size_t>(y - 63) * p.width + x];
            if (y >= 64 && y % 3 == 1) v = p.rgba[static_cast<std::size_t>(y - 64) * p.width + x];
            if (y % 5 == 2 && x > 10) v = p.rgba[static_cast<std::size_t>(y) * p.width + 10];
            p.rgba.push_back(v);
        }
    }
    return p;
}

TEST(PngFile, DecodesToThePicturesExactPixels) {
    host::Picture tiny;
    tiny.width = 3;
    tiny.height = 2;
    tiny.rgba = {0xFF0000FF, 0x00FF0080, 0x00000000, 0x123456FF, 0xFFFFFFFF, 0x0000FFFF};
    host::Picture one;
    one.width = one.height = 1;
    one.rgba = {0x80402001};
    for (const host::Picture& p : {tiny, one, Mixed(), ui::ProgramIcon(22), ui::ProgramIcon(256)}) {
        SCOPED_TRACE(std::to_string(p.width) + " x " + std::to_string(p.height));
        ExpectRoundTrip(p);
    }
}

// Uncompressed, the largest icon would be over 256 KiB; deflated, its few colours and large
// blocks take a few kilobytes.
TEST(PngFile, TheLargestIconIsCompressed) {
    EXPECT_LT(host::EncodePng(ui::ProgramIcon(256)).size(), 8u * 1024);
}

}  // namespace
}  // namespace icon_testing
