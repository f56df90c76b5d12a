#pragma once

#include <string>

#include "host/host.h"

namespace host::fltk {

// A picture as a PNG file's bytes: 8-bit RGBA, each row filtered the way that leaves the
// fewest distinct bytes, then deflated with the format's fixed codes. Dependency-free, and
// small enough for the packaged icons: a block-scaled 256 x 256 icon is a few kilobytes.
std::string EncodePng(const host::Picture& picture);

}  // namespace host::fltk
