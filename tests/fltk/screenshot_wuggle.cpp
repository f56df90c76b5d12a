// The Linux program for scripts/screenshots.sh: every draw comes from a fixed pseudo-random
// sequence, as a real run's would, except that the first tick of a run brings up the box
// "Windows has shut down module WIN32.DLL." and the 22nd, five seconds later at the shortest
// lapse, the crash dialog; no other tick matches. So the screenshots show the same windows,
// with a register dump that looks like a real one, every time.

#include <cstdint>
#include <cstdio>
#include <vector>

#include "host/fltk/fltk_host.h"
#include "support/scripted_random.h"
#include "ui/program.h"

namespace {

constexpr int kBoxTick = 1, kBoxPick = 10;
constexpr int kCrashTick = 22, kCrashPick = 51;

// 24 bits of a 64-bit linear congruential generator: every draw that no tick chooses.
float Uniform() {
    static std::uint64_t state = 19980130;
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<float>(state >> 40) / 16777216.0f;
}

}  // namespace

int main() {
    if (auto failure = host::fltk::OpenDisplay()) {
        std::fprintf(stderr, "screenshot_wuggle: %s\n", failure->c_str());
        return 1;
    }
    testing_support::ScriptedRandom random;
    random.stream = Uniform;
    std::vector<testing_support::Tick> ticks(kCrashTick, testing_support::Tick::NoMatch());
    ticks[kBoxTick - 1] = testing_support::Tick::Match(kBoxPick);
    ticks[kCrashTick - 1] = testing_support::Tick::Match(kCrashPick);
    testing_support::ScriptTicks(random, ticks);
    host::fltk::FltkHost host(random);
    ui::Program program(host);
    program.start();
    return host.run();
}
