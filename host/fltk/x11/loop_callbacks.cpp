#include "host/fltk/x11/loop_callbacks.h"

namespace host::fltk {

namespace {

Turn& TheTurn() {
    static Turn turn;
    return turn;
}

}  // namespace

const Turn& LoopTurn() {
    return TheTurn();
}

void BeginTurn() {
    ++TheTurn().number_;
}

}  // namespace host::fltk
