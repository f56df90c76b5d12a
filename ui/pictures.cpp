#include "ui/pictures.h"

#include <cstdint>
#include <initializer_list>

#include "host/pixel_rows.h"

namespace ui {

namespace {

using host::PixelColour;

constexpr std::uint32_t kTransparent = 0x00000000;
constexpr std::uint32_t kNavy = 0x000080FF;
constexpr std::uint32_t kBlue = 0x0000FFFF;
constexpr std::uint32_t kBlack = 0x000000FF;
constexpr std::uint32_t kRed = 0xFF0000FF;
constexpr std::uint32_t kDarkRed = 0x800000FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kGrey = 0x808080FF;

// The tile: a navy square with a small raised ring lit from the upper left.
host::Picture MakeTile() {
    return host::PictureFromRows({{'n', kNavy}, {'b', kBlue}, {'k', kBlack}},
                                 {
                                     "nnnnnnnnnnnnnnnn",  // 0
                                     "nnnnnnnnnnnnnnnn",  // 1
                                     "nnnnnnnnnnnnnnnn",  // 2
                                     "nnnnnnnnnnnnnnnn",  // 3
                                     "nnnnnnnnnnnnnnnn",  // 4
                                     "nnnnnnbbbnnnnnnn",  // 5
                                     "nnnnnbnnnknnnnnn",  // 6
                                     "nnnnnbnnnknnnnnn",  // 7
                                     "nnnnnbnnnknnnnnn",  // 8
                                     "nnnnnnkkknnnnnnn",  // 9
                                     "nnnnnnnnnnnnnnnn",  // 10
                                     "nnnnnnnnnnnnnnnn",  // 11
                                     "nnnnnnnnnnnnnnnn",  // 12
                                     "nnnnnnnnnnnnnnnn",  // 13
                                     "nnnnnnnnnnnnnnnn",  // 14
                                     "nnnnnnnnnnnnnnnn",  // 15
                                 });
}

// Both icon images share the standard 16-colour palette's red, dark red, white and grey.
const std::initializer_list<PixelColour> kIconPalette = {
    {'.', kTransparent}, {'R', kRed}, {'d', kDarkRed}, {'W', kWhite}, {'g', kGrey}};

host::Picture MakeIcon32() {
    return host::PictureFromRows(
        kIconPalette, {
                          "................................", "................................",
                          "..........dddddddddd............", "........ddRRRRRRRRRRdd..........",
                          ".......dRRRRRRRRRRRRRRd.........", ".....ddRRRRRRRRRRRRRRRRdd.......",
                          ".....dRRRRRRRRRRRRRRRRRRd.......", "....dRRRRRRRRRRRRRRRRRRRRdg.....",
                          "...dRRRRWWRRRRRRRRRRWWRRRRd.....", "...dRRRRWWWRRRRRRRRWWWRRRRdg....",
                          "..dRRRRRRWWWRRRRRRWWWRRRRRRdg...", "..dRRRRRRRWWWRRRRWWWRRRRRRRdg...",
                          "..dRRRRRRRRWWWRRWWWRRRRRRRRdgg..", "..dRRRRRRRRRWWWWWWRRRRRRRRRdgg..",
                          "..dRRRRRRRRRRWWWWRRRRRRRRRRdgg..", "..dRRRRRRRRRRWWWWRRRRRRRRRRdgg..",
                          "..dRRRRRRRRRWWWWWWRRRRRRRRRdgg..", "..dRRRRRRRRWWWRRWWWRRRRRRRRdgg..",
                          "..dRRRRRRRWWWRRRRWWWRRRRRRRdgg..", "..dRRRRRRWWWRRRRRRWWWRRRRRRdgg..",
                          "...dRRRRWWWRRRRRRRRWWWRRRRdggg..", "...dRRRRWWRRRRRRRRRRWWRRRRdggg..",
                          "....dRRRRRRRRRRRRRRRRRRRRdggg...", ".....dRRRRRRRRRRRRRRRRRRdgggg...",
                          ".....ddRRRRRRRRRRRRRRRRddggg....", ".......dRRRRRRRRRRRRRRdgggg.....",
                          ".......gddRRRRRRRRRRddggggg.....", ".........gddddddddddggggg.......",
                          "..........gggggggggggggg........", "............gggggggggg..........",
                          "................................", "................................",
                      });
}

host::Picture MakeIcon16() {
    return host::PictureFromRows(kIconPalette, {
                                                   "................",
                                                   "....dddddd......",
                                                   "...dRRRRRRd.....",
                                                   "..dRRRRRRRRd....",
                                                   ".dRRWRRRRWRRd...",
                                                   ".dRRRWRRWRRRdg..",
                                                   ".dRRRRWWRRRRdg..",
                                                   ".dRRRRWWRRRRdg..",
                                                   ".dRRRWRRWRRRdg..",
                                                   ".dRRWRRRRWRRdg..",
                                                   "..dRRRRRRRRdgg..",
                                                   "...dRRRRRRdgg...",
                                                   "....ddddddgg....",
                                                   ".....gggggg.....",
                                                   "................",
                                                   "................",
                                               });
}

}  // namespace

const host::Picture& TilePicture() {
    static const host::Picture picture = MakeTile();
    return picture;
}

const host::Picture& ErrorIcon32() {
    static const host::Picture picture = MakeIcon32();
    return picture;
}

const host::Picture& ErrorIcon16() {
    static const host::Picture picture = MakeIcon16();
    return picture;
}

}  // namespace ui
