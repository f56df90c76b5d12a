#include "host/win32/host.h"

#include <windows.h>

#include "host/win32/boxes/message_box.h"
#include "host/win32/drawing/dpi.h"
#include "host/win32/win32_host.h"
#include "host/win32/windows/host_state.h"

namespace host::win32 {

Win32Host::Win32Host(core::RandomSource& random)
    : random_(random), state_(std::make_unique<HostState>()) {}

// The windows go before what they share.
Win32Host::~Win32Host() {
    destroyWindows();
}

std::unique_ptr<RunningHost> MakeHost(core::RandomSource& random) {
    return std::make_unique<Win32Host>(random);
}

int Win32Host::run() {
    MSG msg{};
    // Zero means WM_QUIT and -1 a failed call; testing for more than zero ends the loop on both.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (TranslateKeys(forms(), msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

core::BoxAnswer Win32Host::messageBox(const std::string& text, core::BoxStyle style,
                                      const std::string& title) {
    return RunMessageBox(state_->boxes, text, style, title);
}

unsigned Win32Host::windowsDirectory(char* buffer, unsigned size) {
    return GetWindowsDirectoryA(buffer, size);
}

double Win32Host::screenWidth() {
    return PixelsToTwips(GetSystemMetrics(SM_CXSCREEN), SystemDpi());
}

double Win32Host::screenHeight() {
    return PixelsToTwips(GetSystemMetrics(SM_CYSCREEN), SystemDpi());
}

WindowId Win32Host::createWindow(const FormDesign& design, WindowEvents& events) {
    return adopt(std::make_unique<FormWindow>(design, events, *state_));
}

void Win32Host::playAlert(WindowId w, AlertSound sound) {
    form(w);  // an id the program never made ends it, as every call on a window does
    // The system plays the sound of the scheme for that icon and returns before it ends;
    // the message boxes play theirs by themselves.
    static const UINT kTypes[] = {MB_ICONHAND, MB_ICONEXCLAMATION, MB_ICONASTERISK};
    MessageBeep(kTypes[static_cast<int>(sound)]);
}

void Win32Host::end() {
    // At once, from however many message boxes deep: no handler runs after this.
    ExitProcess(0);
}

}  // namespace host::win32
