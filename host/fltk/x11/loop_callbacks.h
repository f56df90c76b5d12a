#pragma once

// The host's timeouts and system handlers, given to the toolkit wrapped so that each call
// begins a new turn of the loop before anything of its own runs: what a turn remembers of the
// server (TurnMemo) is then never taken into the next one, whichever callback comes first.
// Nothing in the host hands the toolkit a timeout, a check or a system handler any other way.

#include <FL/Fl.H>

#include "host/fltk/x11/turn_memo.h"

namespace host::fltk {

void BeginTurn();

template <Fl_Timeout_Handler Handler>
void InTurn(void* data) {
    BeginTurn();
    Handler(data);
}

template <Fl_System_Handler Handler>
int InTurn(void* event, void* data) {
    BeginTurn();
    return Handler(event, data);
}

// The toolkit's add_timeout, repeat_timeout and remove_timeout for one handler.
template <Fl_Timeout_Handler Handler>
void AddTimeout(double seconds, void* data) {
    Fl::add_timeout(seconds, InTurn<Handler>, data);
}
template <Fl_Timeout_Handler Handler>
void RepeatTimeout(double seconds, void* data) {
    Fl::repeat_timeout(seconds, InTurn<Handler>, data);
}
template <Fl_Timeout_Handler Handler>
void RemoveTimeout(void* data) {
    Fl::remove_timeout(InTurn<Handler>, data);
}

// The toolkit's add_check and remove_check for one handler: a check runs as the loop is
// about to wait, after the events of its turn, and may be the first thing a wake-up runs.
template <Fl_Timeout_Handler Handler>
void AddCheck(void* data) {
    Fl::add_check(InTurn<Handler>, data);
}
template <Fl_Timeout_Handler Handler>
void RemoveCheck(void* data) {
    Fl::remove_check(InTurn<Handler>, data);
}

// The toolkit's add_system_handler and remove_system_handler for one handler.
template <Fl_System_Handler Handler>
void AddSystemHandler(void* data) {
    Fl::add_system_handler(InTurn<Handler>, data);
}
template <Fl_System_Handler Handler>
void RemoveSystemHandler() {
    Fl::remove_system_handler(InTurn<Handler>);
}

}  // namespace host::fltk
