// A display far away, made on this machine: a second display that forwards every connection
// to the real one ($DISPLAY), holding each piece of traffic for a set time in each direction,
// as a network link between two machines would. It reads the protocol as it passes, enough to
// say of each connection how often the program stopped to wait for an answer before its first
// pixel: a reply reaching the program while nothing newer than its request had been sent
// since is a wait (a batch of requests answered together is one), and the first pixel is the
// first drawing request after the first map of a top-level window, or that map itself where
// the window has a picture as its background, which the server shows as it maps it. A
// NoOperation request from the program marks a new start: the counts then run from it to the
// next map's first pixel.
//
// Usage: x_delay_proxy [--delay-ms N (5)] [--log FILE]
// Prints the new display's number on its standard output once it listens, then serves until
// it is ended (SIGTERM). For every connection that closes, FILE gets one line
//   CONNECTION <n> WAITS <before the first pixel> REPLIES <before it> TOTAL_WAITS <all>
// and then one line "  wait <ms since connect> <request>" per wait before the first pixel,
// then "  later <ms since connect> <request>" for each wait after it (the window's remaining
// paint, and whatever the program does next while its connection stays open).
// Local (Unix-socket) displays only; clients of either byte order's header, read as LSB first.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

volatile sig_atomic_t stopping = 0;
void Stop(int) {
    stopping = 1;
}

std::uint32_t U32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Core requests that put pixels on a drawable.
bool CoreDraws(int opcode) {
    return (opcode >= 61 && opcode <= 72) || (opcode >= 74 && opcode <= 77);
}
// RENDER's: Composite, Trapezoids, Triangles, TriStrip, TriFan, CompositeGlyphs8/16/32,
// FillRectangles.
bool RenderDraws(int minor) {
    return minor == 8 || (minor >= 10 && minor <= 13) || (minor >= 23 && minor <= 26);
}

const char* CoreName(int opcode) {
    switch (opcode) {
        case 3:
            return "GetWindowAttributes";
        case 14:
            return "GetGeometry";
        case 15:
            return "QueryTree";
        case 16:
            return "InternAtom";
        case 17:
            return "GetAtomName";
        case 20:
            return "GetProperty";
        case 21:
            return "ListProperties";
        case 23:
            return "GetSelectionOwner";
        case 38:
            return "QueryPointer";
        case 40:
            return "TranslateCoordinates";
        case 43:
            return "GetInputFocus";
        case 44:
            return "QueryKeymap";
        case 45:
            return "OpenFont";
        case 47:
            return "QueryFont";
        case 49:
            return "ListFonts";
        case 50:
            return "ListFontsWithInfo";
        case 52:
            return "GetFontPath";
        case 73:
            return "GetImage";
        case 84:
            return "AllocColor";
        case 85:
            return "AllocNamedColor";
        case 91:
            return "QueryColors";
        case 92:
            return "LookupColor";
        case 97:
            return "QueryBestSize";
        case 98:
            return "QueryExtension";
        case 99:
            return "ListExtensions";
        case 101:
            return "GetKeyboardMapping";
        case 103:
            return "GetKeyboardControl";
        case 106:
            return "GetPointerControl";
        case 108:
            return "GetScreenSaver";
        case 110:
            return "ListHosts";
        case 117:
            return "GetPointerMapping";
        case 119:
            return "GetModifierMapping";
        default:
            return nullptr;
    }
}

struct Request {
    int opcode = 0, minor = 0;
    std::string detail;
};

class Connection {
  public:
    Connection(int id, int client, int server, Clock::duration delay)
        : id_(id), client_(client), server_(server), delay_(delay), start_(Clock::now()) {}
    ~Connection() {
        close(client_);
        close(server_);
    }

    int client() const { return client_; }
    int server() const { return server_; }

