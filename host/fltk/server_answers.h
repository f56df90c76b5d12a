#pragma once

// What one host asks of the server over and over: the screen its windows are placed on and
// the window manager that runs, each asked once a turn, and what that manager supports,
// read once per manager. Every event and every timer of the host begins a new turn.

#include <vector>

#include "host/fltk/display.h"
#include "host/fltk/turn_memo.h"

namespace host::fltk {

class ServerAnswers {
  public:
    void nextTurn() { turn_.next(); }
    ScreenArea screen();      // ProgramScreen, once a turn
    unsigned long manager();  // WindowManagerRunning, once a turn
    // Whether the running window manager names `atom` among what it supports.
    bool managerSupports(const char* atom);

  private:
    Turn turn_;
    TurnMemo<ScreenArea> screen_{turn_};
    TurnMemo<unsigned long> manager_{turn_};
    unsigned long supportedBy_ = 0;  // the manager whose list this is
    std::vector<long> supported_;
};

}  // namespace host::fltk
