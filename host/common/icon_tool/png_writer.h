#pragma once

#include <string>

#include "host/host.h"

namespace host {

// A picture as a PNG file's bytes: 8-bit RGBA, each row filtered the way that leaves the
// fewest distinct bytes, then deflated by zlib: a block-scaled 256 x 256 icon is a few
// kilobytes. Only the build-time icon tools use it; the program itself never links zlib.
std::string EncodePng(const host::Picture& picture);

}  // namespace host
