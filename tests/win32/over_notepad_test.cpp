// The person at work in Notepad, another program, when a box comes up: the box stands above
// Notepad, and stays above it when the person brings Notepad to the front again. Whether
// Notepad keeps the keyboard as the box comes up is the system's foreground rule, not the
// program's: it is told, not checked (Wine lets a program in the background take it).

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <vector>

#include "tests/win32/driver.h"
#include "tests/win32/program_fixture.h"

namespace win32_testing {
namespace {

struct Notepad {
    PROCESS_INFORMATION process{};
    HWND frame = nullptr;
    ~Notepad() {
        if (!process.hProcess) return;
        TerminateProcess(process.hProcess, 0);
        WaitForSingleObject(process.hProcess, 5000);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
};

struct Search {
    DWORD id;
    HWND found;
};

BOOL CALLBACK TakeIfOf(HWND w, LPARAM data) {
    auto* s = reinterpret_cast<Search*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    if (owner != s->id || !IsWindowVisible(w) || GetWindow(w, GW_OWNER)) return TRUE;
    s->found = w;
    return FALSE;
}

// The visible main window of a process.
HWND TopWindowOf(DWORD processId) {
    Search search{processId, nullptr};
    EnumWindows(TakeIfOf, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Whether `upper` comes before `lower` in the z-order of the top-level windows.
bool Above(HWND upper, HWND lower) {
    for (HWND w = GetWindow(upper, GW_HWNDNEXT); w; w = GetWindow(w, GW_HWNDNEXT))
        if (w == lower) return true;
    return false;
}

TEST_F(ProgramOnWin32, BoxStandsOverNotepadBroughtToTheFront) {
    // The box comes at the tenth tick, two seconds and more after Go.
    std::vector<Tick> ticks(9, Tick::NoMatch(kSmallRange));
    ticks.push_back(Tick::Match(8, kSmallRange).program(3));
    start(ticks);
    Notepad notepad;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    wchar_t command[] = L"notepad.exe";
    ASSERT_TRUE(CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &notepad.process));
    WaitForInputIdle(notepad.process.hProcess, 20000);
    ASSERT_TRUE(PumpUntil(
        [&] { return (notepad.frame = TopWindowOf(notepad.process.dwProcessId)) != nullptr; },
        20000));
    launch();
    SetForegroundWindow(notepad.frame);
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == notepad.frame; }, 5000));

    bool aboveAtFirst = false, aboveAfter = false, foregroundKept = false;
    BoxAnswerer answerer({IDIGNORE, IDOK}, 500);
    answerer.onSeen = [&](const SeenBox&) {
        const std::vector<HWND> boxes = OpenBoxes();
        if (boxes.empty() || aboveAtFirst) return;
        foregroundKept = GetForegroundWindow() == notepad.frame;
        aboveAtFirst = Above(boxes.front(), notepad.frame);
        // The person clicks into Notepad: it comes to the front of the ordinary windows.
        SetForegroundWindow(notepad.frame);
        SetWindowPos(notepad.frame, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        aboveAfter = Above(boxes.front(), notepad.frame);
    };
    ASSERT_TRUE(PumpUntil([&] { return !answerer.seen().empty() && OpenBoxes().empty(); }, 20000));
    EXPECT_TRUE(answerer.seen().front().topmost);
    EXPECT_TRUE(aboveAtFirst) << "the box came up below Notepad";
    EXPECT_TRUE(aboveAfter) << "Notepad brought to the front covers the box";
    std::printf("Notepad kept the keyboard as the box came up: %s\n",
                foregroundKept ? "yes" : "no");
}

}  // namespace
}  // namespace win32_testing
