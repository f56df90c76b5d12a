/*
 * Checks the pictures that are drawn in code by stating their geometry and colours, pixel by
 * pixel, instead of comparing them with stored images. At() reads one pixel and DrawnAt() finds
 * the error icon of a given size; the two parameterised tests use both and run once for each size.
 * The remaining tests cover the tile, the order and identity of the icon images, and how rows of
 * text become pixels or are refused.
 */
#include "ui/pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/pixel_rows.h"

namespace ui_testing {
namespace {

// Red, green, blue and alpha from the highest byte to the lowest: kNavy has blue 0x80 and full
// alpha, and kClear differs from kBlack only in its alpha of 0.
constexpr std::uint32_t kNavy = 0x000080FF, kBlue = 0x0000FFFF, kBlack = 0x000000FF;
constexpr std::uint32_t kRed = 0xFF0000FF, kDarkRed = 0x800000FF, kWhite = 0xFFFFFFFF,
                        kGrey = 0x808080FF, kClear = 0x00000000;

// Outside the picture counts as transparent.
std::uint32_t At(const host::Picture& p, int x, int y) {
    // The 0 equals kClear, so the neighbour checks below need no bounds test at the picture's
    // edge.
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return 0;
    // Rows lie one after another from the top: in the 16 wide tile, x = 5 and y = 6 is index 101.
    return p.rgba[static_cast<std::size_t>(y * p.width + x)];
}

TEST(TilePicture, IsANavySquareWithARingLitFromTheUpperLeft) {
    const host::Picture& tile = ui::TilePicture();
    ASSERT_EQ(tile.width, 16);
    ASSERT_EQ(tile.height, 16);
    ASSERT_EQ(tile.rgba.size(), 256u);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            std::uint32_t expected = kNavy;
            // Each side of the ring is three pixels long, 6 to 8, so its corners such as (5,5) and
            // (9,9) stay navy, as does its inside.
            if ((y == 5 && x >= 6 && x <= 8) || (y >= 6 && y <= 8 && x == 5)) expected = kBlue;
            if ((y == 9 && x >= 6 && x <= 8) || (y >= 6 && y <= 8 && x == 9)) expected = kBlack;
            EXPECT_EQ(At(tile, x, y), expected) << "row " << y << " column " << x;
        }
    }
}

class ErrorIconTest : public ::testing::TestWithParam<int> {};

// Returns the image itself and not a copy, because a test below compares addresses.
const host::Picture& DrawnAt(int size) {
    for (const host::Picture* image : ui::ErrorIconImages())
        if (image->width == size) return *image;
    throw std::logic_error("no error icon image of " + std::to_string(size) + " pixels");
}

TEST_P(ErrorIconTest, IsARimmedRedDiscWithAWhiteCrossAndALowerRightShadow) {
    const host::Picture& icon = DrawnAt(GetParam());
    const int n = GetParam();
    ASSERT_EQ(icon.width, n);
    ASSERT_EQ(icon.height, n);
    ASSERT_EQ(icon.rgba.size(), static_cast<std::size_t>(n * n));

    std::map<std::uint32_t, int> counts;
    for (std::uint32_t px : icon.rgba) ++counts[px];
    for (const auto& [colour, count] : counts) {
        EXPECT_TRUE(colour == kRed || colour == kDarkRed || colour == kWhite || colour == kGrey ||
                    colour == kClear)
            << std::hex << colour;
    }
    // Indexing the map gives 0 for a colour that never occurred, so a missing one fails here.
    for (std::uint32_t colour : {kRed, kDarkRed, kWhite, kGrey, kClear}) {
        EXPECT_GT(counts[colour], 0) << std::hex << colour;
    }
    EXPECT_GT(counts[kRed], counts[kWhite]);

    // Covers three corners, (0,0) twice. The lower right one, towards which the shadow falls, is
    // left out.
    for (int corner : {0, n - 1}) {
        EXPECT_EQ(At(icon, corner, 0), kClear);
        EXPECT_EQ(At(icon, 0, corner), kClear);
    }
    // All the sizes are even, so there is no single middle pixel; this is the upper left of the
    // four, 7 for n = 16.
    const int centre = n / 2 - 1;
    EXPECT_EQ(At(icon, centre, centre), kWhite) << "the arms cross in the middle";

    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const std::uint32_t px = At(icon, x, y);
            if (px == kGrey) {
                // Strictly below the diagonal from lower left to upper right: for n = 16, (8,8)
                // passes with 16 and (7,8) fails with 15.
                EXPECT_GT(x + y, n - 1) << "shadow at " << x << "," << y;
            }
            // The rim closes the disc: red and white never touch the outside directly.
            if (px == kRed || px == kWhite) {
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const std::uint32_t next = At(icon, x + dx, y + dy);
                    EXPECT_TRUE(next != kClear && next != kGrey) << x << "," << y;
                }
            }
        }
    }
}

