#include "host/fltk/drawing/fonts.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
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
    // The process's, as the toolkit's table is: a later host finds its faces here.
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
    static const bool done = [] {  // once a process: fontconfig's current configuration is its
        static const char rule[] =
            "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
            "<match target=\"pattern\"><edit name=\"antialias\" mode=\"assign\">"
            "<bool>false</bool></edit></match>"
            "<match target=\"font\"><edit name=\"antialias\" mode=\"assign\">"
            "<bool>false</bool></edit></match>"
            "<match target=\"font\"><test name=\"fonthashint\"><bool>false</bool></test>"
            "<edit name=\"autohint\" mode=\"assign\"><bool>true</bool></edit>"
            "<edit name=\"hintstyle\" mode=\"assign\"><const>hintfull</const></edit>"
            "</match></fontconfig>";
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

const std::string& FontTable::family(const std::string& face) {
    auto fam = families_.find(face);
    if (fam == families_.end())
        fam = families_.emplace(face, ResolveFamily(face, FamilyInstalled)).first;
    return fam->second;
}

Fl_Font FontTable::font(const host::Font& f) {
    Configure();
    const bool bold = f.weight >= 600;
    const auto key = std::make_pair(f.face, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const Fl_Font index = ToolkitFont(std::string(bold ? "B" : " ") + family(f.face));
    fonts_.emplace(key, index);
    return index;
}

// The toolkit names a face by its family alone, so a narrowed face is a family of its own
// that the process's configuration turns into the real one drawn through a matrix.
Fl_Font FontTable::narrowed(const host::Font& f, int thousandths) {
    if (thousandths >= 1000) return font(f);
    Configure();
    const bool bold = f.weight >= 600;
    const auto key = std::make_tuple(f.face, bold, thousandths);
    if (auto it = narrowed_.find(key); it != narrowed_.end()) return it->second;
    const std::string real = family(f.face);
    const std::string alias = real + " narrowed to " + std::to_string(thousandths);
    const std::string rule =
        "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
        "<match target=\"pattern\"><test name=\"family\"><string>" +
        alias +
        "</string></test><edit name=\"family\" mode=\"assign\" binding=\"strong\"><string>" + real +
        "</string></edit><edit name=\"matrix\" mode=\"assign\"><matrix><double>" +
        std::to_string(thousandths / 1000.0) +
        "</double><double>0</double><double>0</double><double>1</double></matrix></edit>"
        "</match></fontconfig>";
    FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(),
                                   reinterpret_cast<const FcChar8*>(rule.c_str()), FcFalse);
    const Fl_Font index = ToolkitFont(std::string(bold ? "B" : " ") + alias);
    narrowed_.emplace(key, index);
    return index;
}

int FontTable::size(const host::Font& f, const Scale& scale) {
    const double points = f.points > 0 ? f.points : kDialogFontPoints;
    const int em = scale.fontPx(points);
    if (f.face != "Courier") return em;
    const auto key = std::make_tuple(f.face, points, scale.dpi());
    if (auto it = sizes_.find(key); it != sizes_.end()) return it->second;
    const Fl_Font index = font(f);
    auto within = [&](int start, int most) {
        int px = start;
        while (px > 1) {
            fl_font(index, px);
            if (fl_height() <= most) break;
            --px;
        }
        return px;
    };
    // As large as 96 DPI's size in proportion, for the lines to keep their width, as long as
    // the lines stay within the em here too.
    const int at96 = scale.dpi() == 96.0 ? within(em, em) : size(f, Scale(96));
    const int px = within(static_cast<int>(std::floor(at96 * scale.dpi() / 96.0 + 1e-6)), em);
    sizes_.emplace(key, px);
    return px;
}

std::string BreakLines(const std::string& text, int width,
                       const std::function<int(const std::string&)>& measure) {
    std::string out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        std::string current;
        bool any = false;
        std::size_t from = 0;
        for (;;) {
            const std::size_t space = line.find(' ', from);
            const std::string word =
                line.substr(from, space == std::string::npos ? space : space - from);
            if (!any) {
                current = word;
                any = true;
            } else if (const std::string longer = current + " " + word;
                       measure(longer) > width && !current.empty()) {
                out += current + "\n";
                current = word;
            } else {
                current = longer;
            }
            if (space == std::string::npos) break;
            from = space + 1;
        }
        out += current;
        if (end == std::string::npos) return out;
        out += '\n';
        start = end + 1;
    }
}

std::string VisibleText(const std::string& caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

FittedText FontTable::fit(const host::Font& f, const Scale& scale, int width,
                          const std::string& text, bool accessKey) {
    FittedText fitted;
    fitted.font = font(f);
    fitted.size = size(f, scale);
    auto widthOf = [&](const std::string& line) {
        const std::string shown = accessKey ? VisibleText(line) : line;
        return static_cast<int>(fl_width(shown.c_str(), static_cast<int>(shown.size())));
    };
    const Scale design(96);
    fl_font(fitted.font, size(f, design));
    const int designWidth = static_cast<int>(std::lround(width * 96.0 / scale.dpi()));
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        fitted.lines += widthOf(line) <= designWidth * kMostOverrun
                            ? line
                            : BreakLines(line, designWidth, widthOf);
        if (end == std::string::npos) break;
        fitted.lines += '\n';
        start = end + 1;
    }
    auto widest = [&](Fl_Font face) {
        fl_font(face, fitted.size);
        int most = 0;
        for (std::size_t start = 0;;) {
            const std::size_t end = fitted.lines.find('\n', start);
            most = std::max(most, widthOf(fitted.lines.substr(
                                      start, end == std::string::npos ? end : end - start)));
            if (end == std::string::npos) return most;
            start = end + 1;
        }
    };
    // Narrowed by steps of half a percent from the first guess until every line fits; a face
    // at half its width is as far as it goes.
    const int first = widest(fitted.font);
    if (first > width && first > 0) {
        for (int t = std::min(995, static_cast<int>(1000.0 * width / first) / 5 * 5); t >= 500;
             t -= 5) {
            const Fl_Font face = narrowed(f, t);
            fitted.font = face;
            fitted.narrowing = t;
            if (widest(face) <= width) break;
        }
    }
    return fitted;
}

}  // namespace host::fltk
