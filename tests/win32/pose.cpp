// Brings the whole program into one state for a picture of it and prints where that window
// is on the screen ("x y width height"), then waits to be ended. The ticks draw what the
// state needs, so every picture shows the same texts.

#include "tests/win32/pose.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "host/win32/win32_host.h"
#include "tests/support/scripted_random.h"
#include "tests/win32/driver.h"
#include "tests/win32/native.h"
#include "ui/program.h"

namespace {

using win32_testing::ControlHandle;
using win32_testing::OpenBoxes;
using win32_testing::PumpFor;
using win32_testing::WindowHandle;

struct Pose {
    const char* name;
    int pick;      // of the one matching tick; 0: no run
    bool details;  // press cmdDETAILS once the crash dialog is up
};

constexpr Pose kPoses[] = {
    {"control", 0, false}, {"about", 0, false},         {"stop", 15, false},
    {"crash", 55, false},  {"crash-details", 55, true},
};

void Print(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
    std::fflush(stdout);
}

host::win32::Win32Host* poseHost = nullptr;
const Pose* posed = nullptr;

// Runs inside whatever message loop is current, a message box's included.
void CALLBACK Report(HWND, UINT, UINT_PTR id, DWORD) {
    HWND window = nullptr;
    if (posed->pick == 15) {
        const auto boxes = OpenBoxes();
        if (!boxes.empty()) window = boxes.front();
    } else if (posed->pick == 55) {
        window = WindowHandle(*poseHost, "frmBADERROR");
        if (!IsWindowVisible(window)) return;
        if (posed->details) {
            HWND details = ControlHandle(*poseHost, "frmBADERROR", "cmdDETAILS");
            if (IsWindowEnabled(details)) {
                SendMessageW(details, BM_CLICK, 0, 0);
                return;
            }
        }
    } else {
        window = WindowHandle(*poseHost,
                              std::strcmp(posed->name, "about") == 0 ? "frmABOUT" : "frmWUGGLE");
    }
    if (!window || !IsWindowVisible(window)) return;
    KillTimer(nullptr, id);
    Print(window);
}

}  // namespace

int PoseFor(const char* name) {
    for (const Pose& pose : kPoses)
        if (std::strcmp(pose.name, name) == 0) posed = &pose;
    if (!posed) return 2;
    testing_support::ScriptedRandom random;
    bool queued = false;
    random.onReseed = [&] {
        // One matching tick naming MSPUB, then ticks that draw two numbers that differ.
        testing_support::QueueTick(random, 5, posed->pick, 1, queued ? 2 : 1, 10);
        queued = true;
    };
    host::win32::Win32Host host(random);
    poseHost = &host;
    ui::Program program(host);
    program.start();
    PumpFor(100);
    if (std::strcmp(name, "about") == 0) {
        HWND w = WindowHandle(host, "frmWUGGLE");
        SendMessageW(w, WM_COMMAND, MAKEWPARAM(GetMenuItemID(GetMenu(w), 0), 0), 0);
    } else if (posed->pick != 0) {
        for (const char* option : {"optSMALL", "optSEC1"})
            SendMessageW(ControlHandle(host, "frmWUGGLE", option), BM_CLICK, 0, 0);
        SendMessageW(ControlHandle(host, "frmWUGGLE", "cmdGO"), BM_CLICK, 0, 0);
    }
    SetTimer(nullptr, 0, 200, Report);
    return host.run();
}
