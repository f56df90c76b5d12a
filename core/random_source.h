#pragma once

#include <cstdint>

namespace core {

// The one random stream of the process. Every draw of the engine takes the next value of the
// source it is handed, so tests can hand it a source that returns chosen values.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Seeds the stream afresh; the platform's source takes the time of day.
    virtual void reseed() = 0;
    // Uniform in [0, 1); never 1.0.
    virtual float next() = 0;
};

// floor(next * k) formed in double, so 0.99999994 * 9999 is 9998, never 9999. A source outside
// its contract (1.0, a negative value, NaN) still lands inside 0 .. k-1: no index can escape.
int Draw(RandomSource& source, int k);

// A deterministic generator with 24-bit float output, seeded by whoever owns the clock.
class SeededStream {
  public:
    explicit SeededStream(std::uint64_t seed = 0) { seedWith(seed); }
    void seedWith(std::uint64_t seed);
    float next();

  private:
    std::uint64_t state_ = 0;
};

}  // namespace core
