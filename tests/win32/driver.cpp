/*
 * Pumps the calling thread's message queue until a condition or a time limit, and reads and
 * answers the message boxes open on that thread. A thread timer drives the answering: each tick
 * lists the visible boxes, records a newly met one, and clicks its scripted button once the hold
 * time is over. The ticks arrive only while some loop on this thread dispatches messages.
 */
#include "tests/win32/driver.h"

#include "host/win32/drawing/text.h"

namespace win32_testing {
namespace {

// A thread timer's callback gets no user pointer, so Tick finds its object here; this holds one
// answerer at a time.
BoxAnswerer* active = nullptr;

BOOL CALLBACK CollectBox(HWND hwnd, LPARAM found) {
    wchar_t cls[16] = {};
    // A longer class name is cut to 15 characters, which still cannot equal the six of "#32770".
    GetClassNameW(hwnd, cls, 16);
    if (std::wstring(cls) == L"#32770" && IsWindowVisible(hwnd))
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(hwnd);
    return TRUE;
}

}  // namespace

void PumpFor(int ms) {
    PumpUntil([] { return false; }, ms);
}

bool PumpUntil(const std::function<bool()>& done, int ms) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        // Tested after the queue is drained, so even with `ms` 0 the pending messages are served
        // and the condition is checked once.
        if (done()) return true;
        // Unsigned subtraction stays right when the tick count wraps round to zero.
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= static_cast<DWORD>(ms)) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(ms) - elapsed, QS_ALLINPUT);
    }
}

std::vector<HWND> OpenBoxes() {
    std::vector<HWND> boxes;
    EnumThreadWindows(GetCurrentThreadId(), CollectBox, reinterpret_cast<LPARAM>(&boxes));
    return boxes;
}

std::string WindowText(HWND hwnd) {
    const int n = GetWindowTextLengthW(hwnd);
    // One extra character for the terminator, which the resize below cuts off again.
    std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
    GetWindowTextW(hwnd, text.data(), n + 1);
    text.resize(static_cast<std::size_t>(n));
    return host::win32::ProgramText(text);
}

RECT ClientRect(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    return r;
}

RECT WindowRect(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

BoxAnswerer::BoxAnswerer(std::vector<int> answers, int holdMs)
    : answers_(std::move(answers)), holdMs_(holdMs) {
    active = this;
    timer_ = SetTimer(nullptr, 0, 20, Tick);
}

BoxAnswerer::~BoxAnswerer() {
    KillTimer(nullptr, timer_);
    active = nullptr;
}

void CALLBACK BoxAnswerer::Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (active) active->poll();
}

void BoxAnswerer::poll() {
    const std::vector<HWND> boxes = OpenBoxes();
    if (boxes.empty()) return;
    // The box on top is the newest; its owner chain leads down to the oldest.
    HWND box = boxes.front();
    if (box != current_) {
        current_ = box;
        seenAt_ = GetTickCount();
        SeenBox seen;
        seen.title = WindowText(box);
        seen.text = WindowText(GetDlgItem(box, 0xFFFF));
        for (int id : {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO}) {
            HWND button = GetDlgItem(box, id);
            if (button && IsWindowVisible(button)) seen.buttons.insert(id);
        }
        seen.topmost = (GetWindowLongPtrW(box, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        seen_.push_back(seen);
        if (onSeen) onSeen(seen);
    }
    // With a hold of 50, polls about 20 and 40 ms after the first return here, and the one near 60
    // answers.
    if (GetTickCount() - seenAt_ < static_cast<DWORD>(holdMs_)) return;
    const int answer = next_ < answers_.size() ? answers_[next_] : IDOK;
    HWND button = GetDlgItem(box, answer);
    // Without that button the box stays open and the answer is not used up.
    if (!button) return;
    // Read again as it is answered: the system may set the z-order once the box is shown.
    if (GetWindowLongPtrW(box, GWL_EXSTYLE) & WS_EX_TOPMOST) seen_.back().topmost = true;
    ++next_;
    // Forgotten before the click, so a later box that gets the same handle is still recorded as
    // new.
    current_ = nullptr;
    SendMessageW(button, BM_CLICK, 0, 0);
}

}  // namespace win32_testing
