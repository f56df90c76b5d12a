#pragma once

// Where the freedesktop sound theme keeps an event's sound. The program finds the file itself
// and hands the sound library its name: the library's own lookup keeps a cache file in the
// user's folder, and the program writes no file.

#include <string>
#include <vector>

namespace host::fltk {

// The folders a sound theme is looked for in, the user's own first: XDG_DATA_HOME (unset,
// empty or relative: HOME/.local/share), then each of XDG_DATA_DIRS (unset or empty:
// /usr/local/share and /usr/share). Any argument may be null; a relative folder is no
// folder, as the base directory rules say.
std::vector<std::string> SoundDataDirs(const char* dataHome, const char* home,
                                       const char* dataDirs);

// The freedesktop theme's stereo sound for `eventId` (sounds/freedesktop/stereo/ID.oga, .ogg
// or .wav) in the first of `dirs` that has one; empty where none has.
std::string ThemeSoundFile(const std::string& eventId, const std::vector<std::string>& dirs);

}  // namespace host::fltk
