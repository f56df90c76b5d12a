#pragma once

// The late-1990s Windows look, drawn by hand: grey face, two-pixel bevels lit from the upper
// left, dotted focus rectangles, etched text on disabled controls.

#include <FL/Enumerations.H>

#include <string>

namespace host::fltk::look {

Fl_Color Face();
Fl_Color Highlight();   // white
Fl_Color Light();       // the inner light edge
Fl_Color Shadow();      // mid grey
Fl_Color DarkShadow();  // black
Fl_Color Text();

// Bevels of thickness t per line.
void Raised(int x, int y, int w, int h, int t);   // a command button at rest
void Pressed(int x, int y, int w, int h, int t);  // a command button held down
void Sunken(int x, int y, int w, int h, int t);   // a picture box's edge
void Etched(int x, int y, int w, int h, int t);   // a frame's groove
void SingleLine(int x, int y, int w, int h, int t, Fl_Color c);
void FocusRect(int x, int y, int w, int h);
// An option button's round well, `d` pixels across, with its dot when selected.
void OptionCircle(int x, int y, int d, bool selected, bool enabled);

// Draws text as it stands inside a box: `text` already has "\n" for its breaks; `align` is the
// toolkit's alignment (wrap included). Only with `accessKey` does "&" underline the next
// letter; '@' is never a symbol. A disabled text is etched.
void DrawText(const std::string& text, int x, int y, int w, int h, Fl_Align align, Fl_Font font,
              int size, Fl_Color colour, bool accessKey, bool enabled);

}  // namespace host::fltk::look
