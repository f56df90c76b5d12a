#pragma once

// The test program run as `win32_tests --pose NAME [--parts]`: the program held in one state
// for a picture (control, about, stop, crash, crash-details); with `parts`, where each of the
// window's texts is shown, and what it says.
int PoseFor(const char* name, bool parts);
