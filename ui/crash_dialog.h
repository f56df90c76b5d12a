#pragma once

#include <string>

#include "ui/form.h"

namespace ui {

// frmBADERROR: the fake "illegal operation" window. It moves between two outer heights; the
// short one ends between cmdDETAILS and lblDETAILS, the tall one shows all of lblDETAILS.
class CrashDialog : public Form {
  public:
    static constexpr int kCollapsedHeight = 1860;
    static constexpr int kExpandedHeight = 4035;

    explicit CrashDialog(Program& program);

    void onClick(const std::string& control) override;

    // Called by a matching tick: shows the dialog without waiting and stops the ticks.
    void PresentCrashDialog();

  private:
    void Form_Load() override;
    void cmdDETAILS_Click();
    void cmdCLOSE_Click();
};

}  // namespace ui
