// The Linux program: the prank on X11.

#include <cstdlib>
#include <new>

#include "host/common/clock_random.h"
#include "host/common/standard_streams.h"
#include "host/fltk/host.h"
#include "ui/program.h"

namespace {

// Out of memory, nothing the program does can go on: one line, and the run ends.
void OutOfMemory() {
    host::DiagnosticLine("wuggle: out of memory");
    std::_Exit(1);
}

}  // namespace

int main() {
    host::SecureStandardStreams();
    std::set_new_handler(OutOfMemory);
    if (auto failure = host::fltk::OpenDisplay()) {
        host::DiagnosticLine("wuggle: " + *failure);
        return 1;
    }
    host::ClockRandom random;
    const auto host = host::fltk::MakeHost(random);
    ui::Program program(*host);
    program.start();
    return host->run();
}
