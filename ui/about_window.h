#pragma once

#include <string>

#include "ui/form.h"

namespace ui {

// frmABOUT: title, version and notice; stands in for the control window while it is open.
class AboutWindow : public Form {
  public:
    explicit AboutWindow(Program& program);

  private:
    void Form_Load() override;
    void cmdOK_Click();

    CommandButton cmdOK{*this, "cmdOK"};
    Label panTITLE{*this, "panTITLE"};
    Label panMESSAGE{*this, "panMESSAGE"};
};

}  // namespace ui
