#pragma once

#include <FL/Enumerations.H>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/fltk/drawing/dpi.h"
#include "host/host.h"

namespace host::fltk {

// The families tried for a face, best first: the face itself, its metric-alike stand-ins and a
// generic family that fontconfig always resolves. An empty face is the platform's dialog font.
std::vector<std::string> CandidateFamilies(const std::string& face);

// The first candidate for which `installed` holds; the last candidate when none does.
std::string ResolveFamily(const std::string& face,
                          const std::function<bool(const std::string&)>& installed);

// Whether fontconfig knows a font of exactly this family.
bool FamilyInstalled(const std::string& family);

// The point size a font takes when its size is not given: the dialog font's.
constexpr double kDialogFontPoints = 8.0;

// A text as a label shows it: its lines, each ending where it ended at 96 DPI, and the face
// and size they are drawn in.
struct FittedText {
    std::string lines;  // broken with "\n"; nothing in them wraps again
    Fl_Font font = 0;
    int size = 0;
    int narrowing = 1000;  // the face's width in thousandths of its own; 1000: as it is
    bool wraps = false;    // not measured: the toolkit wraps the lines itself
};

// The stand-in faces run wider than the faces the forms were designed with, by up to about an
// eighth: a line that overruns its label at 96 DPI by no more than that was meant to fit it,
// and is narrowed rather than broken.
constexpr double kMostOverrun = 1.125;

// Breaks each line of `text` ("\n" ends a line) at spaces so that no line is wider than
// `width`, as `measure` gives widths; a word wider than the whole width stays on a line of its
// own. Spaces at a break are dropped, as the toolkit drops them.
std::string BreakLines(const std::string& text, int width,
                       const std::function<int(const std::string&)>& measure);

// The text as it shows with the access-key marks taken out ("&&" shows as "&").
std::string VisibleText(const std::string& caption);

// Registers each face and weight with the toolkit once, on first use, so that fontconfig is
// not consulted before the first window has been mapped.
class FontTable {
  public:
    Fl_Font font(const host::Font& f);
    // The pixel size. A face that was a raster font with no leading (Courier) keeps its lines
    // within its em, so that a label holds as many lines as it was designed for; this one
    // measures, so it needs the display.
    int size(const host::Font& f, const Scale& scale);
    // `text` in a label `width` pixels wide: its lines break where they break at 96 DPI, where
    // the forms were laid out, so that every density shows the same lines (a line that overruns
    // by no more than kMostOverrun stays whole); a line that does not fit even so is drawn in
    // the face narrowed just enough. Measures, so it needs the display. Nothing of the text is
    // kept here: the control that shows it keeps it, and it goes with the control's window.
    FittedText fit(const host::Font& f, const Scale& scale, int width, const std::string& text,
                   bool accessKey = false);
    // The face narrowed to `thousandths` of its width.
    Fl_Font narrowed(const host::Font& f, int thousandths);
    // How many faces, narrowed ones included, and sizes the table has found so far.
    std::size_t found() const { return fonts_.size() + narrowed_.size() + sizes_.size(); }

  private:
    const std::string& family(const std::string& face);
    std::map<std::pair<std::string, bool>, Fl_Font> fonts_;
    std::map<std::string, std::string> families_;
    std::map<std::tuple<std::string, double, double>, int> sizes_;
    std::map<std::tuple<std::string, bool, int>, Fl_Font> narrowed_;
};

}  // namespace host::fltk
