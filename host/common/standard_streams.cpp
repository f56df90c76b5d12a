#include "host/common/standard_streams.h"

#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace host {

#ifdef _WIN32

// A windowed program has no console and its standard handles are usually absent; there is no
// descriptor that a later handle could take over, and no signal for a broken pipe.
void SecureStandardStreams() {}

void DiagnosticLine(const std::string& line) {
    DiagnosticLine(line.c_str());
}

void DiagnosticLine(const char* line) {
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if (err == nullptr || err == INVALID_HANDLE_VALUE) return;
    char text[512];
    const std::size_t length = strnlen(line, sizeof text - 1);
    std::memcpy(text, line, length);
    text[length] = '\n';
    DWORD written = 0;
    WriteFile(err, text, static_cast<DWORD>(length + 1), &written, nullptr);
}

#else

namespace {

// Standard error as the program was given it. The process's, as the streams are.
int givenError = STDERR_FILENO;

// A pipe or a socket holds what its reader has not read yet, and a terminal what it has not
// shown (one stopped with Ctrl-S shows nothing); a write to any of them waits while it is full.
// A file, /dev/null or a closed stream never keeps a writer waiting.
bool CanFill(int fd) {
    struct stat st {};
    if (fstat(fd, &st) != 0) return false;
    return S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode) || isatty(fd);
}

struct Passage {
    int from = -1, to = -1;
};

// Passes on what the libraries write to standard error. Blocked in a write to a stream that
// nobody reads, it holds up only itself: the program's own pipe fills, and what comes after
// is dropped by the writers, who never wait.
void* PassOn(void* data) {
    const auto [from, to] = *static_cast<Passage*>(data);
    char chunk[4096];
    for (;;) {
        const ssize_t got = read(from, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return nullptr;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = write(to, chunk + done, static_cast<std::size_t>(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) break;  // a broken or closed stream: this chunk is lost
            done += put;
        }
    }
}

#if defined(__SANITIZE_ADDRESS__)
// A sanitizer's report is written just before the process ends, too late for a thread to pass
// it on; each sanitizer library loaded (the address one, the undefined-behaviour one) keeps
// its own idea of where its reports go, so each is told, and each gets a descriptor of its
// own, as one may close its descriptor before its report. Its function is named here, not
// taken from the sanitizer's headers.
using SetReportFd = void (*)(void*);
int TellSanitizer(dl_phdr_info* info, std::size_t, void* data) {
    if (!info->dlpi_name || !std::strstr(info->dlpi_name, "san")) return 0;
    if (void* library = dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD)) {
        const auto set = reinterpret_cast<SetReportFd>(dlsym(library, "__sanitizer_set_report_fd"));
        const int own = set ? fcntl(*static_cast<int*>(data), F_DUPFD_CLOEXEC, 3) : -1;
        if (own != -1) set(reinterpret_cast<void*>(static_cast<long>(own)));
        dlclose(library);
    }
    return 0;
}
void SanitizerReportsTo(int fd) {
    dl_iterate_phdr(TellSanitizer, &fd);
}
#else
void SanitizerReportsTo(int) {}
#endif

void GuardLibraryMessages() {
    if (!CanFill(STDERR_FILENO)) return;
    const int given = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (given == -1) return;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        close(given);
        return;
    }
    // The program's own pipe: its description is nobody else's, so it may refuse to wait.
    // The stream it was given is shared with whoever started it and keeps its own mode.
    const int flags = fcntl(ends[1], F_GETFL);
    if (flags == -1 || fcntl(ends[1], F_SETFL, flags | O_NONBLOCK) != 0 ||
        dup2(ends[1], STDERR_FILENO) == -1) {
        close(ends[0]);
        close(ends[1]);
        close(given);
        return;
    }
    close(ends[1]);
    // The process's, as the thread that reads it, which lives as long as the process.
    static Passage passage;
    passage = Passage{ends[0], given};
    // A stack of its own size: the default one is megabytes of address space, which a
    // process under a tight limit may not have.
    constexpr std::size_t kStack = 64 * 1024;
    pthread_attr_t attributes;
    pthread_t thread;
    const bool started = pthread_attr_init(&attributes) == 0 &&
                         pthread_attr_setstacksize(&attributes, kStack) == 0 &&
                         pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED) == 0 &&
                         pthread_create(&thread, &attributes, PassOn, &passage) == 0;
    pthread_attr_destroy(&attributes);
    if (!started) {  // standard error stays as it was given
        dup2(given, STDERR_FILENO);
        close(given);
        close(ends[0]);
        return;
    }
    givenError = given;
    SanitizerReportsTo(given);
}

}  // namespace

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
    GuardLibraryMessages();
}

void DiagnosticLine(const std::string& line) {
    DiagnosticLine(line.c_str());
}

void DiagnosticLine(const char* line) {
    // A pipe that polls writable takes at least PIPE_BUF bytes without blocking, and a line
    // that short goes in whole; a terminal or a file takes it at once.
    constexpr std::size_t kAtOnce = 512;
    char text[kAtOnce];
    const std::size_t length = strnlen(line, kAtOnce - 1);
    std::memcpy(text, line, length);
    text[length] = '\n';
    pollfd err{givenError, POLLOUT, 0};
    if (poll(&err, 1, 0) != 1 || !(err.revents & POLLOUT)) return;
    const ssize_t written = write(givenError, text, length + 1);
    (void)written;  // a line that did not go is dropped
}

#endif

}  // namespace host
