#pragma once

#include <string>

#include "ui/form.h"
#include "ui/layouts.h"

namespace ui {

// The timer of frmWUGGLE, which the crash dialog stops and starts too.
inline constexpr HostName kTimer1{ControlWindowLayout, "Timer1", host::NameKind::Timer};

// frmWUGGLE: the start-up window where the user picks a range and a lapse, and the owner of
// Timer1, whose tick is the engine of the prank.
class ControlWindow : public Form {
  public:
    explicit ControlWindow(Program& program);

    void onPaint(host::Canvas& canvas) override;
    void onCloseRequest() override;

    // Tick boxes open right now, nested ones included.
    int openTickBoxes() const { return openTickBoxes_; }

  private:
    void Form_Load() override;
    void Form_Paint(host::Canvas& canvas);
    void cmdGO_Click();
    void cmdQUIT_Click();
    void mnuABOUT_Click();
    void mnuHELP_Click();
    void Timer1_Tick();

    int openTickBoxes_ = 0;
};

}  // namespace ui
