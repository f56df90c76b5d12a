#include "ui/crash_dialog.h"

#include "core/details_report.h"
#include "ui/control_window.h"
#include "ui/layouts.h"
#include "ui/program.h"
#include "ui/texts.h"

namespace ui {

namespace {

constexpr HostName kMainLabel{CrashDialogLayout, "lblBADERROR", host::NameKind::Control};
constexpr HostName kDetailsButton{CrashDialogLayout, "cmdDETAILS", host::NameKind::Control};
constexpr HostName kCloseButton{CrashDialogLayout, "cmdCLOSE", host::NameKind::Control};

}  // namespace

CrashDialog::CrashDialog(Program& program) : Form(program, CrashDialogLayout()) {
    attach({{"cmdDETAILS", Event::Click, [this] { cmdDETAILS_Click(); }},
            {"cmdCLOSE", Event::Click, [this] { cmdCLOSE_Click(); }}});
    uses({kMainLabel, kDetailsButton, kCloseButton, kDetailsLabel, kTimer1});
}

void CrashDialog::onDestroyed() {
    cmdCLOSE_Click();
}

void CrashDialog::Form_Load() {
    const host::WindowId me = window();
    host_.setControlCaption(me, kMainLabel.name, CrashMainText());
    client_ = layout().clientHeight;
}

// The frame is what the outer height has beyond the client height, measured now: a window
// manager may add, change or drop it at any time (one that starts late, restarts or changes
// theme) while the client area keeps its height.
double CrashDialog::frameNow() {
    const host::WindowId me = window();
    return host_.height(me) - client_;
}

double CrashDialog::collapsedHeight() {
    return kCollapsedHeight - kClassicFrame + frameNow();
}

double CrashDialog::expandedHeight() {
    return kExpandedHeight - kClassicFrame + frameNow();
}

void CrashDialog::setOuterHeight(double outer) {
    const double frame = frameNow();
    host_.setHeight(window(), outer);
    client_ = outer - frame;
}

void CrashDialog::PresentCrashDialog() {
    const core::Module1& module = program_.module();
    const host::WindowId me = window();
    // Centred by its current, normally collapsed, size at every presentation, wherever the
    // user dragged it last time.
    CentreOnScreen(host_, me);
    host_.show(me);
    host_.setFocus(me, kCloseButton.name);
    host_.setCaption(me, module.strPROGRAMS(module.intPROGRAM));
    // The system's own crash dialog sounds as a stop box does.
    host_.playAlert(me, host::AlertSound::Error);
    // No tick may change intPROGRAM while the dialog is up: the details report must name the
    // program of the title bar.
    host_.setTimerEnabled(program_.frmWUGGLE().window(), kTimer1.name, false);
}

void CrashDialog::cmdDETAILS_Click() {
    const core::Module1& module = program_.module();
    const host::WindowId me = window();
    // Disabled first: one report per presentation. Nothing between these steps lets the
    // window repaint, so the previous report never shows.
    host_.setEnabled(me, kDetailsButton.name, false);
    setOuterHeight(expandedHeight());  // grows downward; the top edge stays
    host_.setControlVisible(me, kDetailsLabel.name, true);
    host_.setControlCaption(
        me, kDetailsLabel.name,
        core::BuildDetailsReport(module.strPROGRAMS(module.intPROGRAM), host_.random()));
}

void CrashDialog::cmdCLOSE_Click() {
    const host::WindowId me = window();
    // Collapsed while hidden, so the next presentation starts short and is centred by it.
    host_.hide(me);
    setOuterHeight(collapsedHeight());
    host_.setControlVisible(me, kDetailsLabel.name, false);
    host_.setTimerEnabled(program_.frmWUGGLE().window(), kTimer1.name, true);
    host_.setEnabled(me, kDetailsButton.name, true);
}

}  // namespace ui
