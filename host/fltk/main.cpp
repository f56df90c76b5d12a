// The Linux program: the prank on X11.

#include <cstdio>

#include "host/common/clock_random.h"
#include "host/fltk/host.h"
#include "ui/program.h"

int main() {
    if (auto failure = host::fltk::OpenDisplay()) {
        std::fprintf(stderr, "wuggle: %s\n", failure->c_str());
        return 1;
    }
    host::ClockRandom random;
    host::fltk::FltkHost host(random);
    ui::Program program(host);
    program.Start();
    return host.run();
}
