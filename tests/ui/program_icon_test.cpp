#include "ui/program_icon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "ui/pictures.h"

namespace ui_testing {
namespace {

struct SizeCase {
    int size;
    int source;  // which error icon image, by its size
    int scale;
    int border;  // transparent pixels on each side
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.size << " px";
}

class ProgramIconTest : public ::testing::TestWithParam<SizeCase> {};

// Every pixel of the square is either in the transparent border or a copy of the one source
// pixel whose block it falls in: no blending, no off-centre placement, no cropped edge.
TEST_P(ProgramIconTest, IsTheErrorIconBlockScaledAndCentred) {
    const SizeCase& c = GetParam();
    const host::Picture* found = nullptr;
    for (const host::Picture* image : ui::ErrorIconImages())
        if (image->width == c.source) found = image;
    ASSERT_NE(found, nullptr) << c.source;
    const host::Picture& source = *found;
    const host::Picture icon = ui::ProgramIcon(c.size);
    ASSERT_EQ(icon.width, c.size);
    ASSERT_EQ(icon.height, c.size);
    ASSERT_EQ(icon.rgba.size(), static_cast<std::size_t>(c.size) * c.size);
    ASSERT_EQ(2 * c.border + c.scale * c.source, c.size);
    for (int y = 0; y < c.size; ++y) {
        for (int x = 0; x < c.size; ++x) {
            const int sx = x - c.border, sy = y - c.border;
            const bool inside =
                sx >= 0 && sy >= 0 && sx < c.scale * c.source && sy < c.scale * c.source;
            const std::uint32_t expected =
                inside
                    ? source.rgba[static_cast<std::size_t>(sy / c.scale * c.source + sx / c.scale)]
                    : 0x00000000;
            ASSERT_EQ(icon.rgba[static_cast<std::size_t>(y * c.size + x)], expected)
                << "column " << x << " row " << y;
        }
    }
}

// The hicolor theme's sizes and the Windows icon's: a size drawn for itself is that image as it
// is; else the image that fills more of the square wins, the detailed one on a tie.
INSTANTIATE_TEST_SUITE_P(Sizes, ProgramIconTest,
                         ::testing::Values(SizeCase{16, 16, 1, 0}, SizeCase{20, 20, 1, 0},
                                           SizeCase{22, 20, 1, 1}, SizeCase{24, 24, 1, 0},
                                           SizeCase{32, 32, 1, 0}, SizeCase{40, 40, 1, 0},
                                           SizeCase{44, 40, 1, 2}, SizeCase{48, 48, 1, 0},
                                           SizeCase{64, 32, 2, 0}, SizeCase{128, 32, 4, 0},
                                           SizeCase{256, 32, 8, 0}));

TEST(ProgramIcon, RefusesSizesNeitherImageFits) {
    for (int size : {15, 1, 0, -16}) EXPECT_THROW(ui::ProgramIcon(size), std::invalid_argument);
}

}  // namespace
}  // namespace ui_testing
