#pragma once

// The message boxes, as the system itself draws them.

#include <windows.h>

#include <string>

#include "core/message_box_codes.h"

namespace host::win32 {

// The message boxes keep the system's current common controls, which the program's own windows,
// drawn in the classic look, never ask for: the program's manifest names none, and a context
// made from the boxes' own manifest is active while a box is made and up. The common controls
// are so loaded at the first box rather than before the control window; made once, the context
// lasts as long as the host. Without it (a system that cannot make it) a box comes up all the
// same.
class BoxActivation {
  public:
    BoxActivation() = default;
    BoxActivation(const BoxActivation&) = delete;
    BoxActivation& operator=(const BoxActivation&) = delete;
    ~BoxActivation();

    // The context, made on the first call; INVALID_HANDLE_VALUE where the system cannot make it.
    HANDLE context();

  private:
    bool made_ = false;
    HANDLE context_ = INVALID_HANDLE_VALUE;
};

// Modal to whichever window of this thread is active; waits until it is answered while the
// box's own loop keeps dispatching the thread's timers. BoxAnswer::NotShown where the system
// could not make the box.
core::BoxAnswer RunMessageBox(BoxActivation& activation, const std::string& text,
                              core::BoxStyle style, const std::string& title);

}  // namespace host::win32
