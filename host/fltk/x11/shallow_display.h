#pragma once

// On a display of 8 bits or less (a palette display) the font library's text through the
// render extension comes out wrong: solid bars in a window's back buffer, each word on a dark
// box where drawn onto the window itself. Its own drawing with core requests is exact there,
// and for faces without antialiasing, as the windows use, it puts the same pixels.

namespace host::fltk {

// Has the font library draw with core requests where the toolkit's display has a depth of 8
// bits or less. Before the first face is opened: the library reads the setting once.
void DrawTextPlainlyWhenShallow();

}  // namespace host::fltk