// Disc and cross are drawn alike on either side of both axes and of both diagonals: a pixel
// slipped in drawing one size shows as a pixel whose mirror image differs. The shadow, which
// only lies to the lower right, is left out.
TEST_P(ErrorIconTest, DiscAndCrossAreSymmetricAboutTheDiscsCentre) {
    const host::Picture& icon = DrawnAt(GetParam());
    const int n = GetParam();
    // Starting out of range lets the first disc pixel set both. If there is none, the loops below
    // do not run and the last check fails, since column n reads as transparent.
    int low = n, high = -1;  // the disc's first and last row
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const std::uint32_t px = At(icon, x, y);
            if (px == kRed || px == kDarkRed || px == kWhite) {
                low = std::min(low, y);
                high = std::max(high, y);
            }
        }
    }
    auto disc = [&](int x, int y) {
        const std::uint32_t px = At(icon, x, y);
        return px == kGrey ? kClear : px;
    };
    // Using the sum avoids a centre that falls between two pixels: with low 1 and high 12, m is 13
    // and x = 3 mirrors to 10.
    const int m = low + high;  // a pixel's mirror is m - x
    for (int y = low; y <= high; ++y) {
        for (int x = low; x <= high; ++x) {
            const std::uint32_t px = disc(x, y);
            EXPECT_EQ(disc(m - x, y), px) << "left and right of " << x << "," << y;
            EXPECT_EQ(disc(x, m - y), px) << "above and below " << x << "," << y;
            // Together with the two mirrors above, this also gives symmetry about the other
            // diagonal.
            EXPECT_EQ(disc(y, x), px) << "across the diagonal " << x << "," << y;
        }
    }
    EXPECT_NE(disc(low, m / 2), kClear) << "the disc reaches its row's ends";
}

// The sizes must be ones that ErrorIconImages() holds, or DrawnAt() throws. The lambda names the
// runs "16px" and so on.
INSTANTIATE_TEST_SUITE_P(Sizes, ErrorIconTest, ::testing::Values(16, 20, 24, 32, 40, 48),
                         [](const auto& info) { return std::to_string(info.param) + "px"; });

// The windows' own icons are two of the drawn images, which are in order of size.
TEST(ErrorIconImages, AreSmallestFirstAndIncludeTheWindowsOwnIcons) {
    std::vector<int> sizes;
    for (const host::Picture* image : ui::ErrorIconImages()) sizes.push_back(image->width);
    EXPECT_EQ(sizes, (std::vector<int>{16, 20, 24, 32, 40, 48}));
    // Addresses are compared, so an equal copy would not do.
    EXPECT_EQ(&DrawnAt(16), &ui::ErrorIcon16());
    EXPECT_EQ(&DrawnAt(32), &ui::ErrorIcon32());
}

TEST(PictureFromRows, ReadsRowsTopDownThroughThePalette) {
    // The pattern differs from its mirror image both ways, so a flipped or reversed reading would
    // show.
    const host::Picture p = host::PictureFromRows({{'.', kClear}, {'r', kRed}}, {"r..", ".rr"});
    EXPECT_EQ(p.width, 3);
    EXPECT_EQ(p.height, 2);
    EXPECT_EQ(p.rgba, (std::vector<std::uint32_t>{kRed, kClear, kClear, kClear, kRed, kRed}));
}

// A slip in a picture drawn as text must fail at first use, not draw something else.
TEST(PictureFromRows, RefusesRaggedRowsAndCharactersWithoutAColour) {
    const std::initializer_list<host::PixelColour> palette = {{'.', kClear}, {'r', kRed}};
    // The uneven rows come longer, shorter and after an empty first row; the last case has even
    // rows but an x that the palette lacks.
    EXPECT_THROW(host::PictureFromRows(palette, {"r.", "r.."}), std::logic_error);
    EXPECT_THROW(host::PictureFromRows(palette, {"r..", "r."}), std::logic_error);
    EXPECT_THROW(host::PictureFromRows(palette, {"", "r"}), std::logic_error);
    EXPECT_THROW(host::PictureFromRows(palette, {"r.", ".x"}), std::logic_error);
}

}  // namespace
}  // namespace ui_testing
