#pragma once

// What the toolkit asks of the server on its own and keeps: asked through it, the program
// waits for the answer once, where asking itself would wait again.

namespace host::fltk {

// Whether a window manager that follows the desktop conventions runs, as the toolkit saw it
// the first time anyone asked it; the toolkit never asks again.
bool ToolkitSeesManager();

}  // namespace host::fltk
