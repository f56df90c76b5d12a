/*
 * Paints the classic look's edges, focus dots, option circles and text with the toolkit's drawing
 * calls, in colours converted from the shared classic metrics. The caller passes sizes and line
 * thickness in pixels. The drawing functions leave the current colour changed, so code that paints
 * after them must set its own.
 */
#include "host/fltk/drawing/classic_look.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include "host/common/classic_metrics.h"

namespace host::fltk::look {

namespace {

Fl_Color Of(const classic::Rgb& c) {
    return fl_rgb_color(c.r, c.g, c.b);
}

}  // namespace

Fl_Color Face() {
    return Of(classic::kFace);
}
Fl_Color Highlight() {
    return Of(classic::kHighlight);
}
Fl_Color Light() {
    return Of(classic::kLight);
}
Fl_Color Shadow() {
    return Of(classic::kShadow);
}
Fl_Color DarkShadow() {
    return Of(classic::kDarkShadow);
}
Fl_Color Text() {
    return Of(classic::kText);
}

namespace {

// One ring: top and left edges in `lit`, bottom and right in `shade`.
void Ring(int x, int y, int w, int h, int t, Fl_Color lit, Fl_Color shade) {
    fl_color(lit);
    fl_rectf(x, y, w, t);
    fl_rectf(x, y, t, h);
    // Painted second, so the top right and bottom left corners take the shade.
    fl_color(shade);
    fl_rectf(x, y + h - t, w, t);
    fl_rectf(x + w - t, y, t, h);
}

}  // namespace

void Edge(const classic::Edge& kind, int x, int y, int w, int h, int t) {
    Ring(x, y, w, h, t, Of(kind.outer.topLeft), Of(kind.outer.bottomRight));
    // The inner ring starts where the outer ends, so an edge takes 2 * t from each side: with w =
    // 75 and t = 1, 71 pixels stay free inside.
    Ring(x + t, y + t, w - 2 * t, h - 2 * t, t, Of(kind.inner.topLeft), Of(kind.inner.bottomRight));
}

void SingleLine(int x, int y, int w, int h, int t, Fl_Color c) {
    Ring(x, y, w, h, t, c, c);
}

// Dot by dot, as the system drew it: a toolkit's dotted line stays one pixel wide and its
// dashes do not scale.
void FocusRect(int x, int y, int w, int h, int dot) {
    fl_color(DarkShadow());
    const int right = x + w - dot, bottom = y + h - dot;
    // Stepping by two dots leaves gaps as wide as the dots. `right` and `bottom` are the last
    // places where a whole dot still fits.
    for (int i = x; i <= right; i += 2 * dot) {
        fl_rectf(i, y, dot, dot);
        fl_rectf(i, bottom, dot, dot);
    }
    for (int j = y; j <= bottom; j += 2 * dot) {
        fl_rectf(x, j, dot, dot);
        fl_rectf(right, j, dot, dot);
    }
}

void OptionCircle(int x, int y, int d, bool selected, bool enabled) {
    fl_color(enabled ? Highlight() : Face());
    fl_pie(x, y, d, d, 0, 360);
    fl_color(Shadow());
    // Angles run counterclockwise from three o'clock: 45 to 225 is the upper left half, 225 to 405
    // the lower right.
    fl_arc(x, y, d, d, 45, 225);
    fl_color(DarkShadow());
    fl_arc(x + 1, y + 1, d - 2, d - 2, 45, 225);
    fl_color(Highlight());
    fl_arc(x, y, d, d, 225, 405);
    fl_color(Light());
    fl_arc(x + 1, y + 1, d - 2, d - 2, 225, 405);
    if (selected) {
        // For d = 12 the dot is 5 wide and starts 3 pixels in.
        const int dot = d / 3 + 1;
        fl_color(enabled ? DarkShadow() : Shadow());
        fl_pie(x + (d - dot) / 2, y + (d - dot) / 2, dot, dot, 0, 360);
    }
}

void DrawText(const std::string& text, int x, int y, int w, int h, Fl_Align align, Fl_Font font,
              int size, Fl_Color colour, bool accessKey, bool enabled) {
    // The toolkit keeps this setting in a global, so it is put back at the end for other labels.
    const char saved = fl_draw_shortcut;
    fl_draw_shortcut = accessKey ? 1 : 0;
    fl_font(font, size);
    // Disabled text looks engraved: a light copy one pixel down and right, then the shadow colour
    // over it.
    if (!enabled) {
        fl_color(Highlight());
        fl_draw(text.c_str(), x + 1, y + 1, w, h, align, nullptr, 0);
        colour = Shadow();
    }
    fl_color(colour);
    fl_draw(text.c_str(), x, y, w, h, align, nullptr, 0);
    fl_draw_shortcut = saved;
}

}  // namespace host::fltk::look
