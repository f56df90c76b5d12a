#pragma once

// A person at an X display with no window manager, as a separate client: finds the mapped
// top-level windows by title, brings one forward, clicks and types through XTest. It knows
// nothing of the program it uses.

#include <string>
#include <vector>

struct _XDisplay;  // Xlib's Display, kept out of this header with its macros

namespace endurance {

struct TopWindow {
    unsigned long id = 0;
    std::string title;
    int x = 0, y = 0, w = 0, h = 0;
};

class XUser {
  public:
    XUser();  // throws when the display cannot be opened
    ~XUser();
    XUser(const XUser&) = delete;
    XUser& operator=(const XUser&) = delete;

    // The mapped top-level windows, bottom of the stack first.
    std::vector<TopWindow> windows();
    // Whether the point lies on the user's screen, where a click can reach it.
    bool onScreen(int x, int y);

    // Brings the window to the top and gives it the keyboard, as a click on its frame would.
    void bringForward(const TopWindow& w);
    void click(int x, int y);
    // A key by its X name ("Return", "a"), with Alt held where asked.
    void key(const char* keysym, bool alt = false);
    // The window that has the keyboard: 0 for none, 1 for whichever the pointer is on.
    unsigned long focus();
    // Puts the pointer at a point of the screen, as a hand on the mouse would.
    void point(int x, int y);
    // Moves the window, as a drag on its frame would.
    void move(const TopWindow& w, int x, int y);
    // Destroys the window from outside its program, which then meets errors for it.
    void destroy(const TopWindow& w);

  private:
    _XDisplay* display_;
};

}  // namespace endurance
