#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "core/random_source.h"
#include "core/tick_draws.h"

namespace testing_support {

// The largest float below 1.
constexpr float kMaxNext = 1.0f - 1.0f / 16777216.0f;

// The value of next() that makes floor(next * k) come out as `value`.
inline float ValueFor(int value, int k) {
    return static_cast<float>((static_cast<double>(value) + 0.5) / k);
}

// What one scripted tick is to decide, said as what each of its draws comes to. A draw left
// unset takes whatever the source gives when its queue is empty. The values come out in the
// order the engine makes the draws (core::kTickDrawOrder), so no test writes that order down.
class Tick {
  public:
    using Draw = core::TickDraw;

    // The two numbers equal (both 1): a box for picks 1 to 50, the crash dialog for 51 to 55.
    static Tick Match(int pick, int range = 10) { return Tick(range).pick(pick).numbers(1, 1); }
    // The two numbers differ (1 and 2): nothing comes, whatever the pick.
    static Tick NoMatch(int range = 10) { return Tick(range).numbers(1, 2); }

    explicit Tick(int range = 10) : range_(range) {}

    Tick& program(int index) { return set(Draw::Program, index - 1); }  // 1 .. 25
    Tick& pick(int pick) { return set(Draw::Pick, pick - 1); }          // 1 .. 55
    Tick& numbers(int first, int second) {                              // 1 .. range
        return set(Draw::Number1, first - 1).set(Draw::Number2, second - 1);
    }
    Tick& address(int first, int second) {  // 0 .. 9998 each
        return set(Draw::Address1, first).set(Draw::Address2, second);
    }
    Tick& ip(int a, int b, int c, int d) {  // 0 .. 254 each
        return set(Draw::Ip1, a).set(Draw::Ip2, b).set(Draw::Ip3, c).set(Draw::Ip4, d);
    }

    // The values next() must return for this tick, in the engine's order; empty for a draw
    // left to the source.
    std::vector<std::optional<float>> draws() const {
        std::vector<std::optional<float>> out;
        for (Draw d : core::kTickDrawOrder) {
            const std::optional<int>& v = values_[static_cast<std::size_t>(d)];
            out.push_back(v ? std::optional<float>(ValueFor(*v, core::ChoicesOf(d, range_)))
                            : std::nullopt);
        }
        return out;
    }

  private:
    Tick& set(Draw d, int value) {
        values_[static_cast<std::size_t>(d)] = value;
        return *this;
    }
    std::array<std::optional<int>, core::kTickDrawCount> values_{};
    int range_;
};

// A random source that returns queued values, then `fallback`; counts what it is asked. A
// queued gap, and every draw once the queue is empty, takes the fallback, or `stream` when
// one is set.
class ScriptedRandom : public core::RandomSource {
  public:
    explicit ScriptedRandom(float fallback = 0.0f) : fallback_(fallback) {}
    ScriptedRandom(std::initializer_list<float> values, float fallback = 0.0f)
        : queue_(values.begin(), values.end()), fallback_(fallback) {}

    void push(float v) { queue_.push_back(v); }
    void queue(const Tick& tick) {
        for (const std::optional<float>& v : tick.draws()) queue_.push_back(v);
    }
    void reseed() override {
        ++reseeds;
        if (onReseed) onReseed();
    }
    float next() override {
        ++draws;
        std::optional<float> v;
        if (!queue_.empty()) {
            v = queue_.front();
            queue_.pop_front();
        }
        if (v) return *v;
        return stream ? stream() : fallback_;
    }
    std::size_t pending() const { return queue_.size(); }

    int reseeds = 0;
    int draws = 0;
    std::function<void()> onReseed;
    std::function<float()> stream;

  private:
    std::deque<std::optional<float>> queue_;
    float fallback_;
};

// A source whose ticks follow `ticks` in turn, each queued as its tick reseeds; every tick after
// them is `after`.
inline void ScriptTicks(ScriptedRandom& r, std::vector<Tick> ticks, Tick after = Tick::NoMatch()) {
    r.onReseed = [&r, ticks = std::deque<Tick>(ticks.begin(), ticks.end()), after]() mutable {
        r.queue(ticks.empty() ? after : ticks.front());
        if (!ticks.empty()) ticks.pop_front();
    };
}

}  // namespace testing_support
