#pragma once

// Answers from the server that change only as something reaches the program: an event, or a
// timer that has run out. Within one turn of the toolkit's loop an answer is asked of the
// server once; without it a paint or the start-up would ask the same question a dozen times,
// each a round trip that waits for the server to finish everything sent before it.

#include <optional>

namespace host::fltk {

// The turn the program is in; every event and every timer begins a new one.
unsigned long CurrentTurn();
void NextTurn();

template <class T>
class TurnMemo {
  public:
    template <class Ask>
    T get(Ask ask) {
        if (!value_ || turn_ != CurrentTurn()) {
            value_ = ask();
            turn_ = CurrentTurn();
        }
        return *value_;
    }

  private:
    std::optional<T> value_;
    unsigned long turn_ = 0;
};

}  // namespace host::fltk
