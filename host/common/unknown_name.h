#pragma once

// The rule for names that every host keeps alike (host/host.h): which rows of a layout each
// kind of call takes, and the one line a host writes before it aborts on any other name.

#include <string>

#include "host/host.h"

namespace host {

// What a call asks for by name. The word each stands for is the one its line shows.
enum class Wanted {
    Window,        // "window with id": every call on a window
    Control,       // "control": setControlCaption through controlHeight
    OptionButton,  // "option button": isSelected
    Timer,         // "timer": setTimerInterval, setTimerEnabled
    Container,     // "container": a row's container, when the window is made
};

// Whether a call that wants `wanted` takes a row of `kind`: a timer is a row of the layout but
// no control, so only the timer calls reach it; isSelected reads option buttons alone.
bool Takes(Wanted wanted, ControlKind kind);

// The one line, `wuggle: no <what> "<name>" in window "<window>"`, then abort.
[[noreturn]] void NoSuch(Wanted wanted, const std::string& name, const std::string& window);

// Ends the program unless `row`, the layout's row of that name or null where there is none,
// is one a call wanting `wanted` takes.
inline void RequireRow(Wanted wanted, const ControlSpec* row, const std::string& name,
                       const std::string& window) {
    if (!row || !Takes(wanted, row->kind)) NoSuch(wanted, name, window);
}

}  // namespace host
