// Starts a program and reports when a person would see its window: when the window was
// mapped, and when its pixels on the screen stopped changing (the first moment of the final
// picture, confirmed by 400 ms without change; the screen is read every 2 ms).
//
// Usage: pixel_timer [--shot FILE] [--stamped] [--frames] [--first] [--first-shot FILE] PROGRAM
// [ARGS...] Prints "MAP_MS COMPLETE_MS PEAK_RSS_KIB", and with --frames " FRAMES": how many
// distinct pictures the watched window showed, the first one it mapped with included (a window that
// comes up whole shows one; a window drawn into a desktop window, as Wine's virtual desktop
// draws its windows, shows the empty desktop first).
//   --first: then " RRGGBB SHARE" of the first picture read after the map: its commonest
//     colour (000000 for a window mapped black) and the share of its pixels, in per cent,
//     that are already those of the final picture (100 for a window that maps whole).
//   --first-shot FILE: that first picture, as a binary PPM.
//   --window ID: watches that window, already on the screen, from exec: a desktop that the
//     program draws its windows into. FRAMES then counts the distinct pictures of the part of
//     it that the program changed, from the first that differs from the empty desktop.
//   Plain: the clock starts at exec and the window watched is the first one mapped.
//   --stamped: the program writes "STAMP <monotonic ns> <window id>" on its standard output
//     when the moment to measure from comes (a tick's decision, a click); the clock starts
//     there and the window watched is the given one, or with id 0 the next one mapped.
//   --shot FILE: the whole screen as it was at the end, as a binary PPM.
// Meant for a server with no window manager, where top-level maps reach the root window. The
// screen is read through shared memory where the server offers it, so that reading a large
// window every 2 ms keeps the server as free for the program as it can be.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPoll = std::chrono::milliseconds(2);
constexpr auto kQuiet = std::chrono::milliseconds(400);
constexpr auto kGiveUp = std::chrono::seconds(20);

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The screen's pixels under a window, with the window's place: a move or a resize counts as
// a change as much as a new pixel does.
struct Picture {
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<char> bytes;
    bool operator==(const Picture& o) const {
        return x == o.x && y == o.y && w == o.w && h == o.h && bytes == o.bytes;
    }
};

// Reads rectangles of the root window, through one shared segment the size of the screen
// where the server has the shared-memory extension, else through the connection.
class ScreenReader {
  public:
    explicit ScreenReader(Display* d) : d_(d) {
        if (!XShmQueryExtension(d)) return;
        const int sw = DisplayWidth(d, DefaultScreen(d)), sh = DisplayHeight(d, DefaultScreen(d));
        info_.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(sw) * sh * 4, IPC_CREAT | 0600);
        if (info_.shmid < 0) return;
        info_.shmaddr = static_cast<char*>(shmat(info_.shmid, nullptr, 0));
        shmctl(info_.shmid, IPC_RMID, nullptr);  // gone once both sides let go
        if (info_.shmaddr == reinterpret_cast<char*>(-1)) return;
        info_.readOnly = False;
        shared_ = XShmAttach(d, &info_);
        XSync(d, False);
        // Every page of the segment touched on both sides before any clock starts: the first
        // reads of a large window would otherwise pay the page faults, and they fall wholly on
        // a window that is complete when it maps.
        if (shared_) {
            std::memset(info_.shmaddr, 0, static_cast<std::size_t>(sw) * sh * 4);
            std::vector<char> whole;
            read(0, 0, sw, sh, whole);
        }
    }
    ~ScreenReader() {
        Forget();
        if (shared_) XShmDetach(d_, &info_);
    }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    bool read(int x, int y, int w, int h, std::vector<char>& out) {
        if (!shared_) {
            XImage* image = XGetImage(d_, DefaultRootWindow(d_), x, y, static_cast<unsigned>(w),
                                      static_cast<unsigned>(h), AllPlanes, ZPixmap);
            if (!image) return false;
            out.assign(image->data, image->data + image->bytes_per_line * image->height);
            XDestroyImage(image);
            return true;
        }
        if (!image_ || image_->width != w || image_->height != h) {
            Forget();
            const int screen = DefaultScreen(d_);
            image_ = XShmCreateImage(
                d_, DefaultVisual(d_, screen), static_cast<unsigned>(DefaultDepth(d_, screen)),
                ZPixmap, info_.shmaddr, &info_, static_cast<unsigned>(w), static_cast<unsigned>(h));
            if (!image_) return false;
        }
        if (!XShmGetImage(d_, DefaultRootWindow(d_), image_, x, y, AllPlanes)) return false;
        out.assign(image_->data, image_->data + image_->bytes_per_line * image_->height);
        return true;
    }

  private:
    void Forget() {
        if (!image_) return;
        image_->data = nullptr;  // the segment's, not the image's to free
        XDestroyImage(image_);
        image_ = nullptr;
    }
    Display* d_;
    XShmSegmentInfo info_{};
    bool shared_ = false;
    XImage* image_ = nullptr;
};

