#include "ui/crash_dialog.h"

#include "core/details_report.h"
#include "ui/control_window.h"
#include "ui/layouts.h"
#include "ui/program.h"
#include "ui/texts.h"

namespace ui {

CrashDialog::CrashDialog(Program& program) : Form(program, CrashDialogLayout()) {
    attach(
        {{cmdDETAILS, [this] { cmdDETAILS_Click(); }}, {cmdCLOSE, [this] { cmdCLOSE_Click(); }}});
}

void CrashDialog::onDestroyed() {
    cmdCLOSE_Click();
}

void CrashDialog::Form_Load() {
    lblBADERROR.setCaption(CrashMainText());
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
    cmdCLOSE.setFocus();
    host_.setCaption(me, module.strPROGRAMS(module.intPROGRAM));
    // The system's own crash dialog sounds as a stop box does.
    host_.playAlert(me, host::AlertSound::Error);
    // No tick may change intPROGRAM while the dialog is up: the details report must name the
    // program of the title bar.
    program_.frmWUGGLE().Timer1.setEnabled(false);
}

void CrashDialog::cmdDETAILS_Click() {
    const core::Module1& module = program_.module();
    // Disabled first: one report per presentation. Nothing between these steps lets the
    // window repaint, so the previous report never shows.
    cmdDETAILS.setEnabled(false);
    setOuterHeight(expandedHeight());  // grows downward; the top edge stays
    lblDETAILS.setVisible(true);
    lblDETAILS.setCaption(
        core::BuildDetailsReport(module.strPROGRAMS(module.intPROGRAM), host_.random()));
}

void CrashDialog::cmdCLOSE_Click() {
    const host::WindowId me = window();
    // Collapsed while hidden, so the next presentation starts short and is centred by it.
    host_.hide(me);
    setOuterHeight(collapsedHeight());
    lblDETAILS.setVisible(false);
    program_.frmWUGGLE().Timer1.setEnabled(true);
    cmdDETAILS.setEnabled(true);
}

}  // namespace ui
