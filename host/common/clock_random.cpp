#include "host/common/clock_random.h"

#include <chrono>

namespace host {

void ClockRandom::reseed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::uint64_t seed = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    // A coarse clock can return the same reading twice in a row.
    if (seed <= lastSeed_) seed = lastSeed_ + 1;
    lastSeed_ = seed;
    stream_.seedWith(seed);
}

}  // namespace host
