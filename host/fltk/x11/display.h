#pragma once

// The X display as the program meets it: opened with an error handler that outlives any
// protocol error, read for its settings from the server alone, and measured on the screen the
// program runs on.

#include <optional>
#include <string>

namespace host::fltk {

// Opens the X display for the toolkit, with the program's error handlers; on failure the one
// line to print ("cannot open display ...") and nothing opened. The host's OpenDisplay.
std::optional<std::string> OpenToolkitDisplay();

// Whether a display name ("host:display.screen") names a screen below `screens`, its number
// read in whole however it is spelt; a name without a screen names the first.
bool NamesScreenWithin(const std::string& name, int screens);

// The display's density: the Xft.dpi resource where the desktop sets one, else the screen's
// physical size.
double DisplayDpi();

// A resource looked up as the toolkit's font library looks up its own ("Xft", "dpi") in a
// resource string such as the server's RESOURCE_MANAGER. Directive lines are dropped: the
// string is the desktop's settings, never a way to read a file.
std::optional<std::string> ResourceIn(const std::string& resources, const char* program,
                                      const char* name);

// The request the server turned away last: its serial and the resource the error named.
// Errors come in the order of their requests. Zeros before the first.
struct FailedRequest {
    unsigned long serial = 0;
    unsigned long resource = 0;
};
FailedRequest NewestFailedRequest();

// The request sent next may fail without fault (the focus handed to a window that goes
// before the server sees it); its error is neither reported nor counted.
void ForgiveNextRequest();

// How many times the toolkit has passed on the server's notice of a new configuration of the
// screen (a new size, or heads moved or added).
unsigned long ScreenConfigurationsSeen();

// Where windows are centred, in root-window pixels: the display's default screen or, where
// that screen is split into heads, its first (primary) head. Read every time from Xlib's
// record of the screen and the toolkit's table of heads, which the toolkit brings up to date
// as the server tells of a change, so it waits for no answer once the first window is placed;
// a host keeps it until the server tells of a change (ServerAnswers).
struct ScreenArea {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const ScreenArea& o) const {
        return x == o.x && y == o.y && w == o.w && h == o.h;
    }
};
ScreenArea ProgramScreen();

// Whether a rectangle shares no pixel with the area.
bool WhollyOutside(const ScreenArea& area, int x, int y, int w, int h);

}  // namespace host::fltk
