/*
 * Drops the fraction, so 7.9 gives 7; negatives and NaN give 0.
 */
#include "core/number_text.h"

#include <cmath>

namespace core {

std::string TextOf(double value) {
    if (!(value > 0.0)) return "0";
    return std::to_string(static_cast<long long>(std::floor(value)));
}

}  // namespace core
