#pragma once

// The host services on the plain Win32 API: one FormWindow per form, the system's message
// boxes, SetTimer for the timers, all on the thread that made the host. The tests make it
// themselves and reach its windows through form() and forms().

#include <memory>
#include <string>

#include "host/common/form_host.h"
#include "host/win32/host.h"
#include "host/win32/windows/form_window.h"

namespace host::win32 {

struct HostState;

class Win32Host final : public FormHost<FormWindow> {
  public:
    // `random` outlives the host.
    explicit Win32Host(core::RandomSource& random);
    Win32Host(const Win32Host&) = delete;
    Win32Host& operator=(const Win32Host&) = delete;
    ~Win32Host() override;

    // Serves the thread's messages until WM_QUIT; returns its exit code.
    int run() override;

    core::BoxAnswer messageBox(const std::string& text, core::BoxStyle style,
                               const std::string& title) override;
    core::RandomSource& random() override { return random_; }
    unsigned windowsDirectory(char* buffer, unsigned size) override;
    double screenWidth() override;
    double screenHeight() override;

    WindowId createWindow(const FormDesign& design, WindowEvents& events) override;

    void playAlert(WindowId w, AlertSound sound) override;
    void end() override;

  private:
    core::RandomSource& random_;
    std::unique_ptr<HostState> state_;
};

}  // namespace host::win32
