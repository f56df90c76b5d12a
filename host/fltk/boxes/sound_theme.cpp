/*
 * Turns environment values into an ordered list of absolute folders, then probes that list on disk
 * for an event's sound file. The order of the list decides which file wins.
 */
#include "host/fltk/boxes/sound_theme.h"

#include <sys/stat.h>

namespace host::fltk {

namespace {

void AddAbsolute(std::vector<std::string>& dirs, const std::string& dir) {
    if (!dir.empty() && dir[0] == '/') dirs.push_back(dir);
}

}  // namespace

std::vector<std::string> SoundDataDirs(const char* dataHome, const char* home,
                                       const char* dataDirs) {
    std::vector<std::string> dirs;
    if (dataHome && dataHome[0] == '/')
        dirs.push_back(dataHome);
    else if (home && *home)
        AddAbsolute(dirs, std::string(home) + "/.local/share");
    const std::string list = dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share";
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type colon = list.find(':', start);
        // On the last entry `colon` is npos, so the count is huge and substr stops at the end of
        // the list. "/a::/b" gives "/a", "" and "/b", and the empty one is dropped.
        AddAbsolute(dirs, list.substr(start, colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return dirs;
}

std::string ThemeSoundFile(const std::string& eventId, const std::vector<std::string>& dirs) {
    for (const std::string& dir : dirs) {
        // Folder order outranks extension: a .wav in an earlier folder wins over an .oga in a
        // later one.
        for (const char* extension : {".oga", ".ogg", ".wav"}) {
            const std::string file = dir + "/sounds/freedesktop/stereo/" + eventId + extension;
            struct stat s {};
            if (stat(file.c_str(), &s) == 0 && S_ISREG(s.st_mode)) return file;
        }
    }
    return "";
}

}  // namespace host::fltk
