#include "core/random_source.h"

#include <cmath>

namespace core {

int Draw(RandomSource& source, int k) {
    const double product = static_cast<double>(source.next()) * k;
    if (!(product >= 0.0)) return 0;  // negative or NaN
    const double floored = std::floor(product);
    if (floored >= k) return k - 1;
    return static_cast<int>(floored);
}

void SeededStream::seedWith(std::uint64_t seed) {
    state_ = seed;
}

// splitmix64: every seed gives a full-quality stream, neighbouring seeds included.
float SeededStream::next() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits scaled by 2^-24: exactly representable in a float, at most 1 - 2^-24.
    return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

}  // namespace core
