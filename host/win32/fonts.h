#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "host/host.h"

namespace host::win32 {

// The dialog font of the forms (a font with an empty face): the one dialogs had when the
// forms were designed, whatever today's system uses for its own.
inline constexpr const char* kDialogFace = "MS Sans Serif";
inline constexpr double kDialogPoints = 8.0;

// The face Windows will really use for `face`: the face itself where it is installed, else the
// first installed look-alike, else the face as asked (Windows' own mapping then decides).
// "Courier" always gets a scalable face: its raster font comes in a few sizes and one width.
std::wstring InstalledFace(const std::string& face);

// Fonts at one DPI, made on first use and deleted with the set. Every one is drawn without
// antialiasing, as screens of the forms' time drew text.
class FontSet {
  public:
    FontSet() = default;
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;
    ~FontSet() { clear(); }

    HFONT get(const Font& font, UINT dpi);
    // `font` narrowed where needed so that every line of `text` (lines end with CR LF) fits
    // `width` pixels, for a fixed-pitch text area whose lines must not wrap.
    HFONT fitted(const Font& font, UINT dpi, int width, const std::wstring& text);
    void clear();

  private:
    HFONT make(const Font& font, UINT dpi, int charWidth);
    std::map<std::tuple<std::string, double, int, UINT, int>, HFONT> fonts_;
};

// Whether a face keeps its lines within its em, as the raster Courier did: a label then holds
// as many lines as it was designed for.
bool KeepsLinesWithinEm(const Font& font);

}  // namespace host::win32
