#pragma once

#include "host/host.h"

namespace ui {

// The design of each window: every control with its place, size, text and look. A backend
// builds the native window from exactly this.
const host::FormDesign& ControlWindowLayout();  // frmWUGGLE
const host::FormDesign& AboutWindowLayout();    // frmABOUT
const host::FormDesign& CrashDialogLayout();    // frmBADERROR

}  // namespace ui
