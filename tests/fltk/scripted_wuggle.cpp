// The Linux program with a scripted random stream, for the tests that need a chosen fake error
// at once: `scripted_wuggle PICK...` makes the n-th tick match with the n-th pick (1 to 50 a
// box, 51 to 55 the crash dialog, 0 no match); every tick after the list matches nothing. The
// program name is always MSPUB, and every other draw is 0. With --go first, the run starts by
// itself at the smallest range and the shortest lapse, for desktops where no test can click.

#include <FL/Fl.H>
#include <FL/Fl_Button.H>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "host/fltk/fltk_host.h"
#include "support/scripted_random.h"
#include "tests/fltk/native.h"
#include "ui/control_window.h"
#include "ui/program.h"

namespace {

class TickScript : public core::RandomSource {
  public:
    explicit TickScript(std::vector<int> picks) : picks_(std::move(picks)) {}
    void reseed() override {
        ++tick_;
        draw_ = 0;
    }
    float next() override {
        const int draw = draw_++;
        const int pick =
            tick_ >= 1 && tick_ <= static_cast<int>(picks_.size()) ? picks_[tick_ - 1] : 0;
        // The six catalogue fields, then the program, the pick and the two numbers (range 10).
        switch (draw) {
            case 6:
                return testing_support::ValueFor(4, 25);  // MSPUB
            case 7:
                return testing_support::ValueFor(pick > 0 ? pick - 1 : 0, 55);
            case 8:
                return testing_support::ValueFor(0, 10);
            case 9:
                return testing_support::ValueFor(pick > 0 ? 0 : 1, 10);
            default:
                return 0.0f;
        }
    }

  private:
    std::vector<int> picks_;
    int tick_ = 0;
    int draw_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> picks;
    const bool go = argc > 1 && std::strcmp(argv[1], "--go") == 0;
    for (int i = go ? 2 : 1; i < argc; ++i) picks.push_back(std::atoi(argv[i]));
    if (auto failure = host::fltk::OpenDisplay()) {
        std::fprintf(stderr, "scripted_wuggle: %s\n", failure->c_str());
        return 1;
    }
    TickScript random(picks);
    host::fltk::FltkHost host(random);
    ui::Program program(host);
    program.start();
    if (go) {
        // As the clicks would: both options chosen, then "Go for it!".
        const host::WindowId control = program.frmWUGGLE().window();
        for (const char* option : {"optSMALL", "optSEC1"})
            static_cast<Fl_Button*>(fltk_testing::NativeControl(host, control, option))->setonly();
        fltk_testing::NativeControl(host, control, "cmdGO")->do_callback();
    }
    return host.run();
}
