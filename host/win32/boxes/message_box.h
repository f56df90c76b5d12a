#pragma once

// The message boxes, as the system itself draws them.

#include <string>

#include "core/message_box_codes.h"

namespace host::win32 {

// Modal to whichever window of this thread is active; waits until it is answered while the
// box's own loop keeps dispatching the thread's timers. BoxAnswer::NotShown where the system
// could not make the box.
core::BoxAnswer RunMessageBox(const std::string& text, core::BoxStyle style,
                              const std::string& title);

}  // namespace host::win32
