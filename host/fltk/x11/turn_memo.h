#pragma once

// Answers from the server that change only as something reaches the program: an event, or a
// timer that has run out. Within one turn of the toolkit's loop an answer is asked of the
// server once; without it a paint or the start-up would ask the same question a dozen times,
// each a round trip that waits for the server to finish everything sent before it.

#include <optional>

namespace host::fltk {

// The turn of the toolkit's loop the process is in; every event and every timer begins a new
// one, through the callbacks of loop_callbacks.h, which alone begin them. The loop and its
// connection are the process's, so the turn is too.
class Turn {
  public:
    unsigned long number() const { return number_; }

  private:
    friend void BeginTurn();
    unsigned long number_ = 0;
};

const Turn& LoopTurn();

template <class T>
class TurnMemo {
  public:
    template <class Ask>
    T get(Ask ask) {
        const unsigned long now = LoopTurn().number();
        if (!value_ || askedIn_ != now) {
            value_ = ask();
            askedIn_ = now;
        }
        return *value_;
    }

  private:
    std::optional<T> value_;
    unsigned long askedIn_ = 0;
};

}  // namespace host::fltk
