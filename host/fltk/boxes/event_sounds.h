#pragma once

// The desktop's event sounds for the program's alerts, played through libcanberra and the
// session's sound server. Nothing of it can hold up the windows: the library is loaded only
// when the first sound is asked for, by a thread of its own that alone talks to it, and where
// it is missing, finds no server or waits on one that never answers, the sounds are lost and
// the run goes on.

#include <string>

#include "host/host.h"

class Fl_Window;

namespace host::fltk {

// The window a sound comes from, as the desktop reads it to apply its own settings.
struct SoundSource {
    std::string display;  // the X display's name, as the program opened it
    int screen = 0;
    unsigned long xid = 0;  // 0: no window on the screen
    std::string windowName;
};

// The freedesktop sound theme's name for the alert's sound.
const char* EventIdOf(AlertSound sound);

// The source a shown window gives; before it is shown, the display alone.
SoundSource SourceOf(Fl_Window& window);

class EventSoundsSwitch;

// Hands the sound to the player's thread and returns without waiting for it; nothing where
// the desktop's switch is turned off. A sound asked for while the player is still busy with an
// earlier one takes the place of any other that waits: an alert is worth hearing only while it
// is new.
void PlayEventSound(AlertSound sound, SoundSource source, EventSoundsSwitch& desktop);

}  // namespace host::fltk
