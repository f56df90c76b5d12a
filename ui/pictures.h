#pragma once

#include "host/host.h"

namespace ui {

// The pictures of the three windows as pixel data, built once and kept for the whole run.
const host::Picture& TilePicture();  // 16 x 16, tiled over the control window
const host::Picture& ErrorIcon32();  // the red stop disc, as the icon boxes show it
const host::Picture& ErrorIcon16();  // the same icon's small image

}  // namespace ui
