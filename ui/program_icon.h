#pragma once

#include "host/host.h"

namespace ui {

// The program's icon at a desktop's size: the error icon's 32 x 32 or 16 x 16 image,
// enlarged by a whole factor (each pixel a square block, so the pixel art stays crisp) and
// centred on a transparent square. Of the two images the one that covers more of the square
// is taken, the 32 x 32 one on a tie since it has more detail: 22 and 24 get the small image
// as it is with a transparent border, 48 the small one tripled, 64 and up the large one.
// Throws std::invalid_argument below 16 pixels, where neither image fits.
host::Picture ProgramIcon(int size);

}  // namespace ui
