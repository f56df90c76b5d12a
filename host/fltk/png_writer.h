#pragma once

#include <string>

#include "host/host.h"

namespace host::fltk {

// A picture as a PNG file's bytes: 8-bit RGBA, no filtering, stored (uncompressed) deflate
// blocks. Small and dependency-free; the installed icon is 32 x 32.
std::string EncodePng(const host::Picture& picture);

}  // namespace host::fltk
