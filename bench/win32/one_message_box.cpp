// The floor for the Windows program's start-up: a minimal program that shows one message box
// and nothing else.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    MessageBoxW(nullptr, L"You did not select a value!", L"No Value!", MB_OK | MB_ICONWARNING);
    return 0;
}
