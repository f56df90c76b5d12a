// The Win32 host on layouts of its own: message boxes, timers, heights, unknown names and the
// Windows directory.

#include <gtest/gtest.h>
#include <windows.h>
// The theme functions need the Windows types declared first.
#include <uxtheme.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/error_catalogue.h"
#include "host/common/clock_random.h"
#include "host/win32/dpi.h"
#include "host/win32/win32_host.h"
#include "tests/support/host_contract.h"
#include "tests/win32/driver.h"
#include "tests/win32/native.h"
#include "ui/layout_rows.h"

namespace {

using host::win32::TwipsToPixels;
using win32_testing::BoxAnswerer;
using win32_testing::ClientRect;
using win32_testing::PumpFor;
using win32_testing::PumpUntil;
using win32_testing::WindowHandle;

struct CountingEvents : host::WindowEvents {
    void onClick(const std::string& c) override { clicks.push_back(c); }
    void onTick(const std::string&) override { ++ticks; }
    void onPaint(host::Canvas&) override {}
    void onCloseRequest() override { ++closeRequests; }
    std::vector<std::string> clicks;
    int ticks = 0;
    int closeRequests = 0;
};

host::FormDesign DialogWithTimer() {
    host::FormDesign design;
    design.name = "frmTEST";
    design.caption = "Test";
    design.clientWidth = 5955;
    design.clientHeight = 3630;
    design.controlBox = false;
    design.controls = {ui::layout::Timer("Timer1")};
    return design;
}

struct BoxCase {
    int style;
    int press;
    int expectedAnswer;
    std::set<int> expectedButtons;
    std::string text;
};

// Each style shows its own buttons, and the button pressed comes back as the answer; the text
// arrives whole, its CR breaks, "&" and non-ASCII characters included.
TEST(Win32HostMessageBox, StylesShowTheirButtonsAndReturnTheAnswerPressed) {
    const std::vector<BoxCase> cases = {
        {16, IDOK, 1, {IDOK}, "Error starting OLE32.DLL! Please consult your manual."},
        {18, IDABORT, 3, {IDABORT, IDRETRY, IDIGNORE}, "Error at address 7:56."},
        {18, IDRETRY, 4, {IDABORT, IDRETRY, IDIGNORE}, "Disk detected in drive A:"},
        {18, IDIGNORE, 5, {IDABORT, IDRETRY, IDIGNORE}, "Error reading drive C:"},
        {48, IDOK, 1, {IDOK}, "Line one\rLine two\r\rAfter an empty line\r"},
        {64, IDOK, 1, {IDOK}, "Fish & chips caf\xc3\xa9 &Alt"},
    };
    host::ClockRandom random;
    host::win32::Win32Host host(random);
    for (const BoxCase& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style) + ", text " + c.text);
        BoxAnswerer answerer({c.press});
        const int answer = core::Code(
            host.messageBox(c.text, static_cast<core::BoxStyle>(c.style), "Fatal Error"));
        EXPECT_EQ(answer, c.expectedAnswer);
        ASSERT_EQ(answerer.seen().size(), 1u);
        EXPECT_EQ(answerer.seen()[0].title, "Fatal Error");
        EXPECT_EQ(answerer.seen()[0].text, c.text);
        EXPECT_EQ(answerer.seen()[0].buttons, c.expectedButtons);
    }
}

// A message box keeps the system's current look, its buttons in the visual style the system
// has, while the forms' own controls take none (the look tests hold them to that).
TEST(Win32HostMessageBox, KeepsTheSystemsVisualStyle) {
    if (!IsThemeActive()) GTEST_SKIP() << "the system draws no visual style";
    host::ClockRandom random;
    host::win32::Win32Host host(random);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "the first box" : "a later box");
        BoxAnswerer answerer({IDOK});
        bool styled = false;
        answerer.onSeen = [&](const win32_testing::SeenBox&) {
            for (HWND box : win32_testing::OpenBoxes())
                styled = styled || GetWindowTheme(GetDlgItem(box, IDOK)) != nullptr;
        };
        host.messageBox("You did not select a value!", core::BoxStyle::ExclamationOk, "No Value!");
        ASSERT_EQ(answerer.seen().size(), 1u);
        EXPECT_TRUE(styled);
    }
}

