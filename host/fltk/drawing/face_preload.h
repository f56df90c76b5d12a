#pragma once

// Faces opened before the run needs them. Once the toolkit has opened a face at a size it
// keeps it, and the font file with it, for the life of the process; a face first opened in
// the middle of a run would need its file then, and a file removed meanwhile (fonts being
// upgraded) would end the program. Opening them all at start-up also keeps font work out of
// the moments a box is shown.

#include <vector>

#include "host/fltk/drawing/dpi.h"
#include "host/fltk/drawing/fonts.h"
#include "host/host.h"

namespace host::fltk {

// Every font a window's texts are drawn in: each control's that shows a caption, and the
// dialog font where the window has a menu bar. Each appears once.
std::vector<host::Font> FontsOf(const host::FormDesign& design);

// The font of every message box's text and buttons.
host::Font BoxFont();

// Opens each font at the size it is drawn at on this display, with a glyph of it.
void OpenFaces(const std::vector<host::Font>& fonts, FontTable& table, const Scale& scale);

}  // namespace host::fltk