bool ReadUnder(Display* d, ScreenReader& reader, Window window, Picture& out) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, window, &a) || a.map_state != IsViewable) return false;
    const int sw = DisplayWidth(d, DefaultScreen(d)), sh = DisplayHeight(d, DefaultScreen(d));
    int x0 = a.x, y0 = a.y, x1 = a.x + a.width + 2 * a.border_width,
        y1 = a.y + a.height + 2 * a.border_width;
    if (x0 < 0) x0 = 0;
    if (y0 < 0) y0 = 0;
    if (x1 > sw) x1 = sw;
    if (y1 > sh) y1 = sh;
    out.x = a.x;
    out.y = a.y;
    out.w = a.width;
    out.h = a.height;
    out.bytes.clear();
    if (x1 <= x0 || y1 <= y0) return true;
    return reader.read(x0, y0, x1 - x0, y1 - y0, out.bytes);
}

void WritePicture(const Picture& p, const char* path) {
    const int w = p.w, h = p.w > 0 ? static_cast<int>(p.bytes.size() / 4 / p.w) : 0;
    FILE* f = std::fopen(path, "wb");
    if (!f) return;
    std::fprintf(f, "P6\n%d %d\n255\n", w, h);
    for (std::size_t i = 0; i + 3 < p.bytes.size(); i += 4) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(p.bytes[i + 2]),
                                      static_cast<unsigned char>(p.bytes[i + 1]),
                                      static_cast<unsigned char>(p.bytes[i])};
        std::fwrite(rgb, 1, 3, f);
    }
    std::fclose(f);
}

void WriteScreen(Display* d, const char* path) {
    const int sw = DisplayWidth(d, DefaultScreen(d)), sh = DisplayHeight(d, DefaultScreen(d));
    XImage* image = XGetImage(d, DefaultRootWindow(d), 0, 0, static_cast<unsigned>(sw),
                              static_cast<unsigned>(sh), AllPlanes, ZPixmap);
    FILE* f = image ? std::fopen(path, "wb") : nullptr;
    if (f) {
        std::fprintf(f, "P6\n%d %d\n255\n", sw, sh);
        for (int y = 0; y < sh; ++y)
            for (int x = 0; x < sw; ++x) {
                const unsigned long p = XGetPixel(image, x, y);
                const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                              static_cast<unsigned char>(p >> 8),
                                              static_cast<unsigned char>(p)};
                std::fwrite(rgb, 1, 3, f);
            }
        std::fclose(f);
    }
    if (image) XDestroyImage(image);
}

// Reads "STAMP <ns> <id>" lines from the program, a piece at a time as they come.
struct StampReader {
    int fd = -1;
    std::string pending;
    bool read(long long& ns, unsigned long& id) {
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (std::sscanf(line.c_str(), "STAMP %lld %lu", &ns, &id) == 2) return true;
        }
        return false;
    }
};

