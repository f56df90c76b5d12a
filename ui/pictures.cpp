#include "ui/pictures.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "host/pixel_rows.h"

namespace ui {

namespace {

using host::PixelColour;

// Colours are written 0xRRGGBBAA, with alpha in the lowest byte. Here alpha is 00, so the pixel
// shows whatever lies behind it.
constexpr std::uint32_t kTransparent = 0x00000000;
// Read byte by byte: red 00, green 00, blue 80, alpha FF, which is a half-bright, opaque blue.
constexpr std::uint32_t kNavy = 0x000080FF;
constexpr std::uint32_t kBlue = 0x0000FFFF;
// Differs from kTransparent only in its alpha byte; dropping the FF would turn black pixels into
// holes.
constexpr std::uint32_t kBlack = 0x000000FF;
constexpr std::uint32_t kRed = 0xFF0000FF;
constexpr std::uint32_t kDarkRed = 0x800000FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kGrey = 0x808080FF;

// The tile: a navy square with a small raised ring lit from the upper left.
host::Picture MakeTile() {
    // The ring takes rows 5 to 9 and columns 5 to 9: blue on its top and left sides, black on its
    // right and bottom, with the four corners left navy. The outer rows and columns are all navy,
    // so no seam shows where copies of the tile meet.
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

// Every image of the error icon shares the standard 16-colour palette's red, dark red, white
// and grey. Each size is drawn for itself by one rule, so that the family reads as one icon:
// a disc about four fifths of the square with a one-pixel dark rim, the cross's box set in
// about a quarter of the disc from each side, its arms one, three or five pixels across as the
// size grows, and the shadow the disc moved down and right by about a sixteenth of the square.
const std::initializer_list<PixelColour> kIconPalette = {
    {'.', kTransparent}, {'R', kRed}, {'d', kDarkRed}, {'W', kWhite}, {'g', kGrey}};

host::Picture MakeIcon16() {
    return host::PictureFromRows(kIconPalette, {
                                                   "................",  // 0
                                                   "....dddddd......",  // 1
                                                   "...dRRRRRRd.....",  // 2
                                                   "..dRRRRRRRRd....",  // 3
                                                   ".dRRWRRRRWRRd...",  // 4
                                                   ".dRRRWRRWRRRdg..",  // 5
                                                   ".dRRRRWWRRRRdg..",  // 6
                                                   ".dRRRRWWRRRRdg..",  // 7
                                                   ".dRRRWRRWRRRdg..",  // 8
                                                   ".dRRWRRRRWRRdg..",  // 9
                                                   "..dRRRRRRRRdgg..",  // 10
                                                   "...dRRRRRRdgg...",  // 11
                                                   "....ddddddgg....",  // 12
                                                   ".....gggggg.....",  // 13
                                                   "................",  // 14
                                                   "................",  // 15
                                               });
}

host::Picture MakeIcon20() {
    return host::PictureFromRows(kIconPalette, {
                                                   "....................",  // 0
                                                   "......dddddd........",  // 1
                                                   "....ddRRRRRRdd......",  // 2
                                                   "...dRRRRRRRRRRd.....",  // 3
                                                   "..dRRRRRRRRRRRRdg...",  // 4
                                                   "..dRRWRRRRRRWRRdg...",  // 5
                                                   ".dRRRRWRRRRWRRRRdg..",  // 6
                                                   ".dRRRRRWRRWRRRRRdg..",  // 7
                                                   ".dRRRRRRWWRRRRRRdgg.",  // 8
                                                   ".dRRRRRRWWRRRRRRdgg.",  // 9
                                                   ".dRRRRRWRRWRRRRRdgg.",  // 10
                                                   ".dRRRRWRRRRWRRRRdgg.",  // 11
                                                   "..dRRWRRRRRRWRRdgg..",  // 12
                                                   "..dRRRRRRRRRRRRdgg..",  // 13
                                                   "...dRRRRRRRRRRdgg...",  // 14
                                                   "....ddRRRRRRddggg...",  // 15
                                                   "....ggddddddgggg....",  // 16
                                                   "......gggggggg......",  // 17
                                                   "........gggg........",  // 18
                                                   "....................",  // 19
                                               });
}

host::Picture MakeIcon24() {
    return host::PictureFromRows(kIconPalette, {
                                                   "........................",  // 0
                                                   ".......dddddddd.........",  // 1
                                                   ".....ddRRRRRRRRdd.......",  // 2
                                                   "....dRRRRRRRRRRRRd......",  // 3
                                                   "...dRRRRRRRRRRRRRRd.....",  // 4
                                                   "..dRRRRRRRRRRRRRRRRd....",  // 5
                                                   "..dRRRWWRRRRRRWWRRRdg...",  // 6
                                                   ".dRRRRWWWRRRRWWWRRRRdg..",  // 7
                                                   ".dRRRRRWWWRRWWWRRRRRdg..",  // 8
                                                   ".dRRRRRRWWWWWWRRRRRRdgg.",  // 9
                                                   ".dRRRRRRRWWWWRRRRRRRdgg.",  // 10
                                                   ".dRRRRRRRWWWWRRRRRRRdgg.",  // 11
                                                   ".dRRRRRRWWWWWWRRRRRRdgg.",  // 12
                                                   ".dRRRRRWWWRRWWWRRRRRdgg.",  // 13
                                                   ".dRRRRWWWRRRRWWWRRRRdgg.",  // 14
                                                   "..dRRRWWRRRRRRWWRRRdggg.",  // 15
                                                   "..dRRRRRRRRRRRRRRRRdggg.",  // 16
                                                   "...dRRRRRRRRRRRRRRdggg..",  // 17
                                                   "....dRRRRRRRRRRRRdgggg..",  // 18
                                                   ".....ddRRRRRRRRddgggg...",  // 19
                                                   "......gddddddddggggg....",  // 20
                                                   ".......gggggggggggg.....",  // 21
                                                   ".........gggggggg.......",  // 22
                                                   "........................",  // 23
                                               });
}

host::Picture MakeIcon32() {
    return host::PictureFromRows(kIconPalette, {
                                                   "................................",  // 0
                                                   "................................",  // 1
                                                   "..........dddddddddd............",  // 2
                                                   "........ddRRRRRRRRRRdd..........",  // 3
                                                   ".......dRRRRRRRRRRRRRRd.........",  // 4
                                                   ".....ddRRRRRRRRRRRRRRRRdd.......",  // 5
                                                   ".....dRRRRRRRRRRRRRRRRRRd.......",  // 6
                                                   "....dRRRRRRRRRRRRRRRRRRRRdg.....",  // 7
                                                   "...dRRRRWWRRRRRRRRRRWWRRRRd.....",  // 8
                                                   "...dRRRRWWWRRRRRRRRWWWRRRRdg....",  // 9
                                                   "..dRRRRRRWWWRRRRRRWWWRRRRRRdg...",  // 10
                                                   "..dRRRRRRRWWWRRRRWWWRRRRRRRdg...",  // 11
                                                   "..dRRRRRRRRWWWRRWWWRRRRRRRRdgg..",  // 12
                                                   "..dRRRRRRRRRWWWWWWRRRRRRRRRdgg..",  // 13
                                                   "..dRRRRRRRRRRWWWWRRRRRRRRRRdgg..",  // 14
                                                   "..dRRRRRRRRRRWWWWRRRRRRRRRRdgg..",  // 15
                                                   "..dRRRRRRRRRWWWWWWRRRRRRRRRdgg..",  // 16
                                                   "..dRRRRRRRRWWWRRWWWRRRRRRRRdgg..",  // 17
                                                   "..dRRRRRRRWWWRRRRWWWRRRRRRRdgg..",  // 18
                                                   "..dRRRRRRWWWRRRRRRWWWRRRRRRdgg..",  // 19
                                                   "...dRRRRWWWRRRRRRRRWWWRRRRdggg..",  // 20
                                                   "...dRRRRWWRRRRRRRRRRWWRRRRdggg..",  // 21
                                                   "....dRRRRRRRRRRRRRRRRRRRRdggg...",  // 22
                                                   ".....dRRRRRRRRRRRRRRRRRRdgggg...",  // 23
                                                   ".....ddRRRRRRRRRRRRRRRRddggg....",  // 24
                                                   ".......dRRRRRRRRRRRRRRdgggg.....",  // 25
                                                   ".......gddRRRRRRRRRRddggggg.....",  // 26
                                                   ".........gddddddddddggggg.......",  // 27
                                                   "..........gggggggggggggg........",  // 28
                                                   "............gggggggggg..........",  // 29
                                                   "................................",  // 30
                                                   "................................",  // 31
                                               });
}

host::Picture MakeIcon40() {
    return host::PictureFromRows(kIconPalette,
                                 {
                                     "........................................",  // 0
                                     "........................................",  // 1
                                     "........................................",  // 2
                                     "..............dddddddddd................",  // 3
                                     "............ddRRRRRRRRRRdd..............",  // 4
                                     "..........ddRRRRRRRRRRRRRRdd............",  // 5
                                     ".........dRRRRRRRRRRRRRRRRRRd...........",  // 6
                                     "........dRRRRRRRRRRRRRRRRRRRRd..........",  // 7
                                     ".......dRRRRRRRRRRRRRRRRRRRRRRd.........",  // 8
                                     "......dRRRRRRRRRRRRRRRRRRRRRRRRd........",  // 9
                                     ".....dRRRRWWWRRRRRRRRRRRRWWWRRRRd.......",  // 10
                                     ".....dRRRRWWWWRRRRRRRRRRWWWWRRRRdg......",  // 11
                                     "....dRRRRRWWWWWRRRRRRRRWWWWWRRRRRdg.....",  // 12
                                     "....dRRRRRRWWWWWRRRRRRWWWWWRRRRRRdgg....",  // 13
                                     "...dRRRRRRRRWWWWWRRRRWWWWWRRRRRRRRdg....",  // 14
                                     "...dRRRRRRRRRWWWWWRRWWWWWRRRRRRRRRdgg...",  // 15
                                     "...dRRRRRRRRRRWWWWWWWWWWRRRRRRRRRRdgg...",  // 16
                                     "...dRRRRRRRRRRRWWWWWWWWRRRRRRRRRRRdggg..",  // 17
                                     "...dRRRRRRRRRRRRWWWWWWRRRRRRRRRRRRdggg..",  // 18
                                     "...dRRRRRRRRRRRRWWWWWWRRRRRRRRRRRRdggg..",  // 19
                                     "...dRRRRRRRRRRRWWWWWWWWRRRRRRRRRRRdggg..",  // 20
                                     "...dRRRRRRRRRRWWWWWWWWWWRRRRRRRRRRdggg..",  // 21
                                     "...dRRRRRRRRRWWWWWRRWWWWWRRRRRRRRRdggg..",  // 22
                                     "...dRRRRRRRRWWWWWRRRRWWWWWRRRRRRRRdggg..",  // 23
                                     "....dRRRRRRWWWWWRRRRRRWWWWWRRRRRRdgggg..",  // 24
                                     "....dRRRRRWWWWWRRRRRRRRWWWWWRRRRRdgggg..",  // 25
                                     ".....dRRRRWWWWRRRRRRRRRRWWWWRRRRdggggg..",  // 26
                                     ".....dRRRRWWWRRRRRRRRRRRRWWWRRRRdgggg...",  // 27
                                     "......dRRRRRRRRRRRRRRRRRRRRRRRRdggggg...",  // 28
                                     ".......dRRRRRRRRRRRRRRRRRRRRRRdggggg....",  // 29
                                     "........dRRRRRRRRRRRRRRRRRRRRdgggggg....",  // 30
                                     ".........dRRRRRRRRRRRRRRRRRRdgggggg.....",  // 31
                                     "..........ddRRRRRRRRRRRRRRddgggggg......",  // 32
                                     "...........gddRRRRRRRRRRddggggggg.......",  // 33
                                     "............ggddddddddddgggggggg........",  // 34
                                     ".............gggggggggggggggggg.........",  // 35
                                     "...............gggggggggggggg...........",  // 36
                                     ".................gggggggggg.............",  // 37
                                     "........................................",  // 38
                                     "........................................",  // 39
                                 });
}

host::Picture MakeIcon48() {
    return host::PictureFromRows(kIconPalette,
                                 {
                                     "................................................",  // 0
                                     "................................................",  // 1
                                     "................................................",  // 2
                                     "..................dddddddddd....................",  // 3
                                     "...............dddRRRRRRRRRRddd.................",  // 4
                                     ".............ddRRRRRRRRRRRRRRRRdd...............",  // 5
                                     "...........ddRRRRRRRRRRRRRRRRRRRRdd.............",  // 6
                                     "..........dRRRRRRRRRRRRRRRRRRRRRRRRd............",  // 7
                                     ".........dRRRRRRRRRRRRRRRRRRRRRRRRRRd...........",  // 8
                                     "........dRRRRRRRRRRRRRRRRRRRRRRRRRRRRd..........",  // 9
                                     ".......dRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRd.........",  // 10
                                     "......dRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRd........",  // 11
                                     "......dRRRRRWWWRRRRRRRRRRRRRRRRWWWRRRRRdg.......",  // 12
                                     ".....dRRRRRRWWWWRRRRRRRRRRRRRRWWWWRRRRRRdg......",  // 13
                                     ".....dRRRRRRWWWWWRRRRRRRRRRRRWWWWWRRRRRRdgg.....",  // 14
                                     "....dRRRRRRRRWWWWWRRRRRRRRRRWWWWWRRRRRRRRdg.....",  // 15
                                     "....dRRRRRRRRRWWWWWRRRRRRRRWWWWWRRRRRRRRRdgg....",  // 16
                                     "....dRRRRRRRRRRWWWWWRRRRRRWWWWWRRRRRRRRRRdgg....",  // 17
                                     "...dRRRRRRRRRRRRWWWWWRRRRWWWWWRRRRRRRRRRRRdgg...",  // 18
                                     "...dRRRRRRRRRRRRRWWWWWRRWWWWWRRRRRRRRRRRRRdgg...",  // 19
                                     "...dRRRRRRRRRRRRRRWWWWWWWWWWRRRRRRRRRRRRRRdgg...",  // 20
                                     "...dRRRRRRRRRRRRRRRWWWWWWWWRRRRRRRRRRRRRRRdggg..",  // 21
                                     "...dRRRRRRRRRRRRRRRRWWWWWWRRRRRRRRRRRRRRRRdggg..",  // 22
                                     "...dRRRRRRRRRRRRRRRRWWWWWWRRRRRRRRRRRRRRRRdggg..",  // 23
                                     "...dRRRRRRRRRRRRRRRWWWWWWWWRRRRRRRRRRRRRRRdggg..",  // 24
                                     "...dRRRRRRRRRRRRRRWWWWWWWWWWRRRRRRRRRRRRRRdggg..",  // 25
                                     "...dRRRRRRRRRRRRRWWWWWRRWWWWWRRRRRRRRRRRRRdggg..",  // 26
                                     "...dRRRRRRRRRRRRWWWWWRRRRWWWWWRRRRRRRRRRRRdggg..",  // 27
                                     "....dRRRRRRRRRRWWWWWRRRRRRWWWWWRRRRRRRRRRdgggg..",  // 28
                                     "....dRRRRRRRRRWWWWWRRRRRRRRWWWWWRRRRRRRRRdgggg..",  // 29
                                     "....dRRRRRRRRWWWWWRRRRRRRRRRWWWWWRRRRRRRRdgggg..",  // 30
                                     ".....dRRRRRRWWWWWRRRRRRRRRRRRWWWWWRRRRRRdgggg...",  // 31
                                     ".....dRRRRRRWWWWRRRRRRRRRRRRRRWWWWRRRRRRdgggg...",  // 32
                                     "......dRRRRRWWWRRRRRRRRRRRRRRRRWWWRRRRRdggggg...",  // 33
                                     "......dRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRdgggg....",  // 34
                                     ".......dRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRdggggg....",  // 35
                                     "........dRRRRRRRRRRRRRRRRRRRRRRRRRRRRdggggg.....",  // 36
                                     ".........dRRRRRRRRRRRRRRRRRRRRRRRRRRdgggggg.....",  // 37
                                     "..........dRRRRRRRRRRRRRRRRRRRRRRRRdgggggg......",  // 38
                                     "...........ddRRRRRRRRRRRRRRRRRRRRddgggggg.......",  // 39
                                     "............gddRRRRRRRRRRRRRRRRddggggggg........",  // 40
                                     ".............ggdddRRRRRRRRRRdddgggggggg.........",  // 41
                                     "..............ggggddddddddddgggggggggg..........",  // 42
                                     "................gggggggggggggggggggg............",  // 43
                                     "..................gggggggggggggggg..............",  // 44
                                     ".....................gggggggggg.................",  // 45
                                     "................................................",  // 46
                                     "................................................",  // 47
                                 });
}

}  // namespace

const host::Picture& TilePicture() {
    // A local static is built on the first call and never again, even if several threads make that
    // call together.
    static const host::Picture picture = MakeTile();
    return picture;
}

const std::vector<const host::Picture*>& ErrorIconImages() {
    static const host::Picture pictures[] = {MakeIcon16(), MakeIcon20(), MakeIcon24(),
                                             MakeIcon32(), MakeIcon40(), MakeIcon48()};
    static const std::vector<const host::Picture*> images = {
        &pictures[0], &pictures[1], &pictures[2], &pictures[3], &pictures[4], &pictures[5]};
    return images;
}

const host::Picture& ErrorIcon32() {
    return *ErrorIconImages()[3];
}

const host::Picture& ErrorIcon16() {
    return *ErrorIconImages()[0];
}

}  // namespace ui
