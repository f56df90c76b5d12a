#pragma once

// A window's first picture, drawn before the window is mapped and handed to the server as the
// window's background: the server shows it whole the moment it maps the window, with no
// black and no half-drawn frame in between, however long the program then takes to paint and
// however far away the display is. Where a window manager maps the window later, the picture
// is there for that map too.

#include <functional>

namespace host::fltk {

// Draws `draw` (the toolkit's drawing calls, at the window's own coordinates) into a picture
// `w` by `h` pixels on the server; 0 where the server cannot make one.
unsigned long DrawFirstPicture(int w, int h, const std::function<void()>& draw);

// The next window the toolkit makes starts with the background `pixel`, shown wherever no
// picture is given.
void NextWindowBackground(unsigned long pixel);

// Draws `draw` into `picture` again, over what it held.
void DrawOver(unsigned long picture, const std::function<void()>& draw);

// Gives `picture` to the next native window the toolkit makes for `window`, as its
// background from the moment it is made, so the map that follows shows it. The toolkit makes
// and maps the window in one call; this sees the window between the two, as Xlib passes on
// the first request that follows the window's making.
void BackgroundFromTheStart(const void* window, unsigned long picture);
// After that call: whether the window got the picture. The picture is the caller's still.
bool BackgroundGiven();

// Shows the window's background again at once, where the window is on the screen.
void ShowBackground(unsigned long xid);

// Once the window has painted itself: a later exposure (another window moving off it, a
// resize) leaves its pixels to the window's own paint again, as the old picture may be out of
// date by then.
void DropBackground(unsigned long xid);

}  // namespace host::fltk
