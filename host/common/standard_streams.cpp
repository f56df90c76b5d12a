#include "host/common/standard_streams.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace host {

#ifdef _WIN32

// A windowed program has no console and its standard handles are usually absent; there is no
// descriptor that a later handle could take over, and no signal for a broken pipe.
void SecureStandardStreams() {}

void DiagnosticLine(const std::string& line) {
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if (err == nullptr || err == INVALID_HANDLE_VALUE) return;
    const std::string text = line + "\n";
    DWORD written = 0;
    WriteFile(err, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

#else

void SecureStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number is the one just found closed.
        const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened != -1 && opened != fd) {
            dup2(opened, fd);
            close(opened);
        }
    }
    signal(SIGPIPE, SIG_IGN);
}

void DiagnosticLine(const std::string& line) {
    // A pipe that polls writable takes at least PIPE_BUF bytes without blocking, and a line
    // that short goes in whole; a terminal or a file takes it at once.
    constexpr std::size_t kAtOnce = 512;
    std::string text = line.substr(0, kAtOnce - 1) + "\n";
    pollfd err{STDERR_FILENO, POLLOUT, 0};
    if (poll(&err, 1, 0) != 1 || !(err.revents & POLLOUT)) return;
    const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
    (void)written;  // a line that did not go is dropped
}

#endif

}  // namespace host
