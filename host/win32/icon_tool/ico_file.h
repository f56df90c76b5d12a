#pragma once

// The Windows .ico file format, written from the program's own pictures so that the program's
// icon resource is made from the very pixels its windows show.

#include <cstdint>
#include <vector>

#include "host/host.h"

namespace icon_tool {

// One icon file holding every picture as one image, in the given order. A 256 x 256 picture
// is stored as a PNG image. Of the others, one of at most 16 colours is stored with a
// 16-colour palette, any other with 32-bit colour; both carry the transparency mask.
// Pictures must be 1 to 256 pixels on each side.
std::vector<std::uint8_t> EncodeIco(const std::vector<const host::Picture*>& pictures);

}  // namespace icon_tool
