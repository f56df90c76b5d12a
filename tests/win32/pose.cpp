// Brings the whole program into one state for a picture of it and prints where that window
// is on the screen ("x y width height"), then waits to be ended. The ticks draw what the
// state needs, so every picture shows the same texts. With --parts it prints after that, one
// line each, every part of the window that shows a text: its name, where on the screen the
// text lies (x y width height) and the text, each apart by a tab.

#include "tests/win32/pose.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "host/common/classic_metrics.h"
#include "host/win32/drawing/dpi.h"
#include "host/win32/win32_host.h"
#include "host/win32/windows/caption.h"
#include "tests/support/scripted_random.h"
#include "tests/win32/driver.h"
#include "tests/win32/native.h"
#include "ui/layouts.h"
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
bool printParts = false;

// A text as a person reads it: an access key's "&" unseen, the lines one after another.
std::string Read(const std::string& text, bool accessKeys) {
    std::string read;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (accessKeys && text[i] == '&' && i + 1 < text.size() && text[i + 1] != '&') continue;
        if (accessKeys && text[i] == '&') ++i;
        read += text[i] == '\r' || text[i] == '\n' || text[i] == '\t' ? ' ' : text[i];
    }
    return read;
}

void PrintPart(const std::string& name, RECT r, const std::string& text) {
    if (text.find_first_not_of(' ') == std::string::npos) return;
    std::printf("%s\t%ld\t%ld\t%ld\t%ld\t%s\n", name.c_str(), r.left, r.top, r.right - r.left,
                r.bottom - r.top, text.c_str());
}

// The title bar's title, the menu bar and each control that shows a text: a frame's caption on
// its top edge, an option button's beside its circle.
void PrintParts(HWND window, const host::FormDesign& layout) {
    const UINT dpi = host::win32::WindowDpi(window);
    auto at96 = [&](int px) { return host::classic::Scaled(px, static_cast<int>(dpi)); };
    RECT outer{};
    GetWindowRect(window, &outer);
    const host::win32::CaptionButtons buttons{layout.controlBox, layout.controlBox,
                                              !layout.menu.empty()};
    const host::win32::CaptionLayout c =
        host::win32::LayOutCaption(outer.right - outer.left, dpi, buttons);
    PrintPart("title",
              RECT{outer.left + c.titleLeft, outer.top + c.bar.top, outer.left + c.titleRight,
                   outer.top + c.bar.bottom},
              win32_testing::WindowText(window));
    if (buttons.menuBar) {
        std::string items;
        for (const host::MenuItemDesign& item : layout.menu)
            items += (items.empty() ? "" : " ") + Read(item.caption, true);
        RECT menu = c.menu;
        OffsetRect(&menu, outer.left, outer.top);
        PrintPart("menu", menu, items);
    }
    for (const host::ControlDesign& control : layout.controls) {
        HWND h = ControlHandle(*poseHost, layout.name, control.name);
        if (!h || !IsWindowVisible(h)) continue;
        RECT r{};
        GetWindowRect(h, &r);
        switch (control.kind) {
            case host::ControlKind::Frame:
                r.bottom = r.top + at96(16);
                PrintPart(control.name, r, Read(control.caption, false));
                break;
            case host::ControlKind::OptionButton:
                r.left += at96(16);
                PrintPart(control.name, r, Read(win32_testing::WindowText(h), true));
                break;
            case host::ControlKind::CommandButton:  // inside its bevel and focus rectangle
                InflateRect(&r, -at96(5), -at96(5));
                PrintPart(control.name, r, Read(win32_testing::WindowText(h), true));
                break;
            case host::ControlKind::Label:
                PrintPart(control.name, r, Read(win32_testing::WindowText(h), control.accessKey));
                break;
            default:
                break;
        }
    }
}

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
    if (printParts && posed->pick != 15) {
        const bool about = std::strcmp(posed->name, "about") == 0;
        PrintParts(window, posed->pick == 55 ? ui::CrashDialogLayout()
                           : about           ? ui::AboutWindowLayout()
                                             : ui::ControlWindowLayout());
        std::fflush(stdout);
    }
}

}  // namespace

int PoseFor(const char* name, bool parts) {
    printParts = parts;
    for (const Pose& pose : kPoses)
        if (std::strcmp(pose.name, name) == 0) posed = &pose;
    if (!posed) return 2;
    testing_support::ScriptedRandom random;
    // One matching tick naming MSPUB, then ticks that draw two numbers that differ.
    testing_support::ScriptTicks(random, {testing_support::Tick::Match(posed->pick).program(5)},
                                 testing_support::Tick::NoMatch().program(5).pick(posed->pick));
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
