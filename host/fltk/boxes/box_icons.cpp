/*
 * Supplies the stop, exclamation and information pictures for message boxes, each written as 32
 * strings with one character per pixel. The local FromRows adds the colour table that the three
 * share and leaves the conversion to host::PictureFromRows. Each icon function keeps its result in
 * a function-local static, so the art is converted on the first call and later calls only return a
 * reference. That initialisation is thread-safe by the language's rules, and the reference stays
 * good until static objects are destroyed at exit.
 */
#include "host/fltk/boxes/box_icons.h"

#include <initializer_list>

#include "host/pixel_rows.h"

namespace host::fltk {

namespace {

// One character per pixel: '.' transparent, 'k' black, 'w' white, 'g' grey (the shadow),
// 'r' red, 'R' dark red, 'y' yellow, 'b' blue.
host::Picture FromRows(std::initializer_list<const char*> rows) {
    // The table pairs each character of the art with a colour packed as 0xRRGGBBAA, so 'b',
    // 0x0000FFFF, is full blue with full alpha. Upper and lower case are separate keys: 'r' is the
    // disc's bright red and 'R' its darker rim. A new character in any icon needs an entry here,
    // and a changed entry recolours every icon that uses it.
    return host::PictureFromRows({{'.', 0x00000000},
                                  {'k', 0x000000FF},
                                  {'w', 0xFFFFFFFF},
                                  {'g', 0x808080FF},
                                  {'r', 0xFF0000FF},
                                  {'R', 0x800000FF},
                                  {'y', 0xFFFF00FF},
                                  {'b', 0x0000FFFF}},
                                 rows);
}

}  // namespace

// A red disc with a white cross, a dark red rim and a grey shadow to the lower right.
const host::Picture& StopIcon() {
    // Each source line holds two rows side by side, so the sixteen lines make 32 rows; read the
    // left string first, then the right. The disc reaches from row 2 to row 28, counting from 0,
    // and the cross is narrowest at row 15, its middle, where it is three pixels wide.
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
    // Returning a reference to the static copies no pixels, and every caller sees the same const
    // picture.
    return p;
}

// A yellow warning triangle with a black rim and a black exclamation mark.
const host::Picture& ExclamationIcon() {
    // Grey pixels follow the right-hand rim and fill rows 28 and 29 from column 3 on, so the light
    // seems to come from the upper left. The black base of the triangle is row 27; moving it means
    // moving the shadow rows with it, or a gap opens between them.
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
    // The letter is drawn in three pieces: a dot in rows 5 to 7, a stem that starts at row 10 with
    // a short serif to the left, and a foot eight pixels wide in rows 19 and 20. The tail hangs
    // from the lower left edge and narrows to a single black pixel in row 28, with its shadow
    // going on to row 30.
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
