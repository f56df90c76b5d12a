// The Linux program: the prank on X11.

#include "host/common/clock_random.h"
#include "host/common/out_of_memory.h"
#include "host/common/standard_streams.h"
#include "host/fltk/host.h"
#include "ui/program.h"

int main() {
    host::SecureStandardStreams();
    host::EndWhenMemoryRunsOut();
    if (auto failure = host::fltk::OpenDisplay()) {
        host::DiagnosticLine("wuggle: " + *failure);
        return 1;
    }
    // The random source is made before the host because it must outlive it; locals are destroyed
    // in reverse order, so the program goes first, then the host.
    host::ClockRandom random;
    const auto host = host::fltk::MakeHost(random);
    ui::Program program(*host);
    program.start();
    return host->run();
}
