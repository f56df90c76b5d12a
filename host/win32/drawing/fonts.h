#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "host/host.h"

namespace host::win32 {

// The dialog font of the forms (a font with an empty face): the one dialogs had when the
// forms were designed, whatever today's system uses for its own.
inline constexpr const char* kDialogFace = "MS Sans Serif";
inline constexpr double kDialogPoints = 8.0;

// The look-alikes run wider than the faces the forms were designed with, by up to about an
// eighth: a line that overruns its label by no more than that was meant to fit it.
inline constexpr double kMostOverrun = 1.125;

// The em of a font in pixels: its whole pixels at 96 DPI (rounded, as Windows rounds them), in
// proportion to `dpi` and rounded down there, so that a text keeps its width to its window's
// at every density: 8 points are 11 pixels at 96 DPI and 22 at 192.
int EmPixels(double points, UINT dpi);

// What the system has of each face a font asks for, asked once a face and kept as long as the
// host that asked: a later host asks the system again.
class InstalledFaces {
  public:
    struct Cell {
        LONG height, leading;
    };
    struct Found {
        bool any = false;
        bool scalable = false;
        std::vector<Cell> cells;  // of a raster face: the sizes it holds, at the screen's density
    };
    InstalledFaces() = default;
    InstalledFaces(const InstalledFaces&) = delete;
    InstalledFaces& operator=(const InstalledFaces&) = delete;

    const Found& lookup(const std::wstring& face);

  private:
    std::map<std::wstring, Found> known_;
};

// Fonts at one DPI, made on first use and deleted with the set, chosen among the faces
// `faces` finds. Every one is drawn without antialiasing, as screens of the forms' time drew
// text.
class FontSet {
  public:
    explicit FontSet(InstalledFaces& faces) : faces_(faces) {}
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;
    ~FontSet() { clear(); }

    HFONT get(const Font& font, UINT dpi);
    // `font` narrowed where needed so that every line of `text` (lines end with CR LF) that is
    // meant to fit `width` pixels fits it: a line wider than kMostOverrun times the width is a
    // paragraph that the label wraps. A raster face, which cannot be narrowed, gives way to its
    // scalable look-alike.
    HFONT fitted(const Font& font, UINT dpi, int width, const std::wstring& text);
    void clear();

  private:
    HFONT make(const Font& font, UINT dpi, int charWidth, bool scalable = false);
    InstalledFaces& faces_;
    std::map<std::tuple<std::string, double, int, UINT, int, bool>, HFONT> fonts_;
};

// How far a line of `font` may overrun its label at `dpi` and still be meant to fit it:
// kMostOverrun, more in proportion for a stand-in of the dialog face that runs a tenth or more
// wider than the dialog face's own widths (DejaVu Sans).
double MostOverrun(const Font& font, UINT dpi, InstalledFaces& faces);

// Whether a face keeps its lines within its em, as the raster Courier did: a label then holds
// as many lines as it was designed for.
bool KeepsLinesWithinEm(const Font& font);

}  // namespace host::win32
