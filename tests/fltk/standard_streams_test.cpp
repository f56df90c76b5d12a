// Standard error as launchers leave it: whatever the libraries write there, the program goes
// on; and memory that runs out ends it with a line and status 1. Each case runs in a child
// process of its own, whose descriptors it may rearrange; an alarm ends a child that is held
// up, with a generous limit.

#include "host/common/standard_streams.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/memory_run_out.h"

namespace {

constexpr unsigned kHeldUpSeconds = 60;

enum class Stream { Full, WithoutReader, Closed };

// Descriptor 2 made the kind of stream the case names; the read end of a full pipe is kept
// open, unread, for the life of the child.
void MakeStandardError(Stream kind) {
    if (kind == Stream::Closed) {
        close(STDERR_FILENO);
        return;
    }
    int ends[2];
    if (pipe(ends) != 0) std::_Exit(3);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
    if (kind == Stream::WithoutReader) {
        close(ends[0]);
        return;
    }
    const int flags = fcntl(STDERR_FILENO, F_GETFL);
    fcntl(STDERR_FILENO, F_SETFL, flags | O_NONBLOCK);
    const std::vector<char> fill(4096, 'x');
    while (write(STDERR_FILENO, fill.data(), fill.size()) > 0) {
    }
    fcntl(STDERR_FILENO, F_SETFL, flags);  // as a launcher leaves it: writes wait
}

// What a library does: writes through the C stream and the descriptor, far more than any pipe
// holds; and the program's own lines after them.
[[noreturn]] void WriteToA(Stream kind) {
    alarm(kHeldUpSeconds);
    MakeStandardError(kind);
    host::SecureStandardStreams();
    const std::string line(1000, 'w');
    for (int i = 0; i < 1000; ++i) {
        std::fprintf(stderr, "%s\n", line.c_str());
        const ssize_t put = write(STDERR_FILENO, line.data(), line.size());
        (void)put;
    }
    host::DiagnosticLine("wuggle: a line of the program's own");
    std::_Exit(0);
}

TEST(StandardStreams, NothingWrittenToStandardErrorHoldsTheProgramUp) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        Stream kind;
        const char* name;
    } cases[] = {{Stream::Full, "a full pipe"},
                 {Stream::WithoutReader, "a pipe without a reader"},
                 {Stream::Closed, "closed"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(WriteToA(c.kind), testing::ExitedWithCode(0), "");
    }
}

// Reads back through standard error's pipe both a library's line and the program's own;
// ends with status 0 once both came.
[[noreturn]] void ReadBackBothLines() {
    alarm(kHeldUpSeconds);
    int ends[2];
    if (pipe(ends) != 0) std::_Exit(3);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
    host::SecureStandardStreams();
    std::fprintf(stderr, "Fontconfig warning: a library's line\n");
    host::DiagnosticLine("wuggle: the program's own");
    std::string got;
    while (got.find("a library's line\n") == std::string::npos ||
           got.find("the program's own\n") == std::string::npos) {
        char chunk[256];
        const ssize_t n = read(ends[0], chunk, sizeof chunk);
        if (n <= 0) std::_Exit(5);
        got.append(chunk, static_cast<std::size_t>(n));
    }
    std::_Exit(0);
}

// Where someone reads standard error, what the libraries write there reaches them.
TEST(StandardStreams, WhatTheLibrariesWriteStillReachesAReader) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ReadBackBothLines(), testing::ExitedWithCode(0), "");
}

TEST(OutOfMemory, AnAllocationThatFindsNoMemoryEndsTheRunWithOneLine) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer ends an allocation it cannot serve itself";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(testing_support::AllocateMoreThanThereIs(), testing::ExitedWithCode(1),
                "^wuggle: out of memory\n$");
#endif
}

}  // namespace
