#pragma once

// A run whose memory runs out, for the death tests of each program's out-of-memory end.

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>

#include "host/common/out_of_memory.h"

namespace testing_support {

// Installs the program's end and asks for more than any address space holds; prints and ends
// with status 0 only if the allocation was served after all.
[[noreturn]] inline void AllocateMoreThanThereIs() {
    host::EndWhenMemoryRunsOut();
    // Volatile, so that it is not folded away.
    volatile std::size_t most = std::numeric_limits<std::size_t>::max() / 2;
    void* p = ::operator new(most);
    std::printf("%p\n", p);
    std::_Exit(0);
}

}  // namespace testing_support