// How many distinct pictures the part of a desktop that ends up changed went through, the
// empty desktop's not counted.
int ChangedFrames(const std::vector<Picture>& history) {
    if (history.size() < 2) return 0;
    const Picture& empty = history.front();
    const Picture& last = history.back();
    if (empty.bytes.size() != last.bytes.size() || empty.w <= 0) return 0;
    const int w = empty.w, h = static_cast<int>(empty.bytes.size() / 4 / empty.w);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * w + x) * 4;
            if (std::memcmp(&empty.bytes[at], &last.bytes[at], 4) == 0) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    if (x1 < 0) return 0;
    auto crop = [&](const Picture& p) {
        std::string out;
        for (int y = y0; y <= y1; ++y)
            out.append(&p.bytes[(static_cast<std::size_t>(y) * w + x0) * 4],
                       static_cast<std::size_t>(x1 - x0 + 1) * 4);
        return out;
    };
    const std::string blank = crop(empty);
    std::string previous = blank;
    int count = 0;
    for (const Picture& p : history) {
        if (p.bytes.size() != empty.bytes.size()) continue;
        std::string c = crop(p);
        if (c != previous && c != blank) ++count;
        previous = std::move(c);
    }
    return count;
}

// The commonest pixel of a picture, as RRGGBB, and the per cent of its pixels equal to those
// of `last` at the same place.
std::string FirstFrame(const Picture& first, const Picture& last) {
    std::vector<std::pair<std::uint32_t, long>> counts;
    long same = 0;
    const std::size_t n = first.bytes.size() / 4;
    std::vector<std::uint32_t> pixels(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t p = 0;
        std::memcpy(&p, &first.bytes[i * 4], 4);
        pixels[i] = p & 0xffffff;
        if (last.bytes.size() == first.bytes.size() &&
            std::memcmp(&first.bytes[i * 4], &last.bytes[i * 4], 4) == 0)
            ++same;
    }
    std::sort(pixels.begin(), pixels.end());
    std::uint32_t commonest = 0;
    long best = 0;
    for (std::size_t i = 0; i < n;) {
        std::size_t j = i;
        while (j < n && pixels[j] == pixels[i]) ++j;
        if (static_cast<long>(j - i) > best) best = static_cast<long>(j - i), commonest = pixels[i];
        i = j;
    }
    char out[64];
    std::snprintf(out, sizeof out, "%06x %.1f", static_cast<unsigned>(commonest),
                  n ? 100.0 * static_cast<double>(same) / static_cast<double>(n) : 0.0);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    int arg = 1;
    const char* shot = nullptr;
    const char* firstShot = nullptr;
    bool stamped = false, frames = false, first = false;
    Window given = 0;
    for (; arg < argc; ++arg) {
        if (std::strcmp(argv[arg], "--shot") == 0 && arg + 1 < argc) {
            shot = argv[++arg];
        } else if (std::strcmp(argv[arg], "--stamped") == 0) {
            stamped = true;
        } else if (std::strcmp(argv[arg], "--frames") == 0) {
            frames = true;
        } else if (std::strcmp(argv[arg], "--first-shot") == 0 && arg + 1 < argc) {
            firstShot = argv[++arg];
            first = true;
        } else if (std::strcmp(argv[arg], "--first") == 0) {
            first = true;
        } else if (std::strcmp(argv[arg], "--window") == 0 && arg + 1 < argc) {
            given = std::strtoul(argv[++arg], nullptr, 0);
        } else {
            break;
        }
    }
    if (arg >= argc) {
        std::fprintf(stderr,
                     "usage: %s [--shot FILE] [--stamped] [--frames] [--first] [--first-shot FILE] "
                     "PROGRAM [ARGS...]\n",
                     argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "pixel_timer: cannot open display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    // The program is forked before the reader touches its buffers, so that its peak memory
    // counts none of them, and held until the clock starts.
    int out[2] = {-1, -1}, go[2] = {-1, -1};
    if ((stamped && pipe(out) != 0) || pipe(go) != 0) return 1;
    const pid_t child = fork();
    if (child == 0) {
        close(go[1]);
        char byte = 0;
        if (::read(go[0], &byte, 1) != 1) _exit(127);
        const int null = open("/dev/null", O_WRONLY);
        dup2(stamped ? out[1] : null, 1);
        dup2(null, 2);
        execvp(argv[arg], argv + arg);
        _exit(127);
    }
    close(go[0]);
    auto reader = std::make_unique<ScreenReader>(display);
    XSync(display, True);

    Picture last, now, firstPicture;
    // As large as a reading can be, and touched, for the same reason as the segment.
    const std::size_t screenBytes =
        static_cast<std::size_t>(DisplayWidth(display, DefaultScreen(display))) *
        DisplayHeight(display, DefaultScreen(display)) * 4;
    for (Picture* p : {&last, &now}) {
        p->bytes.assign(screenBytes, 1);
        p->bytes.clear();
    }
    Clock::time_point start = Clock::now();
    if (write(go[1], "g", 1) != 1) return 1;
    close(go[1]);
    StampReader stamps;
    if (stamped) {
        close(out[1]);
        stamps.fd = out[0];
    }
    const Clock::time_point launched = start;

    bool started = !stamped;  // has the clock started?
    Window watched = given;
    Clock::time_point mapped{}, complete{}, lastPoll{};
    std::vector<Picture> history;  // with --window: every distinct picture, in order
    if (given) mapped = start;     // already on the screen
    bool seen = false;
    int pictures = 0;
    const int xfd = ConnectionNumber(display);
    // The program writes its stamp before it maps the window, so a map seen before the stamp
    // was read finds the stamp waiting in the pipe.
    auto readStamp = [&] {
        if (started || stamps.fd < 0) return;
        fd_set set;
        FD_ZERO(&set);
        FD_SET(stamps.fd, &set);
        timeval none{0, 0};
        long long ns = 0;
        unsigned long id = 0;
        if (select(stamps.fd + 1, &set, nullptr, nullptr, &none) > 0 && stamps.read(ns, id)) {
            start = Clock::time_point(std::chrono::nanoseconds(ns));
            started = true;
            if (id) {
                watched = id;
                mapped = start;  // already on the screen
            }
        }
    };
    for (;;) {
        readStamp();
        while (XPending(display)) {
            XEvent e;
            XNextEvent(display, &e);
            if (e.type != MapNotify || e.xmap.override_redirect) continue;
            readStamp();
            if (started && !watched) {
                watched = e.xmap.window;
                mapped = Clock::now();
            }
        }
        const Clock::time_point t = Clock::now();
        if (watched && t - lastPoll >= kPoll) {
            lastPoll = t;
            if (ReadUnder(display, *reader, watched, now)) {
                if (!seen || !(now == last)) {
                    // Seen by the time the reply came back; it may have been there a little
                    // earlier, never later.
                    std::swap(last, now);
                    complete = Clock::now();
                    seen = true;
                    ++pictures;
                    if (pictures == 1 && first) firstPicture = last;
                    if (given) history.push_back(last);
                } else if ((!given || pictures > 1) && t - complete >= kQuiet) {
                    // (A desktop watched from exec is quiet until the program draws into it.)
                    break;
                }
            }
        }
        if (t - launched > kGiveUp) break;
        fd_set set;
        FD_ZERO(&set);
        FD_SET(xfd, &set);
        int top = xfd;
        if (!started && stamps.fd >= 0) {
            FD_SET(stamps.fd, &set);
            if (stamps.fd > top) top = stamps.fd;
        }
        const Clock::duration wait =
            watched ? kPoll - (Clock::now() - lastPoll) : Clock::duration(kPoll * 10);
        const long us = std::max(
            0L,
            static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(wait).count()));
        timeval tv{0, us};
        select(top + 1, &set, nullptr, nullptr, &tv);
    }
    if (shot) WriteScreen(display, shot);
    if (firstShot && seen) WritePicture(firstPicture, firstShot);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!seen) {
        std::fprintf(stderr, "pixel_timer: no window came up\n");
        return 1;
    }
    std::printf("%.1f %.1f %ld", Ms(mapped - start), Ms(complete - start), usage.ru_maxrss);
    if (frames) std::printf(" %d", given ? ChangedFrames(history) : pictures);
    if (first) std::printf(" %s", FirstFrame(firstPicture, last).c_str());
    std::printf("\n");
    reader.reset();
    XCloseDisplay(display);
    return 0;
}
