#include "host/win32/boxes/message_box.h"

#include <windows.h>

#include "host/win32/boxes/resource_ids.h"
#include "host/win32/drawing/text.h"

namespace host::win32 {
namespace {

// The message boxes keep the system's current common controls, which the program's own windows,
// drawn in the classic look, never ask for: the program's manifest names none, and a context
// made from the boxes' own manifest is active while a box is made and up. The common controls
// are so loaded at the first box rather than before the control window; made once, the context
// lasts the process. Without it (a system that cannot make it) a box comes up all the same.
HANDLE BoxActivationContext() {
    static const HANDLE context = [] {
        wchar_t path[MAX_PATH] = {};
        HMODULE self = GetModuleHandleW(nullptr);
        if (!GetModuleFileNameW(self, path, MAX_PATH)) return INVALID_HANDLE_VALUE;
        ACTCTXW request{};
        request.cbSize = sizeof request;
        request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID | ACTCTX_FLAG_HMODULE_VALID;
        request.lpSource = path;
        request.hModule = self;
        request.lpResourceName = MAKEINTRESOURCEW(WUGGLE_BOX_MANIFEST);
        return CreateActCtxW(&request);
    }();
    return context;
}

// Every box that comes up on this thread while one is asked for is made topmost as it is
// activated: the style flag alone is not honoured everywhere (Wine leaves the box among the
// ordinary windows).
LRESULT CALLBACK MakeBoxesTopmost(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        const HWND window = reinterpret_cast<HWND>(wParam);
        wchar_t cls[16] = {};
        GetClassNameW(window, cls, 16);
        if (lstrcmpW(cls, L"#32770") == 0 &&
            !(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST))
            SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

core::BoxAnswer RunMessageBox(const std::string& text, core::BoxStyle style,
                              const std::string& title) {
    ULONG_PTR cookie = 0;
    const HANDLE context = BoxActivationContext();
    const bool active = context != INVALID_HANDLE_VALUE && ActivateActCtx(context, &cookie);
    // Modal to whichever window of ours is active, the box of an earlier tick included, so that
    // stacked boxes are answered from the top. The styles and answers are the system's own
    // codes; 0 where the box could not be made. Topmost, the box stays above the windows of
    // the program the person works in; the system's foreground rules keep it from taking
    // their keyboard.
    const HHOOK hook = SetWindowsHookExW(WH_CBT, MakeBoxesTopmost, nullptr, GetCurrentThreadId());
    const int answer =
        MessageBoxW(GetActiveWindow(), DisplayText(text).c_str(), DisplayText(title).c_str(),
                    static_cast<UINT>(core::Code(style)) | MB_TOPMOST);
    if (hook) UnhookWindowsHookEx(hook);
    if (active) DeactivateActCtx(0, cookie);
    return static_cast<core::BoxAnswer>(answer);
}

}  // namespace host::win32
