#include "host/fltk/x11/gone_window.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xlib.h>

#include "host/fltk/x11/display.h"
#include "host/fltk/x11/loop_callbacks.h"

namespace host::fltk {

namespace {

// The news of a window the toolkit is about to handle: the toolkit's resize to what it reads
// back is the first resize of that window after it, before any of the program's own.
struct News {
    ::Window window = 0;
    unsigned long serial = 0;  // the last request the server had done when it sent the news
};
// The process's, not a host's: the toolkit reads one display connection and hands its events to
// every handler, whichever host's window they are about.
News unread;

int Note(void* event, void*) {
    const XEvent& e = *static_cast<const XEvent*>(event);
    unread = News{};
    if (e.type == ConfigureNotify) unread = News{e.xconfigure.window, e.xany.serial};
    if (e.type == MapNotify) unread = News{e.xmap.window, e.xany.serial};
    return 0;
}

}  // namespace

void NoteServerNews() {
    static bool noting = false;  // the toolkit's handlers, like its connection, are the process's
    if (noting) return;
    noting = true;
    AddSystemHandler<Note>(nullptr);
}

bool ReadFromAGoneWindow(Fl_Window* window) {
    if (!unread.window || !window->shown() || fl_xid(window) != unread.window) return false;
    const News news = unread;
    unread = News{};
    // The toolkit's questions are the last requests sent before this resize. Had the server
    // turned one away, its error would be the newest, and would name the window. A request
    // about the window turned away after the news also says the window was gone before the
    // questions came; one turned away before the news says nothing of them.
    const FailedRequest failed = NewestFailedRequest();
    return failed.resource == news.window && failed.serial > news.serial;
}

}  // namespace host::fltk
