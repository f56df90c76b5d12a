#pragma once

namespace host {

// From now on an allocation that finds no memory ends the process with status 1 and one line
// on standard error, where it can go: nothing the program does can go on without memory, and
// an exception thrown from wherever the allocation was would end it with a signal.
void EndWhenMemoryRunsOut();

}  // namespace host
