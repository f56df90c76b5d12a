#pragma once

// The host services on FLTK 1.3 and X11: one FormWindow per form, the classic message boxes,
// the toolkit's timeouts for the timers, all on the thread that made the host. The program's
// entry opens the display, makes a host and runs it; nothing of the toolkit or of X11 shows
// through this header.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"

namespace host::fltk {

// Opens the X display for the toolkit. On failure it returns the one line to print
// ("cannot open display ...") and opens nothing.
std::optional<std::string> OpenDisplay();

class FormWindow;
struct Shared;

class FltkHost final : public Host {
  public:
    // The display must be open (OpenDisplay). `random` outlives the host.
    explicit FltkHost(core::RandomSource& random);
    ~FltkHost() override;
    FltkHost(const FltkHost&) = delete;
    FltkHost& operator=(const FltkHost&) = delete;

    // Serves events until end().
    int run();

    // The form behind an id; one that createWindow never returned ends the program
    // (UnknownName). What every form shares. The types are the backend's own
    // (host/fltk/form_window.h).
    FormWindow& form(WindowId w) const;
    const Shared& shared() const { return *shared_; }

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

    [[noreturn]] void end() override;

  private:
    static int onSystemEvent(void* event, void* data);
    void openFaces();

    core::RandomSource& random_;
    std::unique_ptr<Shared> shared_;
    std::vector<std::unique_ptr<FormWindow>> forms_;
    std::vector<host::Font> unopenedFaces_;  // what the windows made so far draw in
    bool shownOnce_ = false;
};

}  // namespace host::fltk
