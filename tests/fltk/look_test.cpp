// The texts of the three windows read back from the screen at the density the server runs at:
// every label shows the lines it shows at 96 DPI, each whole on a row of its own, none cut
// off, whatever faces the system has.

#include <gtest/gtest.h>
// After the test framework: the toolkit's drawing header brings X11's Bool macro, which would
// swallow the framework's testing::Bool.
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/fltk/drawing/fonts.h"
#include "host/fltk/drawing/text.h"
#include "host/fltk/host.h"
#include "tests/fltk/driver.h"
#include "tests/fltk/native.h"
#include "tests/fltk/program_fixture.h"
#include "tests/support/ink_reader.h"

namespace {

using fltk_testing::Driver;
using fltk_testing::HostScale;
using fltk_testing::NativeControl;
using fltk_testing::NativeWindow;
using fltk_testing::RunWithDriver;
using host::Colour;
using Picture = testing_support::Picture<host::Colour>;
using testing_support::InkRows;
using testing_support::InkSpan;

// The tests' own name for the program's fixture.
class FltkLook : public fltk_testing::ProgramOnFltk {};

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// What a control shows: its area inside the border, and what the test expects there.
struct Expected {
    std::vector<std::string> lines;  // as the label breaks them at 96 DPI
    Fl_Font font = 0;                // as drawn here
    int size = 0;
    int pitch = 0;
    int textLeft = 0, textWidth = 0;  // of the text area, from the left of the inner area
};

// The lines of `text` at 96 DPI in the control's face at 96 DPI's size: a line that overruns
// the text area by no more than a stand-in face may stays whole; a longer one breaks where
// the backend breaks it, and the toolkit's own wrapping makes as many lines of it.
std::vector<std::string> LinesAt96(const host::fltk::Control& c, int width,
                                   const std::string& text) {
    const host::fltk::Look& l = c.look();
    const host::fltk::Scale design(96);
    fl_font(l.font(), l.fonts->size(l.face, design));
    const int designWidth = static_cast<int>(std::lround(width * 96.0 / l.scale->dpi()));
    std::vector<std::string> out;
    for (const std::string& line : Split(text)) {
        if (fl_width(line.c_str()) <= designWidth * host::fltk::kMostOverrun) {
            out.push_back(line);
            continue;
        }
        const auto measure = [](const std::string& s) {
            return static_cast<int>(fl_width(s.c_str()));
        };
        const std::vector<std::string> broken =
            Split(host::fltk::BreakLines(line, designWidth, measure));
        // Every word once, in order; greedy, as the toolkit wraps: each line within the width
        // unless it is one word, and none with room left for the first word of the line after.
        std::string joined;
        for (const std::string& part : broken) joined += part + " ";
        EXPECT_EQ(Words(joined), Words(line));
        for (std::size_t i = 0; i < broken.size(); ++i) {
            if (broken[i].find(' ') != std::string::npos) {
                EXPECT_LE(measure(broken[i]), designWidth) << '"' << broken[i] << "\" overruns";
            }
            if (i + 1 == broken.size()) continue;
            const std::string next = broken[i + 1].substr(0, broken[i + 1].find(' '));
            EXPECT_GT(measure(broken[i] + " " + next), designWidth)
                << '"' << broken[i] << "\" has room for \"" << next << '"';
        }
        int w = designWidth, h = 0;
        fl_measure(line.c_str(), w, h, 0);
        EXPECT_EQ(h / fl_height(), static_cast<int>(broken.size())) << line;
        out.insert(out.end(), broken.begin(), broken.end());
    }
    return out;
}

struct Shown {
    const char* form;
    const char* control;
    host::Align align;
};

// Reads one control's lines back: as many bands of ink as non-empty lines, a pitch apart
// (an empty line leaves a pitch free), each as wide as its line measures and inside the area.
void ExpectLinesShown(Driver& d, Fl_Widget* widget, const Shown& what, Colour ink) {
    SCOPED_TRACE(std::string(what.form) + "." + what.control);
    auto* control = dynamic_cast<host::fltk::Control*>(widget);
    ASSERT_NE(control, nullptr);
    Expected e;
    std::string text;
    int border = 0;
    d.ui([&] {
        const host::fltk::Look& l = control->look();
        border = host::fltk::BorderLines(l.border) * l.bevel;
        const int pad = host::fltk::TextPadding(l);
        text = host::fltk::DisplayText(l.caption);
        if (control->kind() == host::ControlKind::OptionButton) {
            e.textLeft = 16 * l.bevel;
            e.textWidth = widget->w() - e.textLeft;
            text = host::fltk::VisibleText(text);
        } else {
            e.textLeft = pad;
            e.textWidth = widget->w() - 2 * (border + pad);
        }
        e.lines = LinesAt96(*control, e.textWidth, text);
        const host::fltk::FittedText fitted = l.fit(e.textWidth, text);
        e.font = fitted.font;
        e.size = fitted.size;
        fl_font(e.font, e.size);
        e.pitch = fl_height();
    });
    fltk_testing::Rect r = d.screenRect(widget);
    r = {r.x + border, r.y + border, r.w - 2 * border, r.h - 2 * border};
    if (control->kind() == host::ControlKind::OptionButton) {  // the caption, not the circle
        r.x += e.textLeft;
        r.w -= e.textLeft;
        e.textLeft = 0;
    }
    const Picture px{r.w, r.h, d.pixels(r)};
    const auto bands = InkRows(px, ink);

    std::vector<std::size_t> shown;  // the indexes of the lines that leave ink
    for (std::size_t i = 0; i < e.lines.size(); ++i)
        if (e.lines[i].find_first_not_of(' ') != std::string::npos) shown.push_back(i);
    std::string expected;
    for (const std::string& line : e.lines) expected += "\n  " + line;
    ASSERT_EQ(bands.size(), shown.size()) << "the lines:" << expected;
    const bool oneLine = e.lines.size() == 1;
    for (std::size_t b = 0; b < bands.size(); ++b) {
        const std::string& line = e.lines[shown[b]];
        SCOPED_TRACE(line);
        if (!oneLine) {
            // Each band starts within its line's row: where its ink starts depends on its
            // letters, and a capital of a face held to its em may reach a little above.
            const int row = static_cast<int>(shown[b]) * e.pitch;
            EXPECT_GE(bands[b].first, row - e.pitch / 6);
            EXPECT_LT(bands[b].first, row + e.pitch);
        }
        EXPECT_LT(bands[b].second, r.h - 1) << "cut off at the bottom";
        const auto [left, right] = InkSpan(px, ink, bands[b].first, bands[b].second);
        const int width = d.ui([&] {  // a leading space leaves no ink
            fl_font(e.font, e.size);
            return static_cast<int>(fl_width(line.c_str() + line.find_first_not_of(' ')));
        });
        // Whole: its ink spans as much as the line measures, less a letter's side bearings,
        // and stays inside the text area.
        EXPECT_GE(right - left + 1, width - e.size / 2) << "drawn whole";
        EXPECT_LE(right - left + 1, width + 1);
        EXPECT_GE(left, e.textLeft - 1) << "clear of the border";
        EXPECT_LE(right, e.textLeft + e.textWidth);
        if (what.align == host::Align::Center) {
            EXPECT_NEAR((left + right) / 2.0, e.textLeft + e.textWidth / 2.0, e.size / 2.0 + 1)
                << "centred";
        }
    }
}

TEST_F(FltkLook, EveryLabelShowsTheLinesItShowsAt96Dpi) {
    start();
    RunWithDriver([&](Driver& d) {
        const host::WindowId controlWindow = control();
        ASSERT_TRUE(d.waitFor([&] { return NativeWindow(host_, controlWindow)->shown(); }));
        ASSERT_TRUE(d.waitDrawn(d.ui([&] { return native(controlWindow); })));
        const Colour black{0, 0, 0}, yellow{255, 255, 0};
        for (const Shown& c : {Shown{"frmWUGGLE", "panTITLE", host::Align::Center},
                               Shown{"frmWUGGLE", "lblWARNING", host::Align::Center},
                               Shown{"frmWUGGLE", "optSMALL", host::Align::Left},
                               Shown{"frmWUGGLE", "optMEDIUM", host::Align::Left},
                               Shown{"frmWUGGLE", "optLARGE", host::Align::Left},
                               Shown{"frmWUGGLE", "optSEC1", host::Align::Left},
                               Shown{"frmWUGGLE", "optSEC3", host::Align::Left}})
            ExpectLinesShown(
                d, d.ui([&] { return NativeControl(host_, controlWindow, c.control); }), c, black);

        const host::WindowId aboutWindow = about();
        d.ui([&] { host_.show(aboutWindow); });
        ASSERT_TRUE(d.waitFor([&] { return host_.isVisible(aboutWindow); }));
        ASSERT_TRUE(d.waitDrawn(d.ui([&] { return native(aboutWindow); })));
        for (const Shown& c : {Shown{"frmABOUT", "panTITLE", host::Align::Center},
                               Shown{"frmABOUT", "panMESSAGE", host::Align::Center}})
            ExpectLinesShown(d, d.ui([&] { return NativeControl(host_, aboutWindow, c.control); }),
                             c, yellow);
        d.ui([&] { host_.hide(aboutWindow); });

        const host::WindowId crashDialog = crash();
        d.ui([&] { host_.show(crashDialog); });
        ASSERT_TRUE(d.waitFor([&] { return host_.isVisible(crashDialog); }));
        Fl_Widget* details = d.ui([&] { return NativeControl(host_, crashDialog, "cmdDETAILS"); });
        ASSERT_TRUE(d.waitOnTop(details));
        d.clickWidget(details);
        ASSERT_TRUE(
            d.waitFor([&] { return NativeControl(host_, crashDialog, "lblDETAILS")->visible(); }));
        ASSERT_TRUE(d.waitDrawn(d.ui([&] { return native(crashDialog); })));
        for (const Shown& c : {Shown{"frmBADERROR", "lblBADERROR", host::Align::Left},
                               Shown{"frmBADERROR", "lblDETAILS", host::Align::Left}})
            ExpectLinesShown(d, d.ui([&] { return NativeControl(host_, crashDialog, c.control); }),
                             c, black);
    });
}

// An element's edge as Windows 98 lit it, outward in: the two lines of its left side (and top)
// and the two of its right side (and bottom).
struct EdgeColours {
    const char* kind;
    Colour outerLit, innerLit, outerShade, innerShade;
};
constexpr Colour kWhite{255, 255, 255}, kLight{223, 223, 223}, kGrey{128, 128, 128},
    kBlack{0, 0, 0};
const EdgeColours kWindowFrame{"window frame", kLight, kWhite, kBlack, kGrey};
const EdgeColours kButton{"button", kWhite, kLight, kBlack, kGrey};
const EdgeColours kFocusedButton{"button with the focus", kBlack, kWhite, kBlack, kBlack};
const EdgeColours kSunkenField{"sunken field", kGrey, kBlack, kWhite, kLight};
const EdgeColours kGroupFrame{"group frame", kGrey, kWhite, kWhite, kGrey};

// One element on the screen: `r` its outer rectangle, `t` the width of each line; `top` where its
// top edge is the rectangle's (a group frame's runs through its caption).
struct EdgeProbe {
    std::string where;
    fltk_testing::Rect r;
    int t;
    const EdgeColours& want;
    bool top = true;
};

void ExpectEdge(Driver& d, const EdgeProbe& p) {
    SCOPED_TRACE(p.where + ": " + p.want.kind);
    const fltk_testing::Rect& r = p.r;
    const int midY = r.y + r.h / 2, midX = r.x + r.w / 2;
    const int right = r.x + r.w - 1, bottom = r.y + r.h - 1;
    struct Read {
        const char* line;
        int x, y;
        Colour want;
    };
    std::vector<Read> reads = {
        {"left, outer", r.x, midY, p.want.outerLit},
        {"left, inner", r.x + p.t, midY, p.want.innerLit},
        {"right, outer", right, midY, p.want.outerShade},
        {"right, inner", right - p.t, midY, p.want.innerShade},
        {"bottom, outer", midX, bottom, p.want.outerShade},
        {"bottom, inner", midX, bottom - p.t, p.want.innerShade},
    };
    if (p.top) {
        reads.push_back({"top, outer", midX, r.y, p.want.outerLit});
        reads.push_back({"top, inner", midX, r.y + p.t, p.want.innerLit});
    }
    for (const Read& read : reads) {
        const Colour got = d.pixel(read.x, read.y);
        EXPECT_EQ(got, read.want) << read.line << " at " << read.x << "," << read.y << ": "
                                  << int(got.r) << "," << int(got.g) << "," << int(got.b);
    }
}

// The runs of the title's colour across the middle row of a caption's title, narrowest first:
// the widths of its stems there.
std::vector<int> StemWidths(Driver& d, host::fltk::CaptionedWindow* window, Colour title) {
    const fltk_testing::Rect g = d.geometry(window);
    const host::fltk::ChromeLayout c = d.ui([&] { return window->chrome(); });
    const fltk_testing::Rect bar{g.x + c.titleX, g.y + c.barY, c.titleRight - c.titleX, c.barH};
    return testing_support::StemWidths(Picture{bar.w, bar.h, d.pixels(bar)}, title);
}

// Every edge the program draws, read back in order, outward in, for each kind of element: the
// frames of the control window, a box and the crash dialog, buttons, sunken fields (picture
// boxes and bordered labels) and group frames. And every caption's title is bold: no stem
// thinner than two pixels, and most as wide as a bold face's at the density.
TEST_F(FltkLook, EveryEdgeIsLitInTheClassicOrderOfItsKindAndCaptionsAreBold) {
    matchingTick(1);   // a box
    matchingTick(51);  // then the crash dialog
    start();
    RunWithDriver([&](Driver& d) {
        const int line = HostScale(host_).metric(1);
        // The classic bold caption's stems are two pixels at 96 DPI, where its em is 11; a bold
        // face's are an eighth of its em or more.
        const int em = HostScale(host_).metric(11);
        const int boldStem = std::max(2, (em + 7) / 8);
        const auto probe = [&](host::WindowId w, const char* name, const EdgeColours& want,
                               bool top = true) {
            Fl_Widget* widget = d.ui([&] { return NativeControl(host_, w, name); });
            const int t =
                d.ui([&] { return dynamic_cast<host::fltk::Control*>(widget)->look().bevel; });
            ExpectEdge(d, EdgeProbe{name, d.screenRect(widget), t, want, top});
        };
        const auto frame = [&](Fl_Window* window, const char* where) {
            ExpectEdge(d, EdgeProbe{where, d.geometry(window), line, kWindowFrame});
            auto* captioned = dynamic_cast<host::fltk::CaptionedWindow*>(window);
            ASSERT_NE(captioned, nullptr);
            const bool active = d.ui([&] { return captioned->active(); });
            const Colour title = active ? kWhite : Colour{192, 192, 192};
            const std::vector<int> stems = StemWidths(d, captioned, title);
            ASSERT_FALSE(stems.empty()) << where << "'s title";
            EXPECT_GE(stems.front(), 2) << where << "'s title: its thinnest stem";
            EXPECT_GE(stems[stems.size() / 2], boldStem) << where << "'s title: its usual stem";
        };

        Fl_Window* controlWindow = d.ui([&] { return native(control()); });
        ASSERT_TRUE(d.waitFor([&] { return controlWindow->shown(); }));
        ASSERT_TRUE(d.waitDrawn(controlWindow));
        frame(controlWindow, "control window");
        probe(control(), "cmdQUIT", kButton);
        probe(control(), "cmdGO", kFocusedButton);
        probe(control(), "Picture1", kSunkenField);
        probe(control(), "panTITLE", kSunkenField);
        probe(control(), "lblWARNING", kSunkenField);
        probe(control(), "fraNUMBER", kGroupFrame, false);

        for (const char* name : {"optSMALL", "optSEC3", "cmdGO"})
            d.clickWidget(d.ui([&] { return widget(control(), name); }));
        ASSERT_TRUE(d.waitFor([&] { return !d.windowsTitled("Fatal Error").empty(); }));
        Fl_Window* box = d.windowsTitled("Fatal Error").front();
        ASSERT_TRUE(d.waitDrawn(box));
        frame(box, "box");
        const auto texts = d.ui([&] { return fltk_testing::ReadBox(box); });
        ASSERT_FALSE(texts.buttonWidgets.empty());
        Fl_Widget* ok = texts.buttonWidgets.front();
        const int okLine =
            d.ui([&] { return dynamic_cast<host::fltk::Control*>(ok)->look().bevel; });
        ExpectEdge(d, EdgeProbe{"the box's button", d.screenRect(ok), okLine, kFocusedButton});
        d.clickWidget(ok);

        Fl_Window* dialog = d.ui([&] { return native(crash()); });
        ASSERT_TRUE(d.waitFor([&] { return host_.isVisible(crash()); }));
        ASSERT_TRUE(d.waitDrawn(dialog));
        frame(dialog, "crash dialog");
        probe(crash(), "cmdDETAILS", kButton);
        d.clickWidget(d.ui([&] { return widget(crash(), "cmdDETAILS"); }));
        ASSERT_TRUE(
            d.waitFor([&] { return NativeControl(host_, crash(), "lblDETAILS")->visible(); }));
        ASSERT_TRUE(d.waitDrawn(dialog));
        probe(crash(), "lblDETAILS", kSunkenField);
    });
}

}  // namespace