    // Bytes from the client: read, then held for the server.
    void fromClient(const std::uint8_t* data, std::size_t n) {
        up_.push_back(Held{Clock::now() + delay_, std::vector<std::uint8_t>(data, data + n)});
        clientBytes_.insert(clientBytes_.end(), data, data + n);
        parseRequests();
    }
    void fromServer(const std::uint8_t* data, std::size_t n) {
        serverBytes_.insert(serverBytes_.end(), data, data + n);
        parseResponses(Clock::now() + delay_);
        down_.push_back(Held{Clock::now() + delay_, std::vector<std::uint8_t>(data, data + n)});
    }

    // Writes what is due; false once a peer has gone.
    bool flush() {
        const Clock::time_point now = Clock::now();
        while (!answers_.empty() && answers_.front().due <= now) {
            deliver(answers_.front());
            answers_.pop_front();
        }
        return send(up_, server_, now) && send(down_, client_, now);
    }

    Clock::time_point nextDue() const {
        Clock::time_point next = Clock::time_point::max();
        if (!up_.empty()) next = std::min(next, up_.front().due);
        if (!down_.empty()) next = std::min(next, down_.front().due);
        if (!answers_.empty()) next = std::min(next, answers_.front().due);
        return next;
    }

    void report(FILE* log) const {
        if (!log) return;
        std::fprintf(log, "CONNECTION %d WAITS %d REPLIES %d TOTAL_WAITS %d\n", id_,
                     (firstPixelWaits_ >= 0 ? firstPixelWaits_ : waits_) - waitsAtMark_,
                     (firstPixelReplies_ >= 0 ? firstPixelReplies_ : replies_) - repliesAtMark_,
                     waits_);
        for (const std::string& line : waitLines_) std::fprintf(log, "  wait %s\n", line.c_str());
        for (const std::string& line : laterLines_) std::fprintf(log, "  later %s\n", line.c_str());
        std::fflush(log);
    }

  private:
    struct Held {
        Clock::time_point due;
        std::vector<std::uint8_t> bytes;
    };
    struct Answer {
        Clock::time_point due;
        std::uint64_t sequence;
    };

