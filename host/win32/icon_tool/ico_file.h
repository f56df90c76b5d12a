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

// The sizes of the program's icon file: the small and the large icon at 100, 125, 150 and
// 200 % (16 and 32, 20 and 40, 24 and 48, 32 and 64) and Explorer's extra large one, so that
// Windows never has to resample the pixel art for a window, the taskbar or a folder view.
inline constexpr int kProgramIconSizes[] = {16, 20, 24, 32, 40, 48, 64, 256};

}  // namespace icon_tool
