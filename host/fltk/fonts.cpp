#include "host/fltk/fonts.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <fontconfig/fontconfig.h>

#include <deque>

namespace host::fltk {

std::vector<std::string> CandidateFamilies(const std::string& face) {
    if (face.empty())
        return {"MS Sans Serif",   "Microsoft Sans Serif", "Nimbus Sans",
                "Liberation Sans", "DejaVu Sans",          "sans-serif"};
    if (face == "Comic Sans MS") return {face, "Comic Neue", "sans-serif"};
    if (face == "Courier" || face == "Courier New")
        return {face, "Courier New", "Nimbus Mono PS", "Liberation Mono", "monospace"};
    return {face, "sans-serif"};
}

std::string ResolveFamily(const std::string& face,
                          const std::function<bool(const std::string&)>& installed) {
    const std::vector<std::string> candidates = CandidateFamilies(face);
    for (const std::string& family : candidates)
        if (installed(family)) return family;
    return candidates.back();
}

namespace {

// The toolkit's font table is the process's and keeps pointers to the names it is given, so
// the names and their numbers live as long as the process, whichever host registered them.
// The toolkit's Xft names lead with a style letter: ' ' regular, 'B' bold.
Fl_Font ToolkitFont(const std::string& name) {
    static std::deque<std::string> names;
    static std::map<std::string, Fl_Font> numbers;
    if (auto it = numbers.find(name); it != numbers.end()) return it->second;
    names.push_back(name);
    const Fl_Font index = FL_FREE_FONT + static_cast<Fl_Font>(numbers.size());
    Fl::set_font(index, names.back().c_str());
    numbers.emplace(name, index);
    return index;
}

// fontconfig's own first reading also parses every template it ships beside the files in
// use, a third of the work, only to describe them to configuration tools. Read here is what
// that reading puts into effect: the configuration file with all it includes, and the fonts
// of its directories. Should any of it fail, fontconfig's own reading takes over, with its
// fallbacks.
void ReadConfiguration() {
    FcConfig* config = FcConfigCreate();
    if (!config) return;
    bool read = FcConfigParseAndLoad(config, nullptr, FcTrue);
    if (read) {
        // Without a cache directory fontconfig adds its default ones, and says so.
        FcStrList* caches = FcConfigGetCacheDirs(config);
        read = caches && FcStrListNext(caches);
        if (caches) FcStrListDone(caches);
    }
    if (read && FcConfigBuildFonts(config)) FcConfigSetCurrent(config);  // holds it
    FcConfigDestroy(config);
}

// Text on the forms is drawn as screens of their time drew it: without antialiasing, every
// pixel on or off, so that a dot never blurs into the letter beside it. The toolkit asks
// fontconfig for every face it opens, so one rule in the process's configuration covers them.
// Every use of fontconfig here comes after this, and the toolkit's only through the faces.
void Configure() {
    static const bool done = [] {
        static const char rule[] =
            "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
            "<match target=\"pattern\"><edit name=\"antialias\" mode=\"assign\">"
            "<bool>false</bool></edit></match>"
            "<match target=\"font\"><edit name=\"antialias\" mode=\"assign\">"
            "<bool>false</bool></edit></match></fontconfig>";
        ReadConfiguration();
        return FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(),
                                              reinterpret_cast<const FcChar8*>(rule), FcFalse);
    }();
    (void)done;
}

}  // namespace

bool FamilyInstalled(const std::string& family) {
    Configure();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, static_cast<char*>(nullptr));
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    const bool found = set && set->nfont > 0;
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

Fl_Font FontTable::font(const host::Font& f) {
    Configure();
    const bool bold = f.weight >= 600;
    const auto key = std::make_pair(f.face, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;

    auto fam = families_.find(f.face);
    if (fam == families_.end())
        fam = families_.emplace(f.face, ResolveFamily(f.face, FamilyInstalled)).first;
    const Fl_Font index = ToolkitFont(std::string(bold ? "B" : " ") + fam->second);
    fonts_.emplace(key, index);
    return index;
}

int FontTable::size(const host::Font& f, const Scale& scale) {
    const double points = f.points > 0 ? f.points : kDialogFontPoints;
    const int em = scale.fontPx(points);
    if (f.face != "Courier") return em;
    const auto key = std::make_pair(f.face, points);
    if (auto it = sizes_.find(key); it != sizes_.end()) return it->second;
    int px = em;
    const Fl_Font index = font(f);
    while (px > 1) {
        fl_font(index, px);
        if (fl_height() <= em) break;
        --px;
    }
    sizes_.emplace(key, px);
    return px;
}

}  // namespace host::fltk