// A new timer is idle; an interval starts it, clearing the flag stops it, setting the flag
// resumes it with the interval it had.
TEST(Win32HostTimer, IntervalAndEnabledFlagDecideWhetherTicksCome) {
    host::ClockRandom random;
    host::win32::Win32Host host(random);
    CountingEvents events;
    const host::WindowId w = host.createWindow(DialogWithTimer(), events);

    PumpFor(300);
    EXPECT_EQ(events.ticks, 0) << "interval 0 delivers nothing";

    host.setTimerInterval({w, 0}, 30);  // the layout's one row
    EXPECT_TRUE(PumpUntil([&] { return events.ticks >= 3; }, 2000));

    host.setTimerEnabled({w, 0}, false);
    PumpFor(50);  // a tick already on its way may still land
    const int stopped = events.ticks;
    PumpFor(300);
    EXPECT_EQ(events.ticks, stopped) << "a cleared flag stops the ticks";

    host.setTimerEnabled({w, 0}, true);
    EXPECT_TRUE(PumpUntil([&] { return events.ticks >= stopped + 3; }, 2000))
        << "setting the flag again resumes them";
}

// A height set is the outer height Windows measures, caption and border included; the window
// grows downward from where it stands and its width never changes.
TEST(Win32HostGeometry, HeightsAreOuterHeights) {
    host::ClockRandom random;
    host::win32::Win32Host host(random);
    CountingEvents events;
    const host::WindowId w = host.createWindow(DialogWithTimer(), events);
    HWND hwnd = WindowHandle(host, "frmTEST");
    const UINT dpi = host::win32::WindowDpi(hwnd);
    EXPECT_EQ(ClientRect(hwnd).right, TwipsToPixels(5955, dpi));
    EXPECT_EQ(ClientRect(hwnd).bottom, TwipsToPixels(3630, dpi));
    RECT window{};
    GetWindowRect(hwnd, &window);
    const int chrome = (window.bottom - window.top) - ClientRect(hwnd).bottom;
    EXPECT_GT(chrome, 0) << "a caption bar at least";

    host.setTop(w, 1500);
    for (int outer : {1860, 4035, 1860}) {
        SCOPED_TRACE("outer height " + std::to_string(outer));
        host.setHeight(w, outer);
        EXPECT_EQ(ClientRect(hwnd).bottom, TwipsToPixels(outer, dpi) - chrome);
        EXPECT_EQ(ClientRect(hwnd).right, TwipsToPixels(5955, dpi)) << "the width never changes";
        EXPECT_NEAR(host.top(w), 1500, 15);
        EXPECT_NEAR(host.height(w), outer, 1440.0 / dpi) << "read back as it was set";
    }
}

// Without a control box there is no system menu and no caption of the system's own, which
// would bring a close button with it wherever a window manager draws it; the window draws its
// own caption bar, which moves the window and holds no button. A close request reaches the
// window's events and closes nothing by itself.
TEST(Win32HostWindow, WithoutAControlBoxNoCaptionButtonAndCloseRequestsCloseNothing) {
    host::ClockRandom random;
    host::win32::Win32Host host(random);
    CountingEvents events;
    const host::WindowId w = host.createWindow(DialogWithTimer(), events);
    host.show(w);
    HWND hwnd = WindowHandle(host, "frmTEST");
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    EXPECT_FALSE(style &
                 (WS_SYSMENU | WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));

    RECT outer{}, client = ClientRect(hwnd);
    GetWindowRect(hwnd, &outer);
    MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    EXPECT_GT(client.top - outer.top, 2 * (client.left - outer.left)) << "a caption bar on top";
    const int bar = (outer.top + client.top) / 2;
    for (LONG x : {outer.left + 3, (outer.left + outer.right) / 2, outer.right - 4}) {
        SCOPED_TRACE(x - outer.left);
        EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(x, bar)), HTCAPTION);
    }
    EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0,
                           MAKELPARAM(outer.left, (client.top + client.bottom) / 2)),
              HTBORDER)
        << "the frame does not resize";

    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(events.closeRequests, 1);
    EXPECT_TRUE(IsWindow(hwnd) && host.isVisible(w));
}

// A handler that hands a control call the id of a timer, run from a timer's tick inside the
// window procedure as every handler runs.
struct MisnamingEvents : CountingEvents {
    explicit MisnamingEvents(host::Host& h) : host(h) {}
    void onTick(const std::string&) override {
        host.setEnabled(host::ControlOf(window, DialogWithTimer(), "Timer1", host::NameKind::Timer),
                        false);
    }
    host::Host& host;
    host::WindowId window = 0;
};

// The timer's window with a label beside the timer.
host::FormDesign DialogWithLabel() {
    host::FormDesign design = DialogWithTimer();
    host::ControlDesign label;
    label.name = "lblNOTE";
    design.controls.push_back(label);
    return design;
}

struct UnknownNameCase {
    const char* line;  // what stderr holds, and nothing else
    std::function<void(host::win32::Win32Host&, host::WindowId)> call;
};

// Makes a window whose first control lies in `container`.
std::function<void(host::win32::Win32Host&, host::WindowId)> WithContainer(const char* container) {
    return [container](host::win32::Win32Host& h, host::WindowId) {
        CountingEvents events;
        host::FormDesign design = DialogWithLabel();
        design.name = "frmLOST";
        design.controls[0].container = container;
        h.createWindow(design, events);
    };
}

