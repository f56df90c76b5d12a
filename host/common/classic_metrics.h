#pragma once

// The late-1990s Windows window chrome as every backend draws it: the colours of the classic
// scheme and the sizes of a fixed-single window's border and caption bar, in pixels at 96 DPI
// (a denser display scales each of them). One table, so that a caption drawn by one backend
// cannot come to look unlike the other's.

namespace host::classic {

struct Rgb {
    unsigned char r, g, b;
};

inline constexpr Rgb kFace{192, 192, 192};
inline constexpr Rgb kHighlight{255, 255, 255};
inline constexpr Rgb kLight{223, 223, 223};
inline constexpr Rgb kShadow{128, 128, 128};
inline constexpr Rgb kDarkShadow{0, 0, 0};
inline constexpr Rgb kText{0, 0, 0};

// An edge of two rings, outward in, each with the colour of its top and left lines and the
// colour of its bottom and right ones; the bottom and right lines run the ring's whole length,
// over the corners. Each kind of element has its own order of the four colours: a window's
// frame (and a menu's) is lit light grey outside and white inside, a push button white
// outside, so that the button stands out from the window it is on.
struct Ring {
    Rgb topLeft, bottomRight;
};
struct Edge {
    Ring outer, inner;
};
inline constexpr Edge kWindowEdge{{kLight, kDarkShadow}, {kHighlight, kShadow}};
inline constexpr Edge kMenuEdge = kWindowEdge;
inline constexpr Edge kButtonEdge{{kHighlight, kDarkShadow}, {kLight, kShadow}};
inline constexpr Edge kPressedButtonEdge{{kDarkShadow, kDarkShadow}, {kShadow, kShadow}};
inline constexpr Edge kHeldCaptionButtonEdge{{kDarkShadow, kHighlight}, {kShadow, kLight}};
inline constexpr Edge kSunkenEdge{{kShadow, kHighlight}, {kDarkShadow, kLight}};  // a field
inline constexpr Edge kGroupEdge{{kShadow, kHighlight}, {kHighlight, kShadow}};   // etched

// The caption bar runs from `from` at its left end to `to` at its right.
struct CaptionColours {
    Rgb from, to, text;
};
inline constexpr CaptionColours kActiveCaption{{0, 0, 128}, {16, 132, 208}, {255, 255, 255}};
inline constexpr CaptionColours kInactiveCaption{{128, 128, 128}, {192, 192, 192}, {192, 192, 192}};

// The colour `i` steps of `span` along the bar; the last step is `to` itself.
constexpr Rgb CaptionColourAt(const CaptionColours& c, int i, int span) {
    auto mix = [&](int a, int b) { return static_cast<unsigned char>(a + (b - a) * i / span); };
    return Rgb{mix(c.from.r, c.to.r), mix(c.from.g, c.to.g), mix(c.from.b, c.to.b)};
}

// Outward in: a raised edge of two lines, then the face up to the full border; the caption
// bar on top of the client area, with one line of face between the two. Border, bar and line
// make the 27 pixels (405 twips) a window's outer height has beyond its client height.
inline constexpr int kBorder = 4;
inline constexpr int kEdgeLine = 1;  // each of the raised edge's two lines
inline constexpr int kCaptionBar = 18;
inline constexpr int kCaptionGap = 1;
inline constexpr int kCaptionTop = kBorder + kCaptionBar + kCaptionGap;  // border included

// Within the bar: the title from its left end (or after the icon), the icon and the buttons
// inset from its ends.
inline constexpr int kTitleIndent = 2;
inline constexpr int kIconInset = 1;
inline constexpr int kIconSize = 16;
inline constexpr int kButtonWidth = 16;
inline constexpr int kButtonHeight = 14;
inline constexpr int kButtonInset = 2;
// The close box's cross, one square of a table pixel for each 'x', centred in the box (a
// pixel right and down while the box is held).
inline constexpr const char* kCloseCross[] = {
    "xx....xx",  //
    ".xx..xx.",  //
    "..xxxx..",  //
    "...xx...",  //
    "..xxxx..",  //
    ".xx..xx.",  //
    "xx....xx",
};
inline constexpr int kCloseCrossWidth = 8, kCloseCrossHeight = 7;
// A menu bar under the caption, where a window has one: each item its text and a margin on
// either side, the first a margin in from the frame.
inline constexpr int kMenuBar = 19;
inline constexpr int kMenuItemMargin = 6;
// A length of the table on a display of `dpi`, rounded to nearest; at least 1.
constexpr int Scaled(int pixelsAt96, int dpi) {
    const int scaled = (pixelsAt96 * dpi + 48) / 96;
    return scaled < 1 ? 1 : scaled;
}

// A popup menu: the room for a check mark before each item's text, and after it.
inline constexpr int kMenuCheckMargin = 17;
inline constexpr int kMenuTextRight = 8;
inline constexpr Rgb kMenuHighlight{0, 0, 128};

// What a caption keeps free beyond its title and its buttons, so that a box can be made wide
// enough for its title.
inline constexpr int kTitleSlack = 8;

}  // namespace host::classic
