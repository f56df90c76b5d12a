#pragma once

#include <FL/Enumerations.H>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/fltk/dpi.h"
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

// Registers each face and weight with the toolkit once, on first use, so that fontconfig is
// not consulted before the first window has been mapped.
class FontTable {
  public:
    Fl_Font font(const host::Font& f);
    // The pixel size. A face that was a raster font with no leading (Courier) keeps its lines
    // within its em, so that a label holds as many lines as it was designed for; this one
    // measures, so it needs the display.
    int size(const host::Font& f, const Scale& scale);

  private:
    std::map<std::pair<std::string, bool>, Fl_Font> fonts_;
    std::map<std::string, std::string> families_;
    std::map<std::pair<std::string, double>, int> sizes_;
};

}  // namespace host::fltk