    bool send(std::deque<Held>& queue, int fd, Clock::time_point now) {
        while (!queue.empty() && queue.front().due <= now) {
            std::vector<std::uint8_t>& b = queue.front().bytes;
            const ssize_t n = ::send(fd, b.data(), b.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
            b.erase(b.begin(), b.begin() + n);
            if (!b.empty()) return true;
            queue.pop_front();
        }
        return true;
    }

    std::string describe(const Request& r) const {
        if (r.opcode >= 128) {
            auto it = extensions_.find(r.opcode);
            return (it != extensions_.end() ? it->second
                                            : "extension " + std::to_string(r.opcode)) +
                   ":" + std::to_string(r.minor);
        }
        const char* name = CoreName(r.opcode);
        std::string s = name ? name : "request " + std::to_string(r.opcode);
        if (!r.detail.empty()) s += " " + r.detail;
        return s;
    }

    std::string atomName(std::uint32_t atom) const {
        auto it = atomNames_.find(atom);
        if (it != atomNames_.end()) return it->second;
        return atom == 23 ? "RESOURCE_MANAGER" : "atom " + std::to_string(atom);
    }

    void parseRequests() {
        std::size_t at = 0;
        if (!setupSent_) {
            if (clientBytes_.size() < 12) return;
            const std::size_t nameLen = U16(&clientBytes_[6]), dataLen = U16(&clientBytes_[8]);
            const std::size_t total = 12 + ((nameLen + 3) & ~3u) + ((dataLen + 3) & ~3u);
            if (clientBytes_.size() < total) return;
            at = total;
            setupSent_ = true;
        }
        while (clientBytes_.size() - at >= 4) {
            const std::uint8_t* p = &clientBytes_[at];
            std::size_t length = U16(p + 2) * 4u;
            std::size_t header = 4;
            if (length == 0) {  // a big request: the length follows
                if (clientBytes_.size() - at < 8) break;
                length = U32(p + 4) * 4u;
                header = 8;
            }
            if (length < header || clientBytes_.size() - at < length) break;
            request(p, length, header);
            at += length;
        }
        clientBytes_.erase(clientBytes_.begin(), clientBytes_.begin() + static_cast<long>(at));
    }

    void request(const std::uint8_t* p, std::size_t length, std::size_t header) {
        ++sent_;
        Request r;
        r.opcode = p[0];
        r.minor = p[1];
        const std::uint8_t* body = p + header;
        const std::size_t bodyLen = length - header;
        bool mapsPicture = false;
        if (r.opcode == 1 && bodyLen >= 8 && U32(body + 4) == root_) {
            topLevels_.push_back(U32(body));  // CreateWindow under the root
            if (bodyLen >= 32 && (U32(body + 24) & 1)) background(U32(body), U32(body + 28));
        } else if (r.opcode == 2 && bodyLen >= 12 && (U32(body + 4) & 1)) {
            background(U32(body), U32(body + 8));  // ChangeWindowAttributes, the background
        } else if (r.opcode == 8 && bodyLen >= 4) {
            for (std::uint32_t w : topLevels_)
                if (w == U32(body)) {
                    mapped_ = true;
                    mapsPicture =
                        std::find(pictured_.begin(), pictured_.end(), w) != pictured_.end();
                }
        } else if (r.opcode == 16 && bodyLen >= 4) {
            r.detail.assign(reinterpret_cast<const char*>(body + 4), U16(body));
        } else if (r.opcode == 98 && bodyLen >= 4) {
            r.detail.assign(reinterpret_cast<const char*>(body + 4), U16(body));
        } else if (r.opcode == 20 && bodyLen >= 8) {
            r.detail = atomName(U32(body + 4));
        }
        if (r.opcode == 127) {
            // NoOperation: a mark the program under test sends when the moment to measure
            // from comes (a tick's decision); the counts start again there.
            waitsAtMark_ = waits_;
            repliesAtMark_ = replies_;
            firstPixelWaits_ = firstPixelReplies_ = -1;
            mapped_ = false;
            waitLines_.clear();
            laterLines_.clear();
        }
        const bool draws =
            CoreDraws(r.opcode) || (r.opcode == renderOpcode_ && RenderDraws(r.minor));
        if (mapped_ && (draws || mapsPicture) && firstPixelWaits_ < 0) {
            firstPixelWaits_ = waits_;
            firstPixelReplies_ = replies_;
        }
        requests_[sent_] = std::move(r);
        while (requests_.size() > 4096) requests_.erase(requests_.begin());
    }

    // A window's background pixmap: None (0) and ParentRelative (1) are no picture.
    void background(std::uint32_t window, std::uint32_t pixmap) {
        pictured_.erase(std::remove(pictured_.begin(), pictured_.end(), window), pictured_.end());
        if (pixmap > 1) pictured_.push_back(window);
    }

    void parseResponses(Clock::time_point due) {
        std::size_t at = 0;
        if (!setupDone_) {
            if (serverBytes_.size() < 8) return;
            const std::size_t total = 8 + U16(&serverBytes_[6]) * 4u;
            if (serverBytes_.size() < total) return;
            if (serverBytes_[0] == 1 && total >= 40) {
                const std::size_t vendorLen = U16(&serverBytes_[24]);
                const std::size_t formats = serverBytes_[29];
                const std::size_t screen = 40 + ((vendorLen + 3) & ~3u) + 8 * formats;
                if (screen + 4 <= total) root_ = U32(&serverBytes_[screen]);
            }
            at = total;
            setupDone_ = true;
        }
        while (serverBytes_.size() - at >= 32) {
            const std::uint8_t* p = &serverBytes_[at];
            std::size_t length = 32;
            if (p[0] == 1 || (p[0] & 0x7F) == 35) length += U32(p + 4) * 4u;
            if (serverBytes_.size() - at < length) break;
            if (p[0] == 1) {
                // The full sequence number of the request answered, from its low 16 bits.
                const std::uint64_t seq = forwarded() - ((forwarded() - U16(p + 2)) & 0xFFFF);
                auto it = requests_.find(seq);
                if (it != requests_.end()) {
                    if (it->second.opcode == 16) atomNames_[U32(p + 8)] = it->second.detail;
                    if (it->second.opcode == 98 && p[8]) {
                        extensions_[p[9]] = it->second.detail;
                        if (it->second.detail == "RENDER") renderOpcode_ = p[9];
                    }
                }
                answers_.push_back(Answer{due, seq});
            }
            at += length;
        }
        serverBytes_.erase(serverBytes_.begin(), serverBytes_.begin() + static_cast<long>(at));
    }

    // Requests the server has been sent by now: those read from the client and no longer held.
    std::uint64_t forwarded() const {
        // Held pieces are whole reads, not whole requests; what the server has answered it
        // had, and answers come in order, so the count read from the client bounds it.
        return sent_;
    }

    void deliver(const Answer& a) {
        ++replies_;
        // The program had gone on: it was not waiting. A request of many replies is one wait.
        if (a.sequence != sent_ || a.sequence == lastWait_) return;
        lastWait_ = a.sequence;
        ++waits_;
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
        auto it = requests_.find(a.sequence);
        char when[32];
        std::snprintf(when, sizeof when, "%.1f", ms);
        (firstPixelWaits_ >= 0 ? laterLines_ : waitLines_)
            .push_back(std::string(when) + " " +
                       (it != requests_.end() ? describe(it->second) : "?"));
    }

    int id_;
    int client_, server_;
    Clock::duration delay_;
    Clock::time_point start_;
    std::deque<Held> up_, down_;
    std::deque<Answer> answers_;
    std::vector<std::uint8_t> clientBytes_, serverBytes_;
    bool setupSent_ = false, setupDone_ = false, mapped_ = false;
    std::uint32_t root_ = 0;
    int renderOpcode_ = -1;
    std::vector<std::uint32_t> topLevels_;
    std::vector<std::uint32_t> pictured_;  // windows with a picture as their background
    std::uint64_t sent_ = 0, lastWait_ = 0;
    std::map<std::uint64_t, Request> requests_;
    std::map<std::uint32_t, std::string> atomNames_;
    std::map<int, std::string> extensions_;
    int waits_ = 0, replies_ = 0, firstPixelWaits_ = -1, firstPixelReplies_ = -1;
    int waitsAtMark_ = 0, repliesAtMark_ = 0;
    std::vector<std::string> waitLines_, laterLines_;
};

int ConnectTo(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::snprintf(a.sun_path, sizeof a.sun_path, "%s", path.c_str());
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

int main(int argc, char** argv) {
    int delayMs = 5;
    const char* logPath = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--delay-ms") == 0 && i + 1 < argc) {
            delayMs = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--log") == 0 && i + 1 < argc) {
            logPath = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--delay-ms N] [--log FILE]\n", argv[0]);
            return 2;
        }
    }
    const char* display = std::getenv("DISPLAY");
    if (!display || display[0] != ':') {
        std::fprintf(stderr, "x_delay_proxy: needs a local DISPLAY (:N)\n");
        return 1;
    }
    const std::string upstream = "/tmp/.X11-unix/X" + std::to_string(std::atoi(display + 1));

    // A free display number, taken as servers take theirs: by its lock file.
    int number = 0;
    std::string lock, path;
    int listener = -1;
    for (number = 90; number < 200 && listener < 0; ++number) {
        lock = "/tmp/.X" + std::to_string(number) + "-lock";
        const int fd = open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0444);
        if (fd < 0) continue;
        dprintf(fd, "%10d\n", static_cast<int>(getpid()));
        close(fd);
        path = "/tmp/.X11-unix/X" + std::to_string(number);
        unlink(path.c_str());
        listener = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::snprintf(a.sun_path, sizeof a.sun_path, "%s", path.c_str());
        if (bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            listen(listener, 16) != 0) {
            close(listener);
            listener = -1;
            unlink(lock.c_str());
        }
    }
    if (listener < 0) {
        std::fprintf(stderr, "x_delay_proxy: no free display number\n");
        return 1;
    }
    --number;
    signal(SIGTERM, Stop);
    signal(SIGINT, Stop);
    FILE* log = logPath ? std::fopen(logPath, "a") : nullptr;
    std::printf("%d\n", number);
    std::fflush(stdout);

    const auto delay = std::chrono::milliseconds(delayMs);
    std::vector<std::unique_ptr<Connection>> connections;
    int nextId = 0;
    while (!stopping) {
        std::vector<pollfd> fds{{listener, POLLIN, 0}};
        for (auto& c : connections) {
            fds.push_back({c->client(), POLLIN, 0});
            fds.push_back({c->server(), POLLIN, 0});
        }
        Clock::time_point next = Clock::time_point::max();
        for (auto& c : connections) next = std::min(next, c->nextDue());
        int timeout = 100;
        if (next != Clock::time_point::max()) {
            const auto us =
                std::chrono::duration_cast<std::chrono::microseconds>(next - Clock::now()).count();
            timeout = us <= 0 ? 0 : static_cast<int>((us + 999) / 1000);
            if (timeout > 100) timeout = 100;
        }
        // Millisecond polls would hold pieces up to 1 ms late; the last stretch is slept
        // finer.
        if (poll(fds.data(), fds.size(), timeout > 1 ? timeout - 1 : 0) == 0 && timeout > 0 &&
            next != Clock::time_point::max()) {
            const auto left = next - Clock::now();
            if (left > Clock::duration::zero())
                usleep(static_cast<useconds_t>(
                    std::chrono::duration_cast<std::chrono::microseconds>(left).count()));
        }
        if (fds[0].revents & POLLIN) {
            const int client = accept(listener, nullptr, nullptr);
            const int server = client >= 0 ? ConnectTo(upstream) : -1;
            if (server >= 0) {
                connections.push_back(
                    std::make_unique<Connection>(nextId++, client, server, delay));
            } else if (client >= 0) {
                close(client);
            }
        }
        std::uint8_t buffer[65536];
        for (std::size_t i = 0; i < connections.size(); ++i) {
            Connection& c = *connections[i];
            bool gone = false;
            const pollfd& cf = fds[1 + 2 * i];
            const pollfd& sf = fds[2 + 2 * i];
            if (i < (fds.size() - 1) / 2) {
                if (cf.revents & (POLLIN | POLLHUP | POLLERR)) {
                    const ssize_t n = recv(c.client(), buffer, sizeof buffer, MSG_DONTWAIT);
                    if (n > 0) c.fromClient(buffer, static_cast<std::size_t>(n));
                    if (n == 0 || (n < 0 && errno != EAGAIN)) gone = true;
                }
                if (sf.revents & (POLLIN | POLLHUP | POLLERR)) {
                    const ssize_t n = recv(c.server(), buffer, sizeof buffer, MSG_DONTWAIT);
                    if (n > 0) c.fromServer(buffer, static_cast<std::size_t>(n));
                    if (n == 0 || (n < 0 && errno != EAGAIN)) gone = true;
                }
            }
            if (!c.flush()) gone = true;
            if (gone) {
                c.report(log);
                connections.erase(connections.begin() + static_cast<long>(i));
                fds.erase(fds.begin() + 1 + 2 * static_cast<long>(i),
                          fds.begin() + 3 + 2 * static_cast<long>(i));
                --i;
            }
        }
    }
    for (auto& c : connections) c->report(log);
    connections.clear();
    close(listener);
    unlink(path.c_str());
    unlink(lock.c_str());
    if (log) std::fclose(log);
    return 0;
}
