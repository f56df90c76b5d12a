#pragma once

// What the window manager adds around a window and what it lets the user do with it. Under
// no window manager there is no frame and every request here is a quiet no-op.

#include <FL/Fl_Window.H>

#include <optional>
#include <utility>

#include "host/fltk/x11/server_answers.h"

namespace host::fltk {

struct FrameExtents {
    int left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const FrameExtents& o) const {
        return left == o.left && right == o.right && top == o.top && bottom == o.bottom;
    }
};

// Which window manager runs, asked of the server; from then on the server tells of the
// manager named on the root and of its check window's end.
ManagerAnswer AskWhichManagerRuns();

// The check window of the window manager that follows the desktop conventions on this screen
// now, 0 when none runs. Another value means another manager (one that restarted). Asked of
// the server every time; a host keeps it until the server tells of a change (ServerAnswers).
unsigned long WindowManagerRunning();

// Whether a property change is one of the frame a window manager puts around a window.
bool IsFrameExtentsAtom(unsigned long atom);

// Has the server report changes of a mapped window's properties, its frame among them.
void WatchFrameExtents(Fl_Window* window);

// Has the server report, besides, when another window covers a mapped window.
void WatchStacking(Fl_Window* window);

// The frame the window manager has put around a mapped window, if it says.
std::optional<FrameExtents> ReadFrameExtents(Fl_Window* window, ServerAnswers& server);

// Where the server has a mapped window's client area, in root coordinates; the toolkit's own
// idea can lag behind a window manager that moved the window.
std::optional<std::pair<int, int>> ClientOrigin(Fl_Window* window);

// Moves a mapped window's client area to (x, y) on the root window.
void MoveClient(Fl_Window* window, int x, int y);

// The frame a new window will get, asked of the window manager before anything is mapped;
// nothing when no window manager runs or it does not answer within `timeoutSeconds`.
std::optional<FrameExtents> AskFrameExtents(ServerAnswers& server, double timeoutSeconds);

// The frame the window manager is expected to put around the next window: what it answered
// when asked, or the frame last seen around one of the program's windows.
class ExpectedFrame {
  public:
    explicit ExpectedFrame(ServerAnswers& server) : server_(server) {}
    // Nothing while no window manager runs. Asked again of every window manager that starts,
    // since the last one's frame says nothing of the next one's; asked once per manager, since
    // one that does not answer will not later.
    FrameExtents get();
    void seen(const FrameExtents& frame) { frame_ = frame; }

  private:
    ServerAnswers& server_;
    std::optional<FrameExtents> frame_;
    unsigned long askedManager_ = 0;  // the window manager last asked
};

// Fixed size, no minimise or maximise, closed only where `closeBox` holds; and nothing drawn
// around it, as the window draws its own frame. Must follow every show and resize, since the
// toolkit rewrites these hints at both.
void ApplyWindowFunctions(Fl_Window* window, bool closeBox);

// Hands the move of a window to the window manager, as if its own frame had been grabbed at
// (rootX, rootY) with the first button, or from the keyboard.
void AskManagerToMove(Fl_Window* window, int rootX, int rootY, bool keyboard);

// Marks a window as a dialog, so a window manager keeps it above and out of task lists.
void MarkAsDialog(Fl_Window* window);

// Takes back the "skip the taskbar" state the toolkit gives every window without a border of
// the manager's: the program's windows draw their own frame but are windows like any other.
// Called right after the toolkit's show, before a manager reads the state of the new window.
void KeepInTaskbar(Fl_Window* window);

}  // namespace host::fltk
