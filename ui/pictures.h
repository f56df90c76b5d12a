#pragma once

#include <vector>

#include "host/host.h"

namespace ui {

// The pictures of the three windows as pixel data, built once and kept for the whole run.
const host::Picture& TilePicture();  // 16 x 16, tiled over the control window
const host::Picture& ErrorIcon32();  // the red stop disc, as the icon boxes show it
const host::Picture& ErrorIcon16();  // the same icon's small image

// Every image of the error icon, each drawn pixel by pixel for its own size, smallest first:
// 16, 20, 24, 32, 40 and 48 pixels square, the sizes of the small and the large icon at 100,
// 125 and 150 % and of the small one at 200 %.
const std::vector<const host::Picture*>& ErrorIconImages();

}  // namespace ui
