// wuggle.exe: the program on the Win32 host.

#include <windows.h>

#include "host/common/clock_random.h"
#include "host/common/out_of_memory.h"
#include "host/common/standard_streams.h"
#include "host/win32/host.h"
#include "ui/program.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    host::SecureStandardStreams();
    host::EndWhenMemoryRunsOut();
    host::ClockRandom random;
    // Locals are destroyed in reverse order: the program goes first, then the host it uses, then
    // the random source the host refers to.
    const auto host = host::win32::MakeHost(random);
    ui::Program program(*host);
    program.start();
    return host->run();
}
