#pragma once

#include "host/host.h"

namespace ui {

// The program's icon at a desktop's size: the error icon's image drawn for that size where
// there is one, else one of its images enlarged by a whole factor (each pixel a square block,
// so the pixel art stays crisp) and centred on a transparent square. Of the images the one
// that covers more of the square is taken, the larger one (more detail) on a tie: 22 gets the
// 20 x 20 image with a one-pixel border, 64 and 256 the 32 x 32 one doubled and times eight.
// Throws std::invalid_argument below 16 pixels, where no image fits.
host::Picture ProgramIcon(int size);

}  // namespace ui
