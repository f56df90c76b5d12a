#pragma once

// The whole program on the Win32 host, started with scripted draws, and the ways the tests
// drive and read it: BM_CLICK on its buttons, menu commands, window rectangles.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "host/win32/drawing/dpi.h"
#include "host/win32/win32_host.h"
#include "tests/support/scripted_random.h"
#include "tests/win32/driver.h"
#include "tests/win32/native.h"
#include "ui/program.h"

namespace win32_testing {

using host::win32::TwipsToPixels;
using testing_support::ScriptedRandom;
using testing_support::Tick;

constexpr int kSmallRange = 10;

inline COLORREF ColourOf(std::uint32_t rgba) {
    return RGB(rgba >> 24, rgba >> 16 & 0xff, rgba >> 8 & 0xff);
}

class ProgramOnWin32 : public testing::Test {
  protected:
    // Ticks follow `ticks` in turn; every tick after them draws two numbers that differ.
    void start(std::vector<Tick> ticks = {}) {
        testing_support::ScriptTicks(random_, std::move(ticks), Tick::NoMatch(kSmallRange));
        host_ = std::make_unique<host::win32::Win32Host>(random_);
        program_ = std::make_unique<ui::Program>(*host_);
        program_->start();
        PumpFor(50);
    }
    void TearDown() override {
        program_.reset();
        host_.reset();
    }

    HWND form(const char* name) const { return WindowHandle(*host_, name); }
    HWND control(const char* formName, const char* name) const {
        HWND h = ControlHandle(*host_, formName, name);
        EXPECT_NE(h, nullptr) << name;
        return h;
    }
    void click(const char* formName, const char* name) const {
        SendMessageW(control(formName, name), BM_CLICK, 0, 0);
    }
    bool checked(const char* name) const {
        return SendMessageW(control("frmWUGGLE", name), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    void menu(int position) const {
        HWND w = form("frmWUGGLE");
        SendMessageW(w, WM_COMMAND, MAKEWPARAM(GetMenuItemID(GetMenu(w), position), 0), 0);
    }
    // Chooses the small range and the quarter second, then presses cmdGO.
    void launch() const {
        click("frmWUGGLE", "optSMALL");
        click("frmWUGGLE", "optSEC1");
        click("frmWUGGLE", "cmdGO");
    }
    UINT dpi() const { return host::win32::WindowDpi(form("frmWUGGLE")); }
    int px(double twips) const { return TwipsToPixels(twips, dpi()); }
    // Where a window of this outer size sits when centred on the screen, in pixels.
    POINT centred(const RECT& outer) const {
        return POINT{(GetSystemMetrics(SM_CXSCREEN) - (outer.right - outer.left)) / 2,
                     (GetSystemMetrics(SM_CYSCREEN) - (outer.bottom - outer.top)) / 2};
    }

    ScriptedRandom random_;
    std::unique_ptr<host::win32::Win32Host> host_;
    std::unique_ptr<ui::Program> program_;
};

}  // namespace win32_testing
