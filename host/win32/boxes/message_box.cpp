#include "host/win32/boxes/message_box.h"

#include <windows.h>

#include "host/win32/boxes/resource_ids.h"
#include "host/win32/drawing/text.h"

namespace host::win32 {
namespace {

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

HANDLE BoxActivation::context() {
    if (made_) return context_;
    made_ = true;
    wchar_t path[MAX_PATH] = {};
    HMODULE self = GetModuleHandleW(nullptr);
    if (!GetModuleFileNameW(self, path, MAX_PATH)) return context_;
    ACTCTXW request{};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID | ACTCTX_FLAG_HMODULE_VALID;
    request.lpSource = path;
    request.hModule = self;
    request.lpResourceName = MAKEINTRESOURCEW(WUGGLE_BOX_MANIFEST);
    context_ = CreateActCtxW(&request);
    return context_;
}

BoxActivation::~BoxActivation() {
    if (context_ != INVALID_HANDLE_VALUE) ReleaseActCtx(context_);
}

core::BoxAnswer RunMessageBox(BoxActivation& activation, const std::string& text,
                              core::BoxStyle style, const std::string& title) {
    ULONG_PTR cookie = 0;
    const HANDLE context = activation.context();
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
