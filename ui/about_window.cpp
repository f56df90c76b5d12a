#include "ui/about_window.h"

#include "ui/control_window.h"
#include "ui/layouts.h"
#include "ui/program.h"
#include "ui/texts.h"

namespace ui {

namespace {

constexpr HostName kTitle{AboutWindowLayout, "panTITLE", host::NameKind::Control};
constexpr HostName kMessage{AboutWindowLayout, "panMESSAGE", host::NameKind::Control};

}  // namespace

AboutWindow::AboutWindow(Program& program) : Form(program, AboutWindowLayout()) {
    attach({{"cmdOK", Event::Click, [this] { cmdOK_Click(); }}});
    uses({kTitle, kMessage});
}

// Runs once, hidden, during start-up: the texts keep the version as it stood then, and the
// window is centred only this once, so a window the user moved comes back where it was left.
void AboutWindow::Form_Load() {
    const host::WindowId me = window();
    host_.setControlCaption(me, kTitle.name, AboutTitleText(program_.module().strVERSION));
    host_.setControlCaption(me, kMessage.name, AboutMessageText());
    CentreOnScreen(host_, me);
}

void AboutWindow::cmdOK_Click() {
    host_.show(program_.frmWUGGLE().window());
    host_.hide(window());
}

}  // namespace ui
