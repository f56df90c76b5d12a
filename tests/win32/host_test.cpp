// The Win32 host on layouts of its own: message boxes, timers, heights, unknown names, the
// Windows directory, and hosts made one after another.

#include <gtest/gtest.h>
#include <windows.h>
// The theme functions need the Windows types declared first.
#include <uxtheme.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/error_catalogue.h"
#include "host/common/classic_metrics.h"
#include "host/common/clock_random.h"
#include "host/win32/drawing/dpi.h"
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

// The host on the system's clock, and the events of the one window a test makes.
class Win32HostTest : public testing::Test {
  protected:
    // Makes the window of `design`, shown unless `shown` is false, and returns its handle.
    HWND open(const host::FormDesign& design = DialogWithTimer(), bool shown = true) {
        window = host.createWindow(design, events);
        if (shown) host.show(window);
        return WindowHandle(host, design.name);
    }

    host::ClockRandom random;
    host::win32::Win32Host host{random};
    CountingEvents events;
    host::WindowId window = 0;
};
using Win32HostMessageBox = Win32HostTest;
using Win32HostTimer = Win32HostTest;
using Win32HostGeometry = Win32HostTest;
using Win32HostWindow = Win32HostTest;
using Win32HostWindowsDirectory = Win32HostTest;

struct BoxCase {
    int style;
    int press;
    int expectedAnswer;
    std::set<int> expectedButtons;
    std::string text;
};

