#pragma once

// Resource numbers that the program's resource script and its code share.

// The manifest of the message boxes' activation context (the process's own is number 1).
#define WUGGLE_BOX_MANIFEST 101
