#pragma once

#include <cstdint>
#include <initializer_list>

#include "host/host.h"

namespace host {

// One character of a picture drawn as text and the colour it stands for.
struct PixelColour {
    char key;
    std::uint32_t rgba;  // 0xRRGGBBAA
};

// Rows of characters, one per pixel, each looked up in the palette. A picture drawn as text
// can be checked against its description by eye; rows of unequal length or a character the
// palette lacks throw std::logic_error, so a slip in the drawing fails loudly at first use.
Picture PictureFromRows(std::initializer_list<PixelColour> palette,
                        std::initializer_list<const char*> rows);

}  // namespace host
