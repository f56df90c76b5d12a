#pragma once

// The host services on the plain Win32 API: one FormWindow per form, MessageBoxW for the
// message boxes, SetTimer for the timers, all on the thread that made the host.

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "host/common/clock_random.h"
#include "host/host.h"
#include "host/win32/form_window.h"
#include "host/win32/picture_bitmap.h"

namespace host::win32 {

class Win32Host final : public Host {
  public:
    // `random`, when given, stands in for the clock-seeded stream and must outlive the host.
    explicit Win32Host(core::RandomSource* random = nullptr);
    Win32Host(const Win32Host&) = delete;
    Win32Host& operator=(const Win32Host&) = delete;
    ~Win32Host() override;

    // Serves the thread's messages until WM_QUIT; returns its exit code.
    int run();
    // What the loop does with a message before dispatching it: the forms' keyboard navigation.
    // True when the message has been dealt with and must not be dispatched.
    bool translate(MSG& msg);

    // The native handles of a form and its controls, found by name; null when there is none.
    HWND windowHandle(const std::string& form) const;
    HWND controlHandle(const std::string& form, const std::string& control) const;

    int messageBox(const std::string& text, int style, const std::string& title) override;
    core::RandomSource& random() override { return *random_; }
    unsigned windowsDirectory(char* buffer, unsigned size) override;
    double screenWidth() override;
    double screenHeight() override;

    WindowId createWindow(const FormSpec& design, WindowEvents& events) override;
    void show(WindowId w) override;
    void hide(WindowId w) override;
    bool isVisible(WindowId w) override;
    void setCaption(WindowId w, const std::string& caption) override;
    void setLeft(WindowId w, double twips) override;
    void setTop(WindowId w, double twips) override;
    void setHeight(WindowId w, double twips) override;
    double left(WindowId w) override;
    double top(WindowId w) override;
    double width(WindowId w) override;
    double height(WindowId w) override;

    void setControlCaption(WindowId w, const std::string& control,
                           const std::string& caption) override;
    void setEnabled(WindowId w, const std::string& control, bool enabled) override;
    void setControlVisible(WindowId w, const std::string& control, bool visible) override;
    void setFocus(WindowId w, const std::string& control) override;
    bool isSelected(WindowId w, const std::string& optionButton) override;
    double controlWidth(WindowId w, const std::string& control) override;
    double controlHeight(WindowId w, const std::string& control) override;

    void setTimerInterval(WindowId w, const std::string& timer, int milliseconds) override;
    void setTimerEnabled(WindowId w, const std::string& timer, bool enabled) override;

    void drawPicture(WindowId w, const Picture& picture, double x, double y) override;

    void end() override;

  private:
    FormWindow* form(WindowId w) const;
    RECT outerRect(WindowId w) const;
    void moveTo(WindowId w, int x, int y);

    ClockRandom clock_;
    core::RandomSource* random_;
    PictureCache pictures_;
    std::vector<std::unique_ptr<FormWindow>> forms_;
};

}  // namespace host::win32
