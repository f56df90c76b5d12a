#include "ui/about_window.h"

#include "ui/control_window.h"
#include "ui/layouts.h"
#include "ui/program.h"
#include "ui/texts.h"

namespace ui {

AboutWindow::AboutWindow(Program& program) : Form(program, AboutWindowLayout()) {
    attach({{cmdOK, [this] { cmdOK_Click(); }}});
}

// Runs once, hidden, during start-up: the texts keep the version as it stood then, and the
// window is centred only this once, so a window the user moved comes back where it was left.
void AboutWindow::Form_Load() {
    const host::WindowId me = window();
    panTITLE.setCaption(AboutTitleText(program_.module().strVERSION));
    panMESSAGE.setCaption(AboutMessageText());
    CentreOnScreen(host_, me);
}

void AboutWindow::cmdOK_Click() {
    host_.show(program_.frmWUGGLE().window());
    host_.hide(window());
}

}  // namespace ui
