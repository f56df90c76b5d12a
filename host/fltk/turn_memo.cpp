/*
 * Keeps one turn number, starting at 0, which NextTurn raises.
 */
#include "host/fltk/turn_memo.h"

namespace host::fltk {

namespace {
unsigned long turn = 0;
}  // namespace

unsigned long CurrentTurn() {
    return turn;
}

void NextTurn() {
    ++turn;
}

}  // namespace host::fltk
