#pragma once

#include "host/host.h"

namespace ui {

// The design of each window: every control with its place, size, text and look. A backend
// builds the native window from exactly this.
const host::FormSpec& ControlWindowLayout();  // frmWUGGLE
const host::FormSpec& AboutWindowLayout();    // frmABOUT
const host::FormSpec& CrashDialogLayout();    // frmBADERROR

}  // namespace ui
