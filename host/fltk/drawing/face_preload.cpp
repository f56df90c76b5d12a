#include "host/fltk/drawing/face_preload.h"

#include <FL/fl_draw.H>

#include <algorithm>

namespace host::fltk {

namespace {

bool ShowsText(host::ControlKind kind) {
    switch (kind) {
        case host::ControlKind::Label:
        case host::ControlKind::Frame:
        case host::ControlKind::OptionButton:
        case host::ControlKind::CommandButton:
            return true;
        default:
            return false;
    }
}

void AddOnce(std::vector<host::Font>& fonts, const host::Font& f) {
    if (std::find(fonts.begin(), fonts.end(), f) == fonts.end()) fonts.push_back(f);
}

}  // namespace

std::vector<host::Font> FontsOf(const host::FormDesign& design) {
    std::vector<host::Font> fonts;
    for (const host::ControlDesign& c : design.controls)
        if (ShowsText(c.kind)) AddOnce(fonts, c.font);
    if (!design.menu.empty()) AddOnce(fonts, host::Font{});
    return fonts;
}

host::Font BoxFont() {
    return host::Font{};
}

void OpenFaces(const std::vector<host::Font>& fonts, FontTable& table, const Scale& scale) {
    for (const host::Font& f : fonts) {
        fl_font(table.font(f), table.size(f, scale));
        // The font library makes what it keeps for a face's outlines (their hinting among it)
        // at the face's first glyph, a text measured or drawn, not as the face opens.
        fl_width("0", 1);
    }
}

}  // namespace host::fltk
