#pragma once

#include <cstdint>
#include <string>

#include "ui/form.h"

namespace ui {

// frmWUGGLE: the start-up window where the user picks a range and a lapse, and the owner of
// Timer1, whose tick is the engine of the prank.
class ControlWindow : public Form {
  public:
    explicit ControlWindow(Program& program);

    void onPaint(host::Canvas& canvas) override;
    void onCloseRequest() override;

    // Tick boxes open right now, nested ones included.
    int openTickBoxes() const { return openTickBoxes_; }

    // The engine of the prank, which the crash dialog stops and starts too.
    Timer Timer1{*this, "Timer1"};

  private:
    void Form_Load() override;
    void Form_Paint(host::Canvas& canvas);
    void cmdGO_Click();
    void cmdQUIT_Click();
    void mnuABOUT_Click();
    void mnuHELP_Click();
    void Timer1_Tick();

    // An option and the value it stands for.
    struct Choice {
        OptionButton option;
        std::int16_t value;
    };

    int openTickBoxes_ = 0;
    CommandButton cmdGO{*this, "cmdGO"};
    CommandButton cmdQUIT{*this, "cmdQUIT"};
    MenuItem mnuABOUT{*this, "mnuABOUT"};
    MenuItem mnuHELP{*this, "mnuHELP"};
    Label panTITLE{*this, "panTITLE"};
    Image Image1{*this, "Image1"};  // the tile the paint handler measures
    // Looked at in this order; the first selected option wins.
    Choice ranges_[5] = {{{*this, "optSMALL"}, 10},
                         {{*this, "optMEDIUM"}, 25},
                         {{*this, "optLARGE"}, 50},
                         {{*this, "optXLARGE"}, 100},
                         {{*this, "optSUPER"}, 1000}};
    Choice lapses_[4] = {{{*this, "optSEC1"}, 250},
                         {{*this, "optSEC2"}, 500},
                         {{*this, "optSEC3"}, 1000},
                         {{*this, "optSEC4"}, 2000}};
};

}  // namespace ui
