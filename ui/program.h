#pragma once

#include <memory>

#include "core/module1.h"
#include "host/host.h"

namespace ui {

// At most this many message boxes of the tick handler are open at once. A host may run ticks
// inside an open box; past this many, a tick does nothing at all (no reseed, no draw) until
// one of the boxes is answered, so a run left alone for days cannot exhaust the stack.
constexpr int kMaxOpenTickBoxes = 8;

class ControlWindow;
class AboutWindow;
class CrashDialog;

// The whole program on one host: the run's shared values and its three windows.
class Program {
  public:
    explicit Program(host::Host& host);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Loads frmWUGGLE; its load handler does all the rest of start-up.
    void start();

    host::Host& host() { return host_; }
    core::Module1& module() { return module_; }
    const core::Module1& module() const { return module_; }

    // The three windows. Their objects exist from construction; each native window is made
    // when the form is loaded: frmWUGGLE by Start, the other two by frmWUGGLE's load handler.
    ControlWindow& frmWUGGLE() { return *frmWUGGLE_; }
    AboutWindow& frmABOUT() { return *frmABOUT_; }
    CrashDialog& frmBADERROR() { return *frmBADERROR_; }

  private:
    host::Host& host_;
    core::Module1 module_;
    std::unique_ptr<ControlWindow> frmWUGGLE_;
    std::unique_ptr<AboutWindow> frmABOUT_;
    std::unique_ptr<CrashDialog> frmBADERROR_;
};

}  // namespace ui
