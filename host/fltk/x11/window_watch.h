#pragma once

// What other programs and the desktop do to the program's shown windows. A watched window is
// one the program means to be seen: one that someone else unmaps or iconifies is mapped
// again and raised, so that a run never waits on a window nobody can see; one given a size the
// program did not give it is brought back to its own; one that someone else destroys, or one that a
// change of screen size may have left out of sight, is handed back to its owner.

#include <FL/Fl_Window.H>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "host/fltk/x11/server_answers.h"
#include "host/fltk/x11/window_manager.h"

union _XEvent;  // Xlib's XEvent; the header stays free of Xlib and its macros

namespace host::fltk {

struct WatchHandlers {
    // The native window is gone. The toolkit's window is hidden by the time this runs and
    // sends nothing more for the old one; it may be shown again, as a new native window.
    std::function<void()> destroyed;
    // The screen changed size; the window may now lie outside it.
    std::function<void()> screenChanged;
};

// The shown windows of one host.
class WindowWatch {
  public:
    explicit WindowWatch(ServerAnswers& server) : server_(server) {}
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    // From a show of `window` until unwatch or its destruction from outside. Watching a
    // window again replaces its handlers.
    void watch(Fl_Window* window, WatchHandlers handlers);
    void unwatch(Fl_Window* window);

    // Every event the host's system handler sees; true when it is taken here and the toolkit
    // must not see it.
    bool onEvent(const _XEvent& e);

    // Centres a shown window on the screen by its outer size, frame included, as it was
    // centred when it was presented, if no part of it lies on the screen any more; a window
    // that can still be seen stays where it is.
    void bringOntoScreen(Fl_Window* window, const FrameExtents& frame);

  private:
    // What the server last said of a window: its map from the events, and, where a window
    // manager runs, its states, read again only after the server tells of a change.
    struct Watch {
        Fl_Window* window = nullptr;
        unsigned long xid = 0;
        WatchHandlers handlers;
        unsigned long since = 0;  // the first request whose events tell of this watch
        bool mapped = true;       // watched as it is shown
        bool viewable = true, iconic = false, hiddenOrShaded = false;
        bool viewableDue = false, wmStateDue = false, netStateDue = false;  // to be read again
        std::vector<const char*> sizedBy;  // the states in which the manager last sized it
        bool sizeWrong = false;  // the server last told of a size the program did not give
        std::optional<std::pair<int, int>> placed;  // the client area's last place at its size
    };
    Watch* find(unsigned long xid);
    bool outOfSight(Watch& w);
    void restack();
    static void checkWindows(void* data);
    void queueCheck();
    static void checkScreen(void* data);
    void destroyed(Watch* w);

    ServerAnswers& server_;
    std::vector<std::unique_ptr<Watch>> watches_;
    bool checkQueued_ = false;
    bool screenCheckQueued_ = false;
    int restoreRounds_ = 0;
    bool restackDue_ = false;
};

}  // namespace host::fltk
