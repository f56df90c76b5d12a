// wuggle.exe: the program on the Win32 host.

#include <windows.h>

#include "host/common/clock_random.h"
#include "host/common/standard_streams.h"
#include "host/win32/host.h"
#include "ui/program.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    host::SecureStandardStreams();
    host::ClockRandom random;
    host::win32::Win32Host host(random);
    ui::Program program(host);
    program.start();
    return host.run();
}
