#include "ui/control_window.h"

#include <cmath>
#include <cstdint>

#include "core/error_tick.h"
#include "ui/about_window.h"
#include "ui/crash_dialog.h"
#include "ui/layouts.h"
#include "ui/pictures.h"
#include "ui/program.h"
#include "ui/texts.h"

namespace ui {

namespace {

constexpr const char* kVersion = "v1.10.980130";

// The paint loop counts in 16-bit integers. Rounding is to nearest with halves to even; a
// length beyond the 16-bit range is held at its limit instead of wrapping.
std::int16_t RoundToInteger16(double twips) {
    if (!(twips > -32768.5)) return twips > 0 ? 32767 : -32768;  // NaN lands on the low limit
    if (twips >= 32767.5) return 32767;
    return static_cast<std::int16_t>(std::nearbyint(twips));
}

// One tick's boxes, counted while they are open; the count drops even if a box never returns
// normally.
class OpenBox {
  public:
    explicit OpenBox(int& count) : count_(count) { ++count_; }
    ~OpenBox() { --count_; }
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;

  private:
    int& count_;
};

}  // namespace

ControlWindow::ControlWindow(Program& program) : Form(program, ControlWindowLayout()) {
    attach({{cmdGO, [this] { cmdGO_Click(); }},
            {cmdQUIT, [this] { cmdQUIT_Click(); }},
            {mnuABOUT, [this] { mnuABOUT_Click(); }},
            {mnuHELP, [this] { mnuHELP_Click(); }},
            {Timer1, [this] { Timer1_Tick(); }}});
}

void ControlWindow::onPaint(host::Canvas& canvas) {
    Form_Paint(canvas);
}

// The close box, before a run, leaves no window from which a run could start: the program
// ends just as by cmdQUIT.
void ControlWindow::onCloseRequest() {
    cmdQUIT_Click();
}

void ControlWindow::Form_Load() {
    core::Module1& module = program_.module();
    const host::WindowId me = window();

    module.strVERSION = kVersion;
    panTITLE.setCaption(ControlTitleText(module.strVERSION));
    CentreOnScreen(host_, me);
    host_.show(me);

    // The other two windows come into being only now, hidden, after this one is on screen.
    program_.frmABOUT().load();
    host_.hide(program_.frmABOUT().window());
    CrashDialog& crash = program_.frmBADERROR();
    crash.load();
    host_.hide(crash.window());
    crash.setOuterHeight(crash.collapsedHeight());
    crash.lblDETAILS.setVisible(false);
}

void ControlWindow::Form_Paint(host::Canvas& canvas) {
    const host::WindowId me = window();
    // Bounds and steps are taken once; the bounds are the outer size, so the last row and
    // column may start past the client area and be clipped.
    const std::int16_t tileWidth = RoundToInteger16(Image1.width());
    const std::int16_t tileHeight = RoundToInteger16(Image1.height());
    const std::int16_t formWidth = RoundToInteger16(host_.width(me));
    const std::int16_t formHeight = RoundToInteger16(host_.height(me));
    // A tile that a platform reports as empty would make the loop step by nothing forever.
    if (tileWidth <= 0 || tileHeight <= 0) return;

    const host::Picture& tile = TilePicture();
    // Counted in int so that the last step past a bound near 32767 cannot wrap around.
    for (int x = 0; x <= formWidth; x += tileWidth) {
        for (int y = 0; y <= formHeight; y += tileHeight) {
            canvas.drawPicture(tile, static_cast<float>(x), static_cast<float>(y));
        }
    }
}

void ControlWindow::cmdGO_Click() {
    core::Module1& module = program_.module();
    const host::WindowId me = window();

    const Choice* range = nullptr;
    for (const Choice& c : ranges_) {
        if (c.option.isSelected()) {
            range = &c;
            break;
        }
    }
    if (!range) {
        host_.messageBox("You did not select a value!", core::BoxStyle::ExclamationOk,
                         kNoValueTitle);
        return;
    }
    module.intRANGE = range->value;

    const Choice* lapse = nullptr;
    for (const Choice& c : lapses_) {
        if (c.option.isSelected()) {
            lapse = &c;
            break;
        }
    }
    if (!lapse) {
        host_.messageBox("You did not select a time lapse!", core::BoxStyle::ExclamationOk,
                         "No Time Lapse Selected!");
        return;
    }
    module.intLAPSE = lapse->value;

    // Timer1 has been enabled since creation, so an interval is all it takes to start.
    Timer1.setInterval(module.intLAPSE);
    host_.hide(me);
    host_.hide(program_.frmABOUT().window());
}

void ControlWindow::cmdQUIT_Click() {
    host_.end();
}

void ControlWindow::mnuABOUT_Click() {
    host_.hide(window());
    host_.show(program_.frmABOUT().window());
}

void ControlWindow::mnuHELP_Click() {
    host_.messageBox(HelpText(), core::BoxStyle::InformationOk, kHelpTitle);
}

void ControlWindow::Timer1_Tick() {
    // Ticks that a host runs inside an open box nest on the stack; past the bound a tick is
    // dropped whole, leaving the stream and intPROGRAM as the last real tick left them.
    if (openTickBoxes_ >= kMaxOpenTickBoxes) return;

    const core::TickDecision decision = core::RunTick(
        program_.module(), host_.random(),
        [this](char* buffer, unsigned size) { return host_.windowsDirectory(buffer, size); });

    switch (decision.action) {
        case core::TickAction::Nothing:
            break;
        case core::TickAction::MessageBox: {
            OpenBox open(openTickBoxes_);
            host_.messageBox(decision.box.text, decision.box.style, decision.box.title);
            break;
        }
        case core::TickAction::AbortRetryIgnore: {
            // The follow-up counts as the same open box: it appears only once the first has
            // been answered.
            OpenBox open(openTickBoxes_);
            const core::BoxAnswer answer =
                host_.messageBox(decision.box.text, decision.box.style, decision.box.title);
            if (const auto followUp = core::FollowUpFor(decision.pick, answer)) {
                host_.messageBox(followUp->text, followUp->style, followUp->title);
            }
            break;
        }
        case core::TickAction::CrashDialog:
            program_.frmBADERROR().PresentCrashDialog();
            break;
    }
}

}  // namespace ui