// Each style shows its own buttons, and the button pressed comes back as the answer; the text
// arrives whole, its CR breaks, "&" and non-ASCII characters included.
TEST_F(Win32HostMessageBox, StylesShowTheirButtonsAndReturnTheAnswerPressed) {
    const std::vector<BoxCase> cases = {
        {16, IDOK, 1, {IDOK}, "Error starting OLE32.DLL! Please consult your manual."},
        {18, IDABORT, 3, {IDABORT, IDRETRY, IDIGNORE}, "Error at address 7:56."},
        {18, IDRETRY, 4, {IDABORT, IDRETRY, IDIGNORE}, "Disk detected in drive A:"},
        {18, IDIGNORE, 5, {IDABORT, IDRETRY, IDIGNORE}, "Error reading drive C:"},
        {48, IDOK, 1, {IDOK}, "Line one\rLine two\r\rAfter an empty line\r"},
        {64, IDOK, 1, {IDOK}, "Fish & chips caf\xc3\xa9 &Alt"},
    };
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
TEST_F(Win32HostMessageBox, KeepsTheSystemsVisualStyle) {
    if (!IsThemeActive()) GTEST_SKIP() << "the system draws no visual style";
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
TEST_F(Win32HostTimer, IntervalAndEnabledFlagDecideWhetherTicksCome) {
    open(DialogWithTimer(), false);
    const host::WindowId w = window;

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
TEST_F(Win32HostGeometry, HeightsAreOuterHeights) {
    HWND hwnd = open(DialogWithTimer(), false);
    const host::WindowId w = window;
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
TEST_F(Win32HostWindow, WithoutAControlBoxNoCaptionButtonAndCloseRequestsCloseNothing) {
    HWND hwnd = open();
    const host::WindowId w = window;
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

host::FormDesign WindowWithControlBox() {
    host::FormDesign design = DialogWithTimer();
    design.controlBox = true;
    design.menu = {{"mnuFirst", "&First"}, {"mnuSecond", "&Second"}};
    return design;
}

// The window's own menu, once it is open: where it is and what it offers, then closed.
struct OpenedMenu {
    bool seen = false;
    RECT where{};
};
OpenedMenu* openedMenu = nullptr;
void CALLBACK NoteOpenMenu(HWND, UINT, UINT_PTR id, DWORD) {
    HWND popup = FindWindowW(L"#32768", nullptr);
    if (!popup || !IsWindowVisible(popup)) return;
    openedMenu->seen = true;
    GetWindowRect(popup, &openedMenu->where);
    KillTimer(nullptr, id);
    EndMenu();
}

// With a control box the window still draws its own caption, as the windows without one do,
// with the icon at its left and a close box at its right, and its own menu bar under it; no
// window manager frames it. The close box closes only when released on it; the icon and
// Alt+Space open the window menu under the icon; an item's access key or a click on it gives
// its command.
TEST_F(Win32HostWindow, WithAControlBoxTheOwnCaptionHasIconCloseBoxAndMenuBar) {
    HWND hwnd = open(WindowWithControlBox());
    const host::WindowId w = window;
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(hwnd); }, 2000));
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU) << "a window menu";
    EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME)) << "no caption or frame of the system's";
    EXPECT_FALSE(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED);

    const UINT dpi = host::win32::WindowDpi(hwnd);
    auto at96 = [&](int px) { return host::classic::Scaled(px, static_cast<int>(dpi)); };
    RECT outer{}, client = ClientRect(hwnd);
    GetWindowRect(hwnd, &outer);
    MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const LONG barY =
        outer.top + at96(host::classic::kBorder) + at96(host::classic::kCaptionBar) / 2;
    const LONG menuY = client.top - at96(host::classic::kMenuBar) / 2;
    const POINT icon{outer.left + at96(host::classic::kBorder) + at96(8), barY};
    const POINT close{outer.right - at96(host::classic::kBorder) - at96(10), barY};
    const POINT title{(outer.left + outer.right) / 2, barY};
    const POINT first{outer.left + at96(host::classic::kBorder) + at96(12), menuY};
    auto hit = [&](POINT p) { return SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)); };
    EXPECT_EQ(hit(icon), HTSYSMENU);
    EXPECT_EQ(hit(close), HTCLOSE);
    EXPECT_EQ(hit(title), HTCAPTION);
    EXPECT_EQ(hit(first), HTMENU);
    EXPECT_EQ(hit(POINT{(client.left + client.right) / 2, (client.top + client.bottom) / 2}),
              HTCLIENT);

    // The close box: released off it, nothing; released on it, a close request.
    auto press = [&](POINT down, POINT up, LRESULT where) {
        SendMessageW(hwnd, WM_NCLBUTTONDOWN, static_cast<WPARAM>(where),
                     MAKELPARAM(down.x, down.y));
        POINT inside = up;
        ScreenToClient(hwnd, &inside);
        SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(inside.x, inside.y));
        SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(inside.x, inside.y));
        PumpFor(50);
    };
    press(close, title, HTCLOSE);
    EXPECT_EQ(events.closeRequests, 0) << "released off the close box";
    EXPECT_EQ(GetCapture(), nullptr);
    press(close, close, HTCLOSE);
    EXPECT_EQ(events.closeRequests, 1) << "released on the close box";
    EXPECT_TRUE(IsWindow(hwnd) && host.isVisible(w)) << "the request alone closes nothing";

    press(first, first, HTMENU);
    EXPECT_EQ(events.clicks, (std::vector<std::string>{"mnuFirst"}));
    SendMessageW(hwnd, WM_SYSCOMMAND, SC_KEYMENU, 's');
    PumpFor(50);
    EXPECT_EQ(events.clicks, (std::vector<std::string>{"mnuFirst", "mnuSecond"}));

    // Alt+Space and the icon: the window menu, at the icon's lower left corner.
    for (bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "Alt+Space" : "the icon");
        OpenedMenu opened;
        openedMenu = &opened;
        SetTimer(nullptr, 0, 50, NoteOpenMenu);
        SetForegroundWindow(hwnd);
        if (byKey)
            SendMessageW(hwnd, WM_SYSCOMMAND, SC_KEYMENU, ' ');
        else
            SendMessageW(hwnd, WM_NCLBUTTONDOWN, HTSYSMENU, MAKELPARAM(icon.x, icon.y));
        ASSERT_TRUE(opened.seen);
        EXPECT_NEAR(opened.where.left, outer.left + at96(host::classic::kBorder), 2);
        EXPECT_NEAR(opened.where.top,
                    outer.top + at96(host::classic::kBorder) + at96(host::classic::kCaptionBar), 2);
        openedMenu = nullptr;
    }
    EXPECT_EQ(events.closeRequests, 1) << "a menu closed unchosen closes nothing";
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
TEST_F(Win32HostWindow, HiddenOrMinimisedByOthersComesBack) {
    HWND hwnd = open();
    const host::WindowId w = window;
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
TEST_F(Win32HostWindow, AScreenChangeBringsBackOnlyAWindowWhollyOffTheScreen) {
    HWND hwnd = open();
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
TEST_F(Win32HostWindowsDirectory, IsTheDirectoryTheSystemReports) {
    char windir[MAX_PATH] = {};
    ASSERT_GT(GetEnvironmentVariableA("windir", windir, MAX_PATH), 0u);
    const std::string dir = core::GetWindowsDir(
        [&](char* buffer, unsigned size) { return host.windowsDirectory(buffer, size); });
    EXPECT_EQ(CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, dir.c_str(), -1, windir, -1),
              CSTR_EQUAL)
        << dir << " vs " << windir;
}

// Hosts made one after another in one process, as the tests make them: nothing the first one
// kept reaches the second. A picture the first host drew and that changed before the second
// draws it, at the same place in memory, comes out as it is now; the first host's windows end
// with it.
TEST(Win32HostsInTurn, ALaterHostDrawsAPictureAsItIsNowAndTheEarlierOnesWindowsAreGone) {
    host::Picture picture{2, 2, std::vector<std::uint32_t>(4, 0xFF0000FF)};  // opaque red
    host::FormDesign design = DialogWithTimer();
    design.controls = {ui::layout::Image("imgTEST", 0, 0, 30, 30, &picture)};
    CountingEvents events;
    // The window's client area as the form paints it, hidden or not, at its top left pixel.
    auto drawnCorner = [&](host::win32::Win32Host& h) {
        const HWND hwnd = WindowHandle(h, design.name);
        HDC screen = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
        HGDIOBJ old = SelectObject(memory, bitmap);
        SendMessageW(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
        const COLORREF corner = GetPixel(memory, 0, 0);
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
        return corner;
    };
    host::ClockRandom random;
    HWND earlier = nullptr;
    {
        host::win32::Win32Host first{random};
        first.createWindow(design, events);
        earlier = WindowHandle(first, design.name);
        EXPECT_EQ(drawnCorner(first), RGB(255, 0, 0));
    }
    EXPECT_FALSE(IsWindow(earlier)) << "the first host's window outlived it";
    picture.rgba.assign(4, 0x0000FFFF);  // opaque blue
    host::win32::Win32Host second{random};
    second.createWindow(design, events);
    EXPECT_EQ(drawnCorner(second), RGB(0, 0, 255)) << "the second host drew the first one's copy";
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
