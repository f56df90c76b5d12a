#pragma once

// The host services on FLTK 1.3 and X11: one FormWindow per form, the classic message boxes,
// the toolkit's timeouts for the timers, all on the thread that made the host. The tests make
// it themselves and reach its windows through form() and state().

#include <memory>
#include <string>
#include <vector>

#include "host/common/form_host.h"
#include "host/fltk/host.h"
#include "host/fltk/host_state.h"
#include "host/fltk/windows/form_window.h"

namespace host::fltk {

class FltkHost final : public FormHost<FormWindow> {
  public:
    // The display must be open (OpenDisplay). `random` outlives the host.
    explicit FltkHost(core::RandomSource& random);
    ~FltkHost() override;
    FltkHost(const FltkHost&) = delete;
    FltkHost& operator=(const FltkHost&) = delete;

    int run() override;

    // All the host keeps for its windows and boxes besides the windows themselves.
    const HostState& state() const { return *state_; }

    core::BoxAnswer messageBox(const std::string& text, core::BoxStyle style,
                               const std::string& title) override;
    core::RandomSource& random() override { return random_; }
    unsigned windowsDirectory(char* buffer, unsigned size) override;
    double screenWidth() override;
    double screenHeight() override;

    WindowId createWindow(const FormDesign& design, WindowEvents& events) override;
    void show(WindowId w) override;

    void playAlert(WindowId w, AlertSound sound) override;
    [[noreturn]] void end() override;

    // What run() does before its loop first waits: the windows that come by themselves drawn
    // once, the box icons made and the desktop's sound switch read, so that none of it is
    // first made, or waited for, in the middle of a run.
    void makeAhead();

  private:
    static int onSystemEvent(void* event, void* data);
    void openFaces();

    core::RandomSource& random_;
    std::unique_ptr<HostState> state_;
    std::vector<host::Font> unopenedFaces_;  // what the windows made so far draw in
    bool shownOnce_ = false;
};

}  // namespace host::fltk