// Beyond the direct calls of the shared contract (tests/support/host_contract_test.cpp): an
// unknown name ends the program with its one line from a handler inside the window procedure
// too, and from a layout whose control names a container that is not there or is no container.
TEST(Win32HostDeathTest, AnUnknownNameEndsTheProgramWithOneLine) {
    using Host = host::win32::Win32Host;
    const std::vector<UnknownNameCase> cases = {
        {R"(wuggle: no control "Timer1" in window "frmTICK")",
         [](Host& h, host::WindowId) {
             MisnamingEvents events(h);
             host::FormDesign design = DialogWithTimer();
             design.name = "frmTICK";
             events.window = h.createWindow(design, events);
             h.setTimerInterval(
                 host::ControlOf(events.window, design, "Timer1", host::NameKind::Timer), 10);
             PumpFor(2000);
         }},
        {R"(wuggle: no container "fraNONE" in window "frmLOST")", WithContainer("fraNONE")},
        {R"(wuggle: no container "lblNOTE" in window "frmLOST")", WithContainer("lblNOTE")},
    };
    for (const UnknownNameCase& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_DEATH(
            {
                host::ClockRandom random;
                Host h(random);
                CountingEvents events;
                c.call(h, h.createWindow(DialogWithLabel(), events));
            },
            std::string("^") + c.line + "\\r?\\n$");
    }
}

// Another program hides or minimises a window that the program shows: it comes back, visible
// and restored. One the program hides itself stays hidden.
TEST(Win32HostWindow, HiddenOrMinimisedByOthersComesBack) {
    host::ClockRandom random;
    host::win32::Win32Host host(random);
    CountingEvents events;
    const host::WindowId w = host.createWindow(DialogWithTimer(), events);
    host.show(w);
    HWND hwnd = WindowHandle(host, "frmTEST");
    for (int how : {SW_HIDE, SW_MINIMIZE, SW_SHOWMINNOACTIVE}) {
        ShowWindow(hwnd, how);
        EXPECT_TRUE(!IsWindowVisible(hwnd) || IsIconic(hwnd)) << how;
        EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(hwnd) && !IsIconic(hwnd); }, 2000))
            << "still away after ShowWindow " << how;
    }
    host.hide(w);
    PumpFor(300);
    EXPECT_FALSE(IsWindowVisible(hwnd));
}

// After a change of screen size, a window left wholly off the screen is centred on it again;
// one with any part still on the screen stays where it is.
TEST(Win32HostWindow, AScreenChangeBringsBackOnlyAWindowWhollyOffTheScreen) {
    host::ClockRandom random;
    host::win32::Win32Host host(random);
    CountingEvents events;
    const host::WindowId w = host.createWindow(DialogWithTimer(), events);
    host.show(w);
    HWND hwnd = WindowHandle(host, "frmTEST");
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    auto outer = [&] {
        RECT r{};
        GetWindowRect(hwnd, &r);
        return r;
    };
    SetWindowPos(hwnd, nullptr, sw - 20, sh - 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SendMessageW(hwnd, WM_DISPLAYCHANGE, 32, MAKELPARAM(sw, sh));
    EXPECT_EQ(outer().left, sw - 20) << "partly on the screen, it stays";
    SetWindowPos(hwnd, nullptr, sw + 10, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SendMessageW(hwnd, WM_DISPLAYCHANGE, 32, MAKELPARAM(sw, sh));
    const RECT r = outer();
    EXPECT_NEAR(r.left, (sw - (r.right - r.left)) / 2, 1);
    EXPECT_NEAR(r.top, (sh - (r.bottom - r.top)) / 2, 1);
}

// The catalogue's directory query through the real GetWindowsDirectoryA gives the directory
// that the system itself announces.
TEST(Win32HostWindowsDirectory, IsTheDirectoryTheSystemReports) {
    host::ClockRandom random;
    host::win32::Win32Host host(random);
    char windir[MAX_PATH] = {};
    ASSERT_GT(GetEnvironmentVariableA("windir", windir, MAX_PATH), 0u);
    const std::string dir = core::GetWindowsDir(
        [&](char* buffer, unsigned size) { return host.windowsDirectory(buffer, size); });
    EXPECT_EQ(CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, dir.c_str(), -1, windir, -1),
              CSTR_EQUAL)
        << dir << " vs " << windir;
}

}  // namespace

// The Win32 host keeps the contract every host keeps (tests/support/host_contract_test.cpp).
std::shared_ptr<host::Host> host_contract::MakeHost() {
    struct Held {
        host::ClockRandom random;
        host::win32::Win32Host host{random};
    };
    auto held = std::make_shared<Held>();
    return std::shared_ptr<host::Host>(held, &held->host);
}
