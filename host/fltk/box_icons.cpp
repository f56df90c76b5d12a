/*
 * Draws the three message box icons from character art held in the code, one character per pixel.
 * Each icon function passes its strings to FromRows, which takes the size from them and has
 * ColourOf turn each character into a packed RGBA value. The finished picture is a function-local
 * static: it is built on the first call, and later calls return a reference to the same object.
 * Art with an unknown character or uneven rows throws std::logic_error out of that first call.
 */
#include "host/fltk/box_icons.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace host::fltk {

namespace {

// One character per pixel: '.' transparent, 'k' black, 'w' white, 'g' grey (the shadow),
// 'r' red, 'R' dark red, 'y' yellow, 'b' blue.
std::uint32_t ColourOf(char c) {
    // Colours are packed as 0xRRGGBBAA, with alpha in the lowest byte. Black and transparent
    // differ only there: 0x000000FF is opaque black, 0x00000000 shows what lies behind. 'r' and
    // 'R' are separate cases, so the art is case-sensitive.
    switch (c) {
        case '.':
            return 0x00000000;
        case 'k':
            return 0x000000FF;
        case 'w':
            return 0xFFFFFFFF;
        case 'g':
            return 0x808080FF;
        case 'r':
            return 0xFF0000FF;
        case 'R':
            return 0x800000FF;
        case 'y':
            return 0xFFFF00FF;
        case 'b':
            return 0x0000FFFF;
        default:
            // Throwing makes a mistyped character in the art show itself the first time the icon
            // is asked for, instead of passing as some wrong colour.
            throw std::logic_error("icon character without a colour");
    }
}

host::Picture FromRows(std::initializer_list<const char*> rows) {
    host::Picture p;
    p.height = static_cast<int>(rows.size());
    for (const char* row : rows) {
        const std::string line(row);
        // The first row sets the width, with 0 meaning that it is not known yet; each row is then
        // measured against it.
        if (p.width == 0) p.width = static_cast<int>(line.size());
        // Pixels are found by y * width + x, so one row a character short would shift everything
        // below it sideways.
        if (static_cast<int>(line.size()) != p.width) throw std::logic_error("ragged icon");
        // Rows are appended top to bottom and left to right, so 32 rows of 32 characters give 1024
        // pixels, and the pixel at column 12 of row 2 has index 2 * 32 + 12 = 76.
        for (char c : line) p.rgba.push_back(ColourOf(c));
    }
    return p;
}

}  // namespace

// A red disc with a white cross, a dark red rim and a grey shadow to the lower right.
const host::Picture& StopIcon() {
    // Rows and columns count from 0. The disc fills 2 to 28 both ways, centred on 15, which leaves
    // the last rows and columns for the shadow. The arms of the cross run from row 8 to row 22 and
    // meet at row 15, so a change to one arm needs its mirror image about that row.
    static const host::Picture p = FromRows({
        "................................", "................................",
        "............RRRRRRR.............", ".........RRRRrrrrrRRRR..........",
        "........RRrrrrrrrrrrrRR.........", "......RRrrrrrrrrrrrrrrrRR.......",
        ".....RRrrrrrrrrrrrrrrrrrRR......", ".....RrrrrrrrrrrrrrrrrrrrRg.....",
        "....RrrrwwrrrrrrrrrrrwwrrrRg....", "...RRrrrwwwrrrrrrrrrwwwrrrRR....",
        "...RrrrrrwwwrrrrrrrwwwrrrrrRg...", "...RrrrrrrwwwrrrrrwwwrrrrrrRgg..",
        "..RRrrrrrrrwwwrrrwwwrrrrrrrRRg..", "..RrrrrrrrrrwwwrwwwrrrrrrrrrRg..",
        "..RrrrrrrrrrrwwwwwrrrrrrrrrrRgg.", "..RrrrrrrrrrrrwwwrrrrrrrrrrrRgg.",
        "..RrrrrrrrrrrwwwwwrrrrrrrrrrRgg.", "..RrrrrrrrrrwwwrwwwrrrrrrrrrRgg.",
        "..RRrrrrrrrwwwrrrwwwrrrrrrrRRgg.", "...RrrrrrrwwwrrrrrwwwrrrrrrRggg.",
        "...RrrrrrwwwrrrrrrrwwwrrrrrRggg.", "...RRrrrwwwrrrrrrrrrwwwrrrRRgg..",
        "....RrrrwwrrrrrrrrrrrwwrrrRggg..", ".....RrrrrrrrrrrrrrrrrrrrRgggg..",
        ".....RRrrrrrrrrrrrrrrrrrRRggg...", "......RRrrrrrrrrrrrrrrrRRggg....",
        ".......gRRrrrrrrrrrrrRRggggg....", "........gRRRRrrrrrRRRRggggg.....",
        "..........ggRRRRRRRgggggg.......", "...........ggggggggggggg........",
        "..............ggggggg...........", "................................",
    });
    return p;
}

