#pragma once

// The late-1990s Windows look, drawn by hand: grey face, two-pixel bevels lit from the upper
// left, dotted focus rectangles, etched text on disabled controls.

#include <FL/Enumerations.H>

#include <string>

#include "host/common/classic_metrics.h"

namespace host::fltk::look {

Fl_Color Face();
Fl_Color Highlight();   // white
Fl_Color Light();       // the inner light edge
Fl_Color Shadow();      // mid grey
Fl_Color DarkShadow();  // black
Fl_Color Text();

// An edge of `kind` (a window's frame, a button at rest or held down, a sunken field, a
// group's groove), each of its lines `t` pixels thick.
void Edge(const classic::Edge& kind, int x, int y, int w, int h, int t);
void SingleLine(int x, int y, int w, int h, int t, Fl_Color c);
// The dotted rectangle of the control with the focus: one dot on, one off, each `dot` pixels
// square.
void FocusRect(int x, int y, int w, int h, int dot);
// An option button's round well, `d` pixels across, with its dot when selected.
void OptionCircle(int x, int y, int d, bool selected, bool enabled);

// Draws text as it stands inside a box: `text` already has "\n" for its breaks; `align` is the
// toolkit's alignment (wrap included). Only with `accessKey` does "&" underline the next
// letter; '@' is never a symbol. A disabled text is etched.
void DrawText(const std::string& text, int x, int y, int w, int h, Fl_Align align, Fl_Font font,
              int size, Fl_Color colour, bool accessKey, bool enabled);

}  // namespace host::fltk::look
