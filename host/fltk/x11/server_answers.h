#pragma once

// What one host asks of the server over and over: the screen its windows are placed on and
// the window manager that runs, each kept until the server tells of a change, and what that
// manager supports, read once per manager.

#include <optional>
#include <vector>

#include "host/fltk/x11/display.h"
#include "host/fltk/x11/turn_memo.h"

union _XEvent;  // Xlib's XEvent; the header stays free of Xlib and its macros

namespace host::fltk {

// What the server says of the window manager.
struct ManagerAnswer {
    unsigned long check = 0;  // the manager's check window, 0 when none runs
    // Whether the server will tell when the answer changes; else it is asked again each turn.
    bool followed = true;
};

class ServerAnswers {
  public:
    // Forgets what an event of the server says has changed; sees every event of the host.
    void onEvent(const _XEvent& e);
    // ProgramScreen, kept until the root window changes size or the toolkit passes on a new
    // configuration of the screen, so a box shown during a run waits for none of it.
    ScreenArea screen();
    // The running manager's check window, 0 for none, as WindowManagerRunning answers it: kept
    // until the root names another check window or the manager's check window goes; a manager
    // still starting up is asked again each turn.
    unsigned long managerWindow();
    // Whether the running window manager names `atom` among what it supports.
    bool managerSupports(const char* atom);

  private:
    std::optional<ScreenArea> screen_;
    unsigned long screenConfiguration_ = 0;  // ScreenConfigurationsSeen() as it was asked
    std::optional<ManagerAnswer> manager_;   // only an answer the server will tell a change of
    TurnMemo<ManagerAnswer> unsettled_;
    unsigned long supportedBy_ = 0;  // the manager whose list this is
    std::vector<long> supported_;
};

}  // namespace host::fltk
