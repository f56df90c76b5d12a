// The test programs that need a display: they share one connection for the toolkit and open
// one more per driver thread.

#include <gtest/gtest.h>

#include <cstdio>

#include "host/fltk/host.h"
#include "tests/fltk/driver.h"

int main(int argc, char** argv) {
    fltk_testing::PrepareThreads();
    ::testing::InitGoogleTest(&argc, argv);
    if (auto failure = host::fltk::OpenDisplay()) {
        std::fprintf(stderr, "%s\n", failure->c_str());
        return 1;
    }
    return RUN_ALL_TESTS();
}