// A yellow warning triangle with a black rim and a black exclamation mark.
const host::Picture& ExclamationIcon() {
    // The exclamation mark is three pixels wide, in columns 14 to 16: the bar covers rows 9 to 20
    // and the dot rows 22 to 24, with the yellow row 21 keeping them apart. If building throws,
    // the static stays uninitialised and the next call tries again.
    static const host::Picture p = FromRows({
        "................................", "...............k................",
        "..............kkk...............", "..............kykg..............",
        ".............kyyykg.............", ".............kyyykg.............",
        "............kyyyyykg............", "............kyyyyykg............",
        "...........kyyyyyyykg...........", "..........kkyykkkyykk...........",
        "..........kyyykkkyyykg..........", ".........kkyyykkkyyykkg.........",
        ".........kyyyykkkyyyykg.........", "........kkyyyykkkyyyykkg........",
        "........kyyyyykkkyyyyykg........", ".......kkyyyyykkkyyyyykkg.......",
        ".......kyyyyyykkkyyyyyykg.......", "......kkyyyyyykkkyyyyyykkg......",
        "......kyyyyyyykkkyyyyyyykg......", ".....kkyyyyyyykkkyyyyyyykkg.....",
        ".....kyyyyyyyykkkyyyyyyyykg.....", "....kkyyyyyyyyyyyyyyyyyyykkg....",
        "...kkyyyyyyyyykkkyyyyyyyyykk....", "...kkyyyyyyyyykkkyyyyyyyyykkg...",
        "..kkyyyyyyyyyykkkyyyyyyyyyykkg..", "..kkyyyyyyyyyyyyyyyyyyyyyyykkg..",
        ".kkyyyyyyyyyyyyyyyyyyyyyyyyykkg.", ".kkkkkkkkkkkkkkkkkkkkkkkkkkkkkg.",
        "...ggggggggggggggggggggggggggggg", "...ggggggggggggggggggggggggggggg",
        "................................", "................................",
    });
    return p;
}

// A white speech balloon with a blue "i".
const host::Picture& InformationIcon() {
    // The dot and the stem of the "i" share columns 14 to 17, and the foot widens to columns 12 to
    // 19. The grey to the right and below is the balloon's shadow, drawn around the tail as well.
    static const host::Picture p = FromRows({
        "................................", "................................",
        "..........kkkkkkkkkkkk..........", "........kkwwwwwwwwwwwwkk........",
        "......kkwwwwwwwwwwwwwwwwkk......", ".....kwwwwwwwwbbbbwwwwwwwwk.....",
        "....kwwwwwwwwwbbbbwwwwwwwwwk....", "...kwwwwwwwwwwbbbbwwwwwwwwwwk...",
        "...kwwwwwwwwwwwwwwwwwwwwwwwwkg..", "..kwwwwwwwwwwwwwwwwwwwwwwwwwwkg.",
        "..kwwwwwwwwwbbbbbbwwwwwwwwwwwkg.", "..kwwwwwwwwwwwbbbbwwwwwwwwwwwkgg",
        "..kwwwwwwwwwwwbbbbwwwwwwwwwwwkgg", "..kwwwwwwwwwwwbbbbwwwwwwwwwwwkgg",
        "..kwwwwwwwwwwwbbbbwwwwwwwwwwwkgg", "..kwwwwwwwwwwwbbbbwwwwwwwwwwwkgg",
        "..kwwwwwwwwwwwbbbbwwwwwwwwwwwkgg", "...kwwwwwwwwwwbbbbwwwwwwwwwwkggg",
        "...kwwwwwwwwwwbbbbwwwwwwwwwwkggg", "....kwwwwwwwbbbbbbbbwwwwwwwkggg.",
        ".....kwwwwwwbbbbbbbbwwwwwwkgggg.", "......kwwwwwwwwwwwwwwwwwkkgggg..",
        ".......kwwwwwwwwwwwwwwkkggggg...", ".......kwwwkkkkkkkkkkkgggggg....",
        ".......kwwkggggggggggggggg......", ".......kwkgggggggggggggg........",
        ".......kkgggg...................", "......kk.ggg....................",
        "......k..gg.....................", "........gg......................",
        "........g.......................", "................................",
    });
    return p;
}

}  // namespace host::fltk
