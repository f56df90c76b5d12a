#pragma once

#include <string>

#include "ui/form.h"

namespace ui {

// frmBADERROR: the fake "illegal operation" window. It moves between two heights; the short
// one ends between cmdDETAILS and lblDETAILS, the tall one shows all of lblDETAILS.
class CrashDialog : public Form {
  public:
    // The outer heights where caption bar and border take the classic 405 twips.
    static constexpr int kClassicFrame = 405;
    static constexpr int kCollapsedHeight = 1860;
    static constexpr int kExpandedHeight = 4035;

    // The outer heights on this platform: the classic ones where its frame is 405 twips high,
    // else the same client heights (1455 and 3630) plus the frame it has, so that a taller
    // caption bar never cuts off cmdDETAILS and a thinner one never uncovers lblDETAILS.
    double collapsedHeight();
    double expandedHeight();
    // Sets the outer height and remembers the client height it gives.
    void setOuterHeight(double outer);

    explicit CrashDialog(Program& program);

    // A dialog that someone else destroyed counts as closed, so the run goes on.
    void onDestroyed() override;

    // Called by a matching tick: shows the dialog without waiting and stops the ticks.
    void PresentCrashDialog();

    // The details report, which the control window hides too.
    Label lblDETAILS{*this, "lblDETAILS"};

  private:
    void Form_Load() override;
    double frameNow();
    double client_ = 0;  // what the client area is high, as last set
    void cmdDETAILS_Click();
    void cmdCLOSE_Click();

    Label lblBADERROR{*this, "lblBADERROR"};
    CommandButton cmdDETAILS{*this, "cmdDETAILS"};
    CommandButton cmdCLOSE{*this, "cmdCLOSE"};
};

}  // namespace ui
