#include "ui/pictures.h"

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

namespace ui {

namespace {

struct PaletteEntry {
    char key;
    std::uint32_t rgba;  // 0xRRGGBBAA
};

constexpr std::uint32_t kTransparent = 0x00000000;
constexpr std::uint32_t kNavy = 0x000080FF;
constexpr std::uint32_t kBlue = 0x0000FFFF;
constexpr std::uint32_t kBlack = 0x000000FF;
constexpr std::uint32_t kRed = 0xFF0000FF;
constexpr std::uint32_t kDarkRed = 0x800000FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kGrey = 0x808080FF;

// Rows of characters, one per pixel, each looked up in the palette. A picture drawn as text
// can be checked against its description by eye; a malformed row fails loudly at first use.
host::Picture FromRows(std::initializer_list<PaletteEntry> palette,
                       std::initializer_list<const char*> rows) {
    host::Picture p;
    p.height = static_cast<int>(rows.size());
    for (const char* row : rows) {
        const std::string line(row);
        if (p.width == 0) p.width = static_cast<int>(line.size());
        if (static_cast<int>(line.size()) != p.width) throw std::logic_error("ragged picture");
        for (char c : line) {
            bool found = false;
            for (const PaletteEntry& e : palette) {
                if (e.key == c) {
                    p.rgba.push_back(e.rgba);
                    found = true;
                    break;
                }
            }
            if (!found) throw std::logic_error("picture character without a colour");
        }
    }
    return p;
}

// The tile: a navy square with a small raised ring lit from the upper left.
host::Picture MakeTile() {
    return FromRows({{'n', kNavy}, {'b', kBlue}, {'k', kBlack}},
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
const std::initializer_list<PaletteEntry> kIconPalette = {
    {'.', kTransparent}, {'R', kRed}, {'d', kDarkRed}, {'W', kWhite}, {'g', kGrey}};

host::Picture MakeIcon32() {
    return FromRows(kIconPalette,
                    {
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
    return FromRows(kIconPalette, {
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
