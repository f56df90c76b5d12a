#pragma once

// The host services on the plain Win32 API: one FormWindow per form, the system's message
// boxes, SetTimer for the timers, all on the thread that made the host. The program's entry
// makes a host and runs it; nothing of Windows itself shows through this header.

#include <memory>
#include <string>
#include <vector>

#include "host/host.h"

namespace host::win32 {

class FormWindow;
class PictureCache;

class Win32Host final : public Host {
  public:
    // `random` outlives the host.
    explicit Win32Host(core::RandomSource& random);
    Win32Host(const Win32Host&) = delete;
    Win32Host& operator=(const Win32Host&) = delete;
    ~Win32Host() override;

    // Serves the thread's messages until WM_QUIT; returns its exit code.
    int run();

    // The form behind an id; one that createWindow never returned ends the program
    // (UnknownName). Every form made so far, in the order of their ids. The type is the
    // backend's own (host/win32/form_window.h).
    FormWindow& form(WindowId w) const;
    const std::vector<std::unique_ptr<FormWindow>>& forms() const { return forms_; }

    core::BoxAnswer messageBox(const std::string& text, core::BoxStyle style,
                               const std::string& title) override;
    core::RandomSource& random() override { return random_; }
    unsigned windowsDirectory(char* buffer, unsigned size) override;
    double screenWidth() override;
    double screenHeight() override;

    WindowId createWindow(const FormDesign& design, WindowEvents& events) override;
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

    void end() override;

  private:
    core::RandomSource& random_;
    std::unique_ptr<PictureCache> pictures_;
    std::vector<std::unique_ptr<FormWindow>> forms_;
};

}  // namespace host::win32
