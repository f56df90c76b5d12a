/*
 * Installs a new-handler that writes one line and exits with status 1, running no destructors or
 * atexit functions.
 */
#include "host/common/out_of_memory.h"

#include <cstdlib>
#include <new>

#include "host/common/standard_streams.h"

namespace host {

namespace {

void OutOfMemory() {
    DiagnosticLine("wuggle: out of memory");  // allocates nothing
    std::_Exit(1);
}

}  // namespace

void EndWhenMemoryRunsOut() {
    std::set_new_handler(OutOfMemory);
}

}  // namespace host
