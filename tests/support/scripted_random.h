#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <initializer_list>

#include "core/random_source.h"

namespace testing_support {

// The largest float below 1.
constexpr float kMaxNext = 1.0f - 1.0f / 16777216.0f;

// The value of next() that makes floor(next * k) come out as `value`.
inline float ValueFor(int value, int k) {
    return static_cast<float>((static_cast<double>(value) + 0.5) / k);
}

// A random source that returns queued values, then `fallback`; counts what it is asked.
class ScriptedRandom : public core::RandomSource {
  public:
    explicit ScriptedRandom(float fallback = 0.0f) : fallback_(fallback) {}
    ScriptedRandom(std::initializer_list<float> values, float fallback = 0.0f)
        : queue_(values), fallback_(fallback) {}

    void push(float v) { queue_.push_back(v); }
    void reseed() override {
        ++reseeds;
        if (onReseed) onReseed();
    }
    float next() override {
        ++draws;
        if (queue_.empty()) return fallback_;
        const float v = queue_.front();
        queue_.pop_front();
        return v;
    }
    std::size_t pending() const { return queue_.size(); }

    int reseeds = 0;
    int draws = 0;
    std::function<void()> onReseed;

  private:
    std::deque<float> queue_;
    float fallback_;
};

// Queues the ten draws of one tick: the six catalogue fields (all 0), the program 1..25, the
// pick 1..55 and the two numbers 1..range.
inline void QueueTick(ScriptedRandom& r, int program, int pick, int first, int second, int range) {
    for (int i = 0; i < 6; ++i) r.push(0.0f);
    r.push(ValueFor(program - 1, 25));
    r.push(ValueFor(pick - 1, 55));
    r.push(ValueFor(first - 1, range));
    r.push(ValueFor(second - 1, range));
}

}  // namespace testing_support
