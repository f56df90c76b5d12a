#pragma once

// The test program run as `win32_tests --pose NAME`: the program held in one state for a
// picture (control, about, stop, crash, crash-details).
int PoseFor(const char* name);
