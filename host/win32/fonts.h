#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "host/host.h"

namespace host::win32 {

// The face Windows will really use for `face`: the face itself where it is installed, else the
// first installed look-alike, else the face as asked (Windows' own mapping then decides).
std::wstring InstalledFace(const std::string& face);

// Fonts at one DPI, made on first use and deleted with the set.
class FontSet {
  public:
    FontSet() = default;
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;
    ~FontSet() { clear(); }

    // An empty face is the system's dialog (message) font.
    HFONT get(const Font& font, UINT dpi);
    void clear();

  private:
    std::map<std::tuple<std::string, double, int, UINT>, HFONT> fonts_;
};

}  // namespace host::win32
