// The backend's arithmetic and tables, without a display.

#include <FL/Fl_PNG_Image.H>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/common/icon_tool/png_writer.h"
#include "host/fltk/boxes/event_sounds.h"
#include "host/fltk/boxes/message_box.h"
#include "host/fltk/boxes/sound_theme.h"
#include "host/fltk/drawing/dpi.h"
#include "host/fltk/drawing/fonts.h"
#include "host/fltk/drawing/pictures.h"
#include "host/fltk/drawing/text.h"
#include "host/fltk/windows/caption.h"
#include "host/fltk/x11/display.h"
#include "host/fltk/x11/frame_bounds.h"
#include "host/fltk/x11/xsettings.h"

namespace {

using host::fltk::Scale;

TEST(FltkDpi, TwipsPixelsAndPointsAtEveryDensity) {
    struct Case {
        double dpi;
        int twips, px;
        double points;
        int fontPx;
    };
    const Case cases[] = {
        {96, 6690, 446, 12, 16},   // 15 twips a pixel
        {96, 1860, 124, 8, 10},    // rounded down: 10.67 px
        {96, 7, 0, 9.75, 13},      // under half a pixel
        {96, 8, 1, 15.75, 21},     // over half
        {192, 6690, 892, 12, 32},  // twice the pixels
        {192, 1860, 248, 8, 20},   // twice 96 DPI's 10 px, not 21.33 rounded down
        {120, 240, 20, 8.25, 13},  // 11 px at 96 DPI: 13.75
        {144, 240, 24, 8, 15},
        {168, 240, 28, 9.75, 22},   // 13 px at 96 DPI: 22.75
        {95.9, 6690, 446, 12, 16},  // a 96 DPI screen measured in whole millimetres
        {0, 6690, 446, 12, 16},     // nonsense falls back to 96
        {-5, 6690, 446, 12, 16},
        {480, 6690, 2230, 12, 80},   // the densest display there is
        {2400, 6690, 2230, 12, 80},  // denser claims are capped to it
        {std::numeric_limits<double>::infinity(), 6690, 2230, 12, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        const Scale s(c.dpi);
        EXPECT_EQ(s.px(c.twips), c.px);
        EXPECT_EQ(s.fontPx(c.points), c.fontPx);
    }
    EXPECT_DOUBLE_EQ(Scale(96).twips(124), 1860);
    EXPECT_DOUBLE_EQ(Scale(192).twips(248), 1860);
    EXPECT_DOUBLE_EQ(Scale(192).pictureFactor(), 2.0);
    EXPECT_EQ(Scale(96).metric(1), 1);
    EXPECT_EQ(Scale(192).metric(11), 22);
    EXPECT_FALSE(host::fltk::DpiCapped(480.4));
    EXPECT_TRUE(host::fltk::DpiCapped(480.5));
    EXPECT_FALSE(host::fltk::DpiCapped(std::numeric_limits<double>::quiet_NaN()));
}

// The density resource as the font library would find it, from the server's string only.
// The frame's 27 pixels of height (405 twips) at 96 DPI, and every part of it twice as large
// at 192 DPI: the same layout, not a scaled picture of it.
TEST(FltkCaption, TheFrameIsTheClassicOneAndDoublesAtTwiceTheDensity) {
    const host::fltk::CaptionButtons cases[] = {
        {true, host::fltk::CloseBox::Enabled},
        {false, host::fltk::CloseBox::Disabled},
        {false, host::fltk::CloseBox::Absent},
    };
    for (const auto& buttons : cases) {
        const auto a = host::fltk::LayOutChrome(host::fltk::Scale(96), buttons, 300);
        const auto b = host::fltk::LayOutChrome(host::fltk::Scale(192), buttons, 600);
        EXPECT_EQ(a.captionTop + a.border, 27);
        EXPECT_EQ(host::fltk::Scale(96).twips(a.captionTop + a.border), 405);
        const int as[] = {a.border, a.captionTop, a.barX,   a.barY,     a.barW,
                          a.barH,   a.iconX,      a.iconY,  a.iconSize, a.closeX,
                          a.closeY, a.closeW,     a.closeH, a.titleX,   a.titleRight};
        const int bs[] = {b.border, b.captionTop, b.barX,   b.barY,     b.barW,
                          b.barH,   b.iconX,      b.iconY,  b.iconSize, b.closeX,
                          b.closeY, b.closeW,     b.closeH, b.titleX,   b.titleRight};
        for (std::size_t i = 0; i < std::size(as); ++i) EXPECT_EQ(bs[i], 2 * as[i]) << i;
        // The title stops before the close box, and an icon comes before the title.
        if (buttons.closeBox != host::fltk::CloseBox::Absent) {
            EXPECT_LT(a.titleRight, a.closeX);
        }
        if (buttons.systemMenu) {
            EXPECT_GT(a.titleX, a.iconX + a.iconSize);
        }
    }
}

TEST(FltkDisplay, DensityResourceFromTheServersStringOnly) {
    const struct {
        const char* resources;
        std::optional<std::string> dpi;
    } cases[] = {
        {"Xft.dpi:\t192\nXft.antialias:\t1\n", "192"},
        {"*dpi: 144\n", "144"},
        {"Xcursor.size: 24\n", std::nullopt},
        {"", std::nullopt},
        // A directive is dropped, never followed: an include would read a file.
        {"#include \"/etc/passwd\"\nXft.dpi: 120\n", "120"},
        {"#define Xft.dpi 300\n", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(host::fltk::ResourceIn(c.resources, "Xft", "dpi"), c.dpi) << c.resources;
}

// A window counts as off the screen only when no pixel of it is left on it.
// Xlib cuts a screen number to an int and takes what is left, so a number past the server's
// screens may come through as screen 0; read in whole, it names no screen there is.
TEST(FltkDisplay, AScreenNumberIsReadInWholeHoweverItIsSpelt) {
    const struct {
        const char* name;
        int screens;
        bool within;
    } cases[] = {
        {":0", 1, true},
        {":0.0", 1, true},
        {"localhost:12.1", 2, true},
        {":0.1", 1, false},
        {":0.4294967296", 1, false},  // 2^32, which an int cuts to 0
        {":0.18446744073709551616", 1, false},
        {":0.000000000000000000000001", 2, true},  // leading zeros are still screen 1
        {":0.000000000000000000000001", 1, false},
        {":0.-1", 1, false},
        {":0.-0", 1, true},
        {":0.+0", 1, true},
        {":0. 4294967296", 1, false},
        {"tcp/[::1]:3.0", 1, true},
        {"tcp/[::1]:3.4294967297", 2, false},
        {":0", 0, false},  // a server without screens has none to name
    };
    for (const auto& c : cases)
        EXPECT_EQ(host::fltk::NamesScreenWithin(c.name, c.screens), c.within)
            << c.name << " of " << c.screens;
}

TEST(FltkDisplay, WhollyOutsideOnlyWhenNothingIsLeftOnTheScreen) {
    const host::fltk::ScreenArea screen{0, 0, 640, 480};
    EXPECT_FALSE(host::fltk::WhollyOutside(screen, 600, 400, 300, 200));
    EXPECT_FALSE(host::fltk::WhollyOutside(screen, -299, -199, 300, 200));
    EXPECT_TRUE(host::fltk::WhollyOutside(screen, 640, 0, 300, 200));
    EXPECT_TRUE(host::fltk::WhollyOutside(screen, 0, 480, 300, 200));
    EXPECT_TRUE(host::fltk::WhollyOutside(screen, -300, 0, 300, 200));
    EXPECT_TRUE(
        host::fltk::WhollyOutside(host::fltk::ScreenArea{640, 0, 800, 600}, 0, 0, 640, 480));
}

// A window manager's frame is another client's word: whatever it says, the frame is taken
// only where the window still fits on the screen inside it, so that the window stays on the
// screen and the sums that place windows stay far from overflow.
TEST(FltkFrameBounds, AFrameCountsOnlyWhereItLeavesTheWindowRoom) {
    using host::fltk::BoundedFrame;
    using host::fltk::FrameExtents;
    constexpr long kMostInt = 2147483647L, kMostCardinal = 4294967295L;
    const FrameExtents none{0, 0, 0, 0};
    const struct {
        long left, right, top, bottom;
        FrameExtents want;
    } cases[] = {
        {4, 4, 23, 4, {4, 4, 23, 4}},  // a usual frame, kept as it is
        {0, 0, 0, 0, none},
        {kMostInt, kMostInt, kMostInt, kMostInt, none},
        {kMostInt, 0, kMostInt, 0, none},
        {0, kMostCardinal, 0, kMostCardinal, none},
        {kMostCardinal, 3, kMostCardinal, 3, none},
        {1024, 1024, 0, 0, none},                 // each side as wide as the screen
        {-1, -2147483648L, -5, 7, {0, 0, 0, 7}},  // Xlib hands cardinals over as longs
        {724, 0, 568, 0, {724, 0, 568, 0}},       // the window fills what is left exactly
        {362, 363, 0, 0, none},                   // a pixel too wide
        {0, 0, 0, 569, none},                     // a pixel too tall
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.left << " " << c.right << " " << c.top << " " << c.bottom);
        const FrameExtents f = BoundedFrame(c.left, c.right, c.top, c.bottom, 300, 200, 1024, 768);
        EXPECT_EQ(f, c.want) << f.left << " " << f.right << " " << f.top << " " << f.bottom;
    }
    EXPECT_EQ(BoundedFrame(4, 4, 4, 4, 300, 200, 0, -3), none);        // no screen known
    EXPECT_EQ(BoundedFrame(4, 4, 23, 4, 1100, 200, 1024, 768), none);  // a window past the screen
    EXPECT_EQ(BoundedFrame(FrameExtents{4, 4, 23, 4}, 300, 200, 1024, 768),
              (FrameExtents{4, 4, 23, 4}));
}

TEST(FltkText, LineBreaksBecomeTheToolkitsAndNothingElseChanges) {
    EXPECT_EQ(host::fltk::DisplayText("a\rb"), "a\nb");
    EXPECT_EQ(host::fltk::DisplayText("a\r\nb\r"), "a\nb\n");
    EXPECT_EQ(host::fltk::DisplayText("\r\r"), "\n\n");
    EXPECT_EQ(host::fltk::DisplayText("&Close @-> 50%  x"), "&Close @-> 50%  x");

    const std::pair<const char*, char> keys[] = {
        {"&Close", 'c'},  {"&Details>>", 'd'}, {"Go for it!", 0}, {"a && b", 0},
        {"a && &b", 'b'}, {"trailing&", 0},    {"&&&X", 'x'},     {"", 0},
    };
    for (const auto& [caption, key] : keys)
        EXPECT_EQ(host::fltk::AccessKeyOf(caption), key) << caption;
}

TEST(FltkPictures, ScaledByNearestNeighbourAndRgbOnlyWhenOpaque) {
    host::Picture p;
    p.width = 2;
    p.height = 1;
    p.rgba = {0x112233FF, 0x44556600};
    const auto one = host::fltk::ScalePicture(p, 1.0);
    EXPECT_EQ(one.depth, 4);
    EXPECT_EQ(one.bytes, (std::vector<unsigned char>{0x11, 0x22, 0x33, 0xFF, 0x44, 0x55, 0x66, 0}));

    p.rgba[1] = 0x445566FF;
    const auto two = host::fltk::ScalePicture(p, 2.0);
    ASSERT_EQ(two.width, 4);
    ASSERT_EQ(two.height, 2);
    EXPECT_EQ(two.depth, 3);
    const std::vector<unsigned char> row{0x11, 0x22, 0x33, 0x11, 0x22, 0x33,
                                         0x44, 0x55, 0x66, 0x44, 0x55, 0x66};
    EXPECT_EQ(std::vector<unsigned char>(two.bytes.begin(), two.bytes.begin() + 12), row);
    EXPECT_EQ(std::vector<unsigned char>(two.bytes.begin() + 12, two.bytes.end()), row);

    host::Picture shortOfPixels = p;
    shortOfPixels.height = 5;  // says more rows than it has
    EXPECT_TRUE(host::fltk::ScalePicture(shortOfPixels, 1.0).bytes.empty());
}

TEST(FltkMessageBox, StylesChooseIconSoundButtonsAnswersAndWhetherTheBoxCloses) {
    struct Case {
        int style;
        const host::Picture* icon;
        const char* sound;  // the sound theme's event
        std::vector<int> answers;
        int closeAnswer;
    };
    const Case cases[] = {
        {16, &host::fltk::StopIcon(), "dialog-error", {1}, 1},
        {18, &host::fltk::StopIcon(), "dialog-error", {3, 4, 5}, 0},
        {48, &host::fltk::ExclamationIcon(), "dialog-warning", {1}, 1},
        {64, &host::fltk::InformationIcon(), "dialog-information", {1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const auto kind = host::fltk::BoxKindFor(static_cast<core::BoxStyle>(c.style));
        EXPECT_EQ(kind.icon, c.icon);
        EXPECT_STREQ(host::fltk::EventIdOf(kind.sound), c.sound);
        std::vector<int> answers;
        for (const auto& b : kind.buttons) answers.push_back(b.answer);
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(kind.closeAnswer, c.closeAnswer);
    }
    // Each button of a box has its own access key.
    std::set<char> keys;
    for (const auto& b : host::fltk::BoxKindFor(core::BoxStyle::StopAbortRetryIgnore).buttons)
        keys.insert(host::fltk::AccessKeyOf(b.caption));
    EXPECT_EQ(keys, (std::set<char>{'a', 'r', 'i'}));
}

// The folders follow the base directory rules: the user's own first, the defaults where a
// variable is unset or empty, relative entries passed over.
TEST(FltkSoundTheme, DataFoldersFollowTheBaseDirectoryRules) {
    using V = std::vector<std::string>;
    const struct {
        const char *dataHome, *home, *dataDirs;
        V dirs;
    } cases[] = {
        {nullptr, "/home/u", nullptr, V{"/home/u/.local/share", "/usr/local/share", "/usr/share"}},
        {"", "/home/u", "", V{"/home/u/.local/share", "/usr/local/share", "/usr/share"}},
        {"/d/h", "/home/u", "/a:/b", V{"/d/h", "/a", "/b"}},
        {"rel", "/home/u", "/a::rel:/b:", V{"/home/u/.local/share", "/a", "/b"}},
        {"", "rel", "/a", V{"/a"}},
        {nullptr, nullptr, nullptr, V{"/usr/local/share", "/usr/share"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dataDirs ? c.dataDirs : "(unset)"));
        EXPECT_EQ(host::fltk::SoundDataDirs(c.dataHome, c.home, c.dataDirs), c.dirs);
    }
}

// The first folder that has the event's stereo file gives it, in the theme's first format it
// has; a folder, or a file of another event, is no sound.
TEST(FltkSoundTheme, TheFirstFolderWithTheEventsFileGivesIt) {
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/sound_theme_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path root = pattern;
    const auto put = [&](const std::string& dir, const std::string& name) {
        const fs::path stereo = root / dir / "sounds/freedesktop/stereo";
        fs::create_directories(stereo);
        std::ofstream(stereo / name) << "x";
    };
    put("user", "dialog-error.wav");
    put("user", "dialog-warning.ogg");
    fs::create_directories(root / "user/sounds/freedesktop/stereo/dialog-information.oga");
    put("system", "dialog-error.oga");
    put("system", "dialog-information.oga");
    put("system", "dialog-question.oga");
    const std::vector<std::string> dirs{(root / "none").string(), (root / "user").string(),
                                        (root / "system").string()};
    const std::string user = (root / "user/sounds/freedesktop/stereo/").string();
    const std::string system = (root / "system/sounds/freedesktop/stereo/").string();
    EXPECT_EQ(host::fltk::ThemeSoundFile("dialog-error", dirs), user + "dialog-error.wav");
    EXPECT_EQ(host::fltk::ThemeSoundFile("dialog-warning", dirs), user + "dialog-warning.ogg");
    EXPECT_EQ(host::fltk::ThemeSoundFile("dialog-information", dirs),
              system + "dialog-information.oga");
    EXPECT_EQ(host::fltk::ThemeSoundFile("dialog-warning", {dirs[2]}), "");
    EXPECT_EQ(host::fltk::ThemeSoundFile("dialog-error", {}), "");
    fs::remove_all(root);
}

namespace {

// One setting as the desktop's settings manager lays it out: type 0 an integer, 1 a string, 2 a
// colour.
struct Setting {
    int type;
    std::string name;
    std::int32_t number;
    std::string text;
};

std::string SettingsBytes(bool msbFirst, const std::vector<Setting>& settings) {
    std::string out;
    const auto number = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            const int shift = 8 * (msbFirst ? bytes - 1 - i : i);
            out.push_back(static_cast<char>(v >> shift & 0xff));
        }
    };
    const auto padded = [&](const std::string& s) {
        out += s;
        out.append((4 - s.size() % 4) % 4, '\0');
    };
    number(msbFirst ? 1 : 0, 1);
    out.append(3, '\0');
    number(7, 4);  // the manager's serial
    number(static_cast<std::uint32_t>(settings.size()), 4);
    for (const Setting& s : settings) {
        number(static_cast<std::uint32_t>(s.type), 1);
        out.push_back('\0');
        number(static_cast<std::uint32_t>(s.name.size()), 2);
        padded(s.name);
        number(3, 4);  // the setting's serial
        if (s.type == 0) number(static_cast<std::uint32_t>(s.number), 4);
        if (s.type == 1) {
            number(static_cast<std::uint32_t>(s.text.size()), 4);
            padded(s.text);
        }
        if (s.type == 2) number(0xffff, 4), number(0xffff, 4);
    }
    return out;
}

}  // namespace

// The desktop's switch is read in either byte order, past settings of every type; settings
// that do not name it, or are cut short anywhere, say nothing.
TEST(FltkXSettings, TheEventSoundSwitchIsReadWhereverItStands) {
    const Setting off{0, "Net/EnableEventSounds", 0, ""}, on{0, "Net/EnableEventSounds", 1, ""};
    const Setting theme{1, "Net/SoundThemeName", 0, "freedesktop"};
    const Setting colour{2, "Gtk/Colour", 0, ""}, other{0, "Net/EnableEventSoundsToo", 0, ""};
    const struct {
        bool msbFirst;
        std::vector<Setting> settings;
        std::optional<bool> said;
    } cases[] = {
        {false, {off}, false},
        {true, {off}, false},
        {false, {theme, colour, on}, true},
        {true, {colour, theme, off}, false},
        {false, {theme, other}, std::nullopt},
        {false, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings.size());
        EXPECT_EQ(host::fltk::EventSoundsSettingIn(SettingsBytes(c.msbFirst, c.settings)), c.said);
    }
    const std::string whole = SettingsBytes(false, {theme, colour, off});
    for (std::size_t cut = 0; cut < whole.size(); ++cut)
        EXPECT_EQ(host::fltk::EventSoundsSettingIn(whole.substr(0, cut)), std::nullopt) << cut;
}

// Lines break at spaces as the toolkit breaks them: as many words as fit, the space at a break
// dropped, a word wider than the whole width alone on its line, given breaks kept.
TEST(FltkFonts, LinesBreakAtSpacesWithinTheWidth) {
    const struct {
        const char* text;
        int width;
        const char* lines;
    } cases[] = {
        {"one two three", 7, "one two\nthree"},
        {"one two three", 13, "one two three"},
        {"one two three", 6, "one\ntwo\nthree"},
        {"unbreakable word", 4, "unbreakable\nword"},
        {"a\n\nb c", 2, "a\n\nb\nc"},
        {"two  spaces", 11, "two  spaces"},  // kept within a line
        {"ends\n", 9, "ends\n"},
        {"", 5, ""},
    };
    for (const auto& c : cases) {
        const std::string lines = host::fltk::BreakLines(
            c.text, c.width, [](const std::string& s) { return static_cast<int>(s.size()); });
        EXPECT_EQ(lines, c.lines) << c.text << " in " << c.width;
    }
    EXPECT_EQ(host::fltk::VisibleText("&Close && &"), "Close & &");
}

TEST(FltkFonts, TheFaceWhereInstalledElseItsStandIn) {
    struct Case {
        const char* face;
        std::set<std::string> installed;
        const char* chosen;
    };
    const Case cases[] = {
        {"Comic Sans MS", {"Comic Sans MS", "Comic Neue"}, "Comic Sans MS"},
        {"Comic Sans MS", {"Comic Neue"}, "Comic Neue"},
        {"Comic Sans MS", {}, "sans-serif"},
        {"Courier", {"Nimbus Mono PS", "Liberation Mono"}, "Nimbus Mono PS"},
        {"Courier", {"Courier"}, "Courier"},
        {"", {"Nimbus Sans", "DejaVu Sans"}, "Nimbus Sans"},
        {"Unheard Of", {"Nimbus Sans"}, "sans-serif"},
    };
    for (const Case& c : cases) {
        const std::string chosen = host::fltk::ResolveFamily(
            c.face, [&](const std::string& family) { return c.installed.count(family) > 0; });
        EXPECT_EQ(chosen, c.chosen) << c.face;
    }
}

// The program reads fontconfig's configuration itself. Whatever it is asked for, it picks what
// fontconfig's own reading picks and draws it the same way, except without antialiasing and,
// for a face with no hints, hinted in full.
TEST(FltkFonts, TheConfigurationReadIsFontconfigsOwnWithoutAntialiasing) {
    host::fltk::FamilyInstalled("Nimbus Sans");  // the program's reading, once per process
    FcConfig* program = FcConfigGetCurrent();
    FcConfig* own = FcInitLoadConfigAndFonts();
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own, program);
    auto chosen = [](FcConfig* config, const char* asked, const char* format) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(asked));
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        std::string out = "no match";
        if (match) {
            FcChar8* text = FcPatternFormat(match, reinterpret_cast<const FcChar8*>(format));
            out = text ? reinterpret_cast<const char*>(text) : "";
            FcStrFree(text);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
        return out;
    };
    const char* drawing =
        "%{file} %{index} %{pixelsize} %{hinting} %{embeddedbitmap} %{rgba} %{lcdfilter}";
    for (const char* asked :
         {"Comic Sans MS:bold:pixelsize=21", "Comic Neue:pixelsize=16",
          "MS Sans Serif:pixelsize=11", "Nimbus Sans:pixelsize=11", "Courier New:pixelsize=13",
          "Arial:bold:pixelsize=12", "DejaVu Sans:pixelsize=8", "sans-serif:pixelsize=16",
          "monospace", "serif:italic"}) {
        SCOPED_TRACE(asked);
        const std::string theirs = chosen(own, asked, drawing);
        EXPECT_NE(theirs, "no match");
        EXPECT_EQ(chosen(program, asked, drawing), theirs);
        EXPECT_EQ(chosen(program, asked, "%{antialias}"), "False");
        // A face with no hints of its own is hinted in full by the auto-hinter: with every
        // pixel on or off, light hinting leaves its letters unevenly spaced.
        const std::string hinting = chosen(own, asked, "%{hintstyle} %{autohint}");
        EXPECT_EQ(chosen(program, asked, "%{hintstyle} %{autohint}"),
                  chosen(own, asked, "%{fonthashint}") == "False" ? "3 True" : hinting);
    }
    FcConfigDestroy(own);
}

}  // namespace

namespace {

TEST(FltkPng, TheIconFileHoldsThePicturesPixels) {
    host::Picture p;
    p.width = 3;
    p.height = 2;
    p.rgba = {0xFF0000FF, 0x00FF0080, 0x00000000, 0x123456FF, 0xFFFFFFFF, 0x0000FFFF};
    const std::string png = host::EncodePng(p);
    Fl_PNG_Image decoded("test.png", reinterpret_cast<const unsigned char*>(png.data()),
                         static_cast<int>(png.size()));
    ASSERT_EQ(decoded.fail(), 0);
    ASSERT_EQ(decoded.w(), 3);
    ASSERT_EQ(decoded.h(), 2);
    ASSERT_EQ(decoded.d(), 4);
    const auto* bytes = reinterpret_cast<const unsigned char*>(decoded.data()[0]);
    for (std::size_t i = 0; i < p.rgba.size(); ++i)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(bytes[i * 4 + c], (p.rgba[i] >> (24 - 8 * c)) & 0xFF) << i << "," << c;
}

}  // namespace
