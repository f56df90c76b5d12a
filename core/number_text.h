#pragma once

#include <string>

namespace core {

// Plain decimal digits of a whole, non-negative number: no sign, no leading zeros, no grouping,
// no decimal point. Single-precision and 16-bit values print alike.
std::string TextOf(double value);

}  // namespace core
