#include "host/fltk/boxes/event_sounds.h"

#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <dlfcn.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "host/common/standard_streams.h"
#include "host/fltk/boxes/sound_theme.h"
#include "host/fltk/x11/xsettings.h"

namespace host::fltk {

const char* EventIdOf(AlertSound sound) {
    switch (sound) {
        case AlertSound::Error:
            return "dialog-error";
        case AlertSound::Warning:
            return "dialog-warning";
        case AlertSound::Information:
            return "dialog-information";
    }
    return "dialog-error";
}

SoundSource SourceOf(Fl_Window& window) {
    SoundSource s;
    s.display = DisplayString(fl_display);
    s.screen = fl_screen;
    if (window.shown()) s.xid = fl_xid(&window);
    if (window.label()) s.windowName = window.label();
    return s;
}

namespace {

const char* DescriptionOf(AlertSound sound) {
    switch (sound) {
        case AlertSound::Error:
            return "Error message";
        case AlertSound::Warning:
            return "Warning message";
        case AlertSound::Information:
            return "Information message";
    }
    return "";
}

// The few calls of libcanberra 0.30 the player makes, found when it is first needed, so that
// the program needs the library only to be heard. A context is opaque; each call answers 0 for
// success or a negative error, which the library words.
struct Canberra {
    int (*create)(void** context) = nullptr;
    int (*destroy)(void* context) = nullptr;
    int (*setDriver)(void* context, const char* driver) = nullptr;
    int (*changeProps)(void* context, ...) = nullptr;  // name, value pairs, then null
    int (*play)(void* context, std::uint32_t id, ...) = nullptr;
    const char* (*strerror)(int code) = nullptr;
};

constexpr const char* kLibrary = "libcanberra.so.0";

template <class F>
bool Find(void* library, const char* name, F& f) {
    f = reinterpret_cast<F>(dlsym(library, name));
    return f != nullptr;
}

std::optional<Canberra> LoadCanberra(std::string& why) {
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* error = dlerror();
        why = error ? error : kLibrary;
        return std::nullopt;
    }
    Canberra c;
    if (Find(library, "ca_context_create", c.create) &&
        Find(library, "ca_context_destroy", c.destroy) &&
        Find(library, "ca_context_set_driver", c.setDriver) &&
        Find(library, "ca_context_change_props", c.changeProps) &&
        Find(library, "ca_context_play", c.play) && Find(library, "ca_strerror", c.strerror))
        return c;
    why = std::string(kLibrary) + " lacks the calls of version 0.30";
    dlclose(library);
    return std::nullopt;
}

struct Request {
    AlertSound sound = AlertSound::Error;
    SoundSource source;
};

// One per process, never destroyed: its thread may sit for ever in a call to a server that
// never answers, and nothing may wait for it, neither a host that ends nor the process.
class Player {
  public:
    void post(Request request) {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_ = std::move(request);
        if (!started_) {
            started_ = true;
            try {
                std::thread([this] { serve(); }).detach();
            } catch (const std::system_error&) {
                // No thread can be had: the sounds are lost, never the run.
                tell("no thread to play event sounds");
                return;
            }
        }
        wake_.notify_one();
    }

  private:
    void serve() {
        for (;;) {
            Request request;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [this] { return pending_.has_value(); });
                request = std::move(*pending_);
                pending_.reset();
            }
            play(request);
        }
    }

    // The player's thread alone reaches what follows.
    void play(const Request& r) {
        if (!loaded_) {
            loaded_ = true;
            std::string why;
            library_ = LoadCanberra(why);
            if (!library_) tell("no event sounds: " + why);
        }
        if (!library_) return;
        if (!context_ && !open()) return;
        const std::string file = ThemeSoundFile(
            EventIdOf(r.sound), SoundDataDirs(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"),
                                              std::getenv("XDG_DATA_DIRS")));
        if (file.empty()) {
            tell(std::string("no event sound: the sound theme has no ") + EventIdOf(r.sound));
            return;
        }
        const std::string screen = std::to_string(r.source.screen);
        const std::string xid = std::to_string(r.source.xid);
        // The file itself, not the event's name: given a name, the library looks it up through
        // a cache file it keeps in the user's folder. The role is what the sound server's
        // setting for event sounds (a desktop's "system sounds" volume) applies to; the window,
        // where there is one, is what the desktop's settings by window apply to.
        const int result =
            r.source.xid != 0
                ? library_->play(context_, 0, "media.filename", file.c_str(), "media.role", "event",
                                 "event.description", DescriptionOf(r.sound), "window.x11.display",
                                 r.source.display.c_str(), "window.x11.screen", screen.c_str(),
                                 "window.x11.xid", xid.c_str(), "window.name",
                                 r.source.windowName.c_str(), nullptr)
                : library_->play(context_, 0, "media.filename", file.c_str(), "media.role", "event",
                                 "event.description", DescriptionOf(r.sound), "window.x11.display",
                                 r.source.display.c_str(), "window.x11.screen", screen.c_str(),
                                 nullptr);
        if (result == 0) return;
        tell(std::string("no event sound: ") + library_->strerror(result));
        // A server that went away may come back: the next sound connects afresh.
        library_->destroy(context_);
        context_ = nullptr;
    }

    // The session's sound server alone: through it the desktop's settings for event sounds
    // apply, and a machine without one stays silent rather than open its sound card.
    bool open() {
        if (library_->create(&context_) != 0) {
            context_ = nullptr;
            tell("no event sounds: libcanberra cannot make a context");
            return false;
        }
        library_->setDriver(context_, "pulse");
        library_->changeProps(context_, "application.name", "Wuggle", "application.id",
                              "org.example.wuggle", nullptr);
        return true;
    }

    // One line in a whole run, whatever goes wrong how often: the sounds are a nicety.
    void tell(const std::string& line) {
        if (told_.exchange(true)) return;
        DiagnosticLine("wuggle: " + line);
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Request> pending_;
    bool started_ = false;

    std::atomic<bool> told_{false};
    bool loaded_ = false;
    std::optional<Canberra> library_;
    void* context_ = nullptr;
};

Player& ThePlayer() {
    static Player* const player = new Player;
    return *player;
}

}  // namespace

void PlayEventSound(AlertSound sound, SoundSource source, EventSoundsSwitch& desktop) {
    if (!desktop.allowed()) return;
    ThePlayer().post(Request{sound, std::move(source)});
}

}  // namespace host::fltk
