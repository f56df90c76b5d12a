// The Linux program for scripts/screenshots.sh: every draw comes from a fixed pseudo-random
// sequence, as a real run's would, except that the first tick of a run brings up the box
// "Windows has shut down module WIN32.DLL." and the 22nd, five seconds later at the shortest
// lapse, the crash dialog; no other tick matches. So the screenshots show the same windows,
// with a register dump that looks like a real one, every time.

#include <cstdint>
#include <cstdio>

#include "host/fltk/fltk_host.h"
#include "support/scripted_random.h"
#include "ui/program.h"

namespace {

constexpr int kBoxTick = 1, kBoxPick = 10;
constexpr int kCrashTick = 22, kCrashPick = 51;

class ScreenshotStream : public core::RandomSource {
  public:
    void reseed() override {
        ++tick_;
        draw_ = 0;
    }
    float next() override {
        const int draw = draw_++;
        const float free = Uniform();
        const int pick = tick_ == kBoxTick ? kBoxPick : tick_ == kCrashTick ? kCrashPick : 0;
        // The six catalogue fields and the program come from the sequence, then the pick and
        // the two numbers (the smallest range), then the crash report's draws.
        switch (draw) {
            case 7:
                return pick > 0 ? testing_support::ValueFor(pick - 1, 55) : free;
            case 8:
                return testing_support::ValueFor(0, 10);
            case 9:
                return testing_support::ValueFor(pick > 0 ? 0 : 1, 10);
            default:
                return free;
        }
    }

  private:
    float Uniform() {  // 24 bits of a 64-bit linear congruential generator
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<float>(state_ >> 40) / 16777216.0f;
    }
    std::uint64_t state_ = 19980130;
    int tick_ = 0;
    int draw_ = 0;
};

}  // namespace

int main() {
    if (auto failure = host::fltk::OpenDisplay()) {
        std::fprintf(stderr, "screenshot_wuggle: %s\n", failure->c_str());
        return 1;
    }
    ScreenshotStream random;
    host::fltk::FltkHost host(random);
    ui::Program program(host);
    program.start();
    return host.run();
}
