/*
 * Creates the three forms on one host and starts the run by loading the first.
 */
#include "ui/program.h"

#include "ui/about_window.h"
#include "ui/control_window.h"
#include "ui/crash_dialog.h"

namespace ui {

Program::Program(host::Host& host)
    : host_(host),
      frmWUGGLE_(std::make_unique<ControlWindow>(*this)),
      frmABOUT_(std::make_unique<AboutWindow>(*this)),
      frmBADERROR_(std::make_unique<CrashDialog>(*this)) {}

// Defined here, where the form classes are complete, because unique_ptr must delete them.
Program::~Program() = default;

void Program::start() {
    frmWUGGLE().load();
}

}  // namespace ui
