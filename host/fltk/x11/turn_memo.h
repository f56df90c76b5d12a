#pragma once

// Answers from the server that change only as something reaches the program: an event, or a
// timer that has run out. Within one turn of the toolkit's loop an answer is asked of the
// server once; without it a paint or the start-up would ask the same question a dozen times,
// each a round trip that waits for the server to finish everything sent before it.

#include <optional>

namespace host::fltk {

// The turn a host is in; every event and every timer begins a new one.
class Turn {
  public:
    unsigned long number() const { return number_; }
    void next() { ++number_; }

  private:
    unsigned long number_ = 0;
};

template <class T>
class TurnMemo {
  public:
    explicit TurnMemo(const Turn& turn) : turn_(turn) {}

    template <class Ask>
    T get(Ask ask) {
        if (!value_ || askedIn_ != turn_.number()) {
            value_ = ask();
            askedIn_ = turn_.number();
        }
        return *value_;
    }

  private:
    const Turn& turn_;
    std::optional<T> value_;
    unsigned long askedIn_ = 0;
};

}  // namespace host::fltk
