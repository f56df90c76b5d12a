// The backend on its own, with forms made for the test: geometry through the display's
// density, the surface and its pictures, timers, keys and focus, and the message boxes.

#include <FL/Fl.H>
#include <gtest/gtest.h>

#include "host/fltk/fltk_host.h"

// After the test framework: the toolkit's drawing header brings X11's Bool macro, which would
// swallow the framework's testing::Bool.
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/Xlib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/fltk/drawing/fonts.h"
#include "host/fltk/windows/widgets.h"
#include "host/fltk/x11/turn_memo.h"
#include "session.h"
#include "support/host_contract.h"
#include "support/scripted_random.h"
#include "tests/fltk/driver.h"
#include "tests/fltk/native.h"
#include "ui/layout_rows.h"

namespace {

using fltk_testing::Driver;
using fltk_testing::HostScale;
using fltk_testing::Later;
using fltk_testing::NativeControl;
using fltk_testing::NativeWindow;
using fltk_testing::ReadBox;
using fltk_testing::RecordingEvents;
using fltk_testing::RunWithDriver;
using host::Align;
using host::Border;
using host::Colour;
using namespace ui::layout;

constexpr Colour kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kFace{192, 192, 192},
    kBlack{0, 0, 0};

// 16 x 16: green with one red pixel at (3, 2) and a transparent column 0.
const host::Picture& Marked() {
    static const host::Picture p = [] {
        host::Picture pic;
        pic.width = pic.height = 16;
        pic.rgba.assign(256, 0x00FF00FF);
        for (int y = 0; y < 16; ++y) pic.rgba[y * 16] = 0;
        pic.rgba[2 * 16 + 3] = 0xFF0000FF;
        return pic;
    }();
    return p;
}

// A form with one of each kind of control, in twips.
host::FormDesign TestForm() {
    host::FormDesign f;
    f.name = "frmTEST";
    f.caption = "Test & @form";
    f.clientWidth = 4500;
    f.clientHeight = 3000;
    f.back = kBlue;
    f.menu = {{"mnuONE", "&One"}, {"mnuTWO", "&Two"}};
    const host::Font system;  // the platform's dialog font
    // clang-format off
    f.controls = {
        //         name      container left   top width height tab       caption
        Frame(     "fraBOX", "",        150,  150, 2100, 1800, 5,        "Box", system),
        Option(    "optA",   "fraBOX",  120,  300, 1800,  330, 2,        "A", system),
        Option(    "optB",   "fraBOX",  120,  750, 1800,  330, 3,        "B", system),
        Option(    "optC",   "",        150, 2100, 1800,  330, 4,        "C", system),
        PictureBox("picBOX", "",       2700,  150,  600,  600, 6,        nullptr),
        PictureBox("picIN",  "picBOX",    0,    0,  450,  450, 7,        &Marked()),
        Label(     "lblTEXT", "",      2700, 1050, 1500,  600, kNoFocus, "a&b @c", system,
                   Border::FixedSingle, Align::Left),
        Button(    "cmdA",             2700, 2250,  900,  450, 1,        "&Apply", system, true),
        Button(    "cmdB",             3600, 2250,  900,  450, 0,        "B&W", system),
        Timer(     "tmrTEST"),
    };
    // clang-format on
    f.controls[6].back = kGreen;
    return f;
}

struct Session {
    testing_support::ScriptedRandom random;
    host::fltk::FltkHost host{random};
    RecordingEvents events;
    host::FormDesign design = TestForm();
    host::WindowId id = host.createWindow(design, events);
    const host::fltk::Scale& scale = HostScale(host);
    int px(double twips) const { return scale.px(twips); }
    Fl_Widget* control(const char* name) { return NativeControl(host, id, name); }
    host::ControlId operator[](const char* name) const {
        return {id, host::RowNamed(design, name)};
    }
    // From the window's top edge to the client area: the caption bar, the border and any
    // menu bar.
    int menuHeight() { return NativeWindow(host, id)->surfaceTop; }
    int clientLeft() { return NativeWindow(host, id)->clientLeft(); }
    int chromeWidth() { return NativeWindow(host, id)->chromeWidth(); }
    int chromeBottom() {
        auto* w = NativeWindow(host, id);
        return w->chromeHeight() - w->clientTopEdge();
    }
    void showAtOrigin() {
        host.setLeft(id, 0);
        host.setTop(id, 0);
        host.show(id);
    }
};

// Once the window has painted and held still: the screen's colour under pixel (px, py) of a
// picture drawn with its corner at (x, y) twips of the client area.
std::function<host::Colour(int, int, int, int)> PictureReader(Session& s, Driver& d) {
    EXPECT_TRUE(d.waitDrawn(d.ui([&] { return NativeWindow(s.host, s.id); })));
    const auto g = d.geometry(NativeWindow(s.host, s.id));
    const int top = g.y + d.ui([&] { return s.menuHeight(); });
    const int left = g.x + d.ui([&] { return s.clientLeft(); });
    const double f = s.scale.pictureFactor();
    return [&s, &d, left, top, f](int x, int y, int px, int py) {
        return d.pixel(left + s.px(x) + static_cast<int>(px * f),
                       top + s.px(y) + static_cast<int>(py * f));
    };
}

TEST(FltkBackend, GeometryFollowsTheDisplayDensityAndOuterEdges) {
    Session s;
    s.host.setLeft(s.id, 1500);
    s.host.setTop(s.id, 750);
    s.host.show(s.id);
    RunWithDriver([&](Driver& d) {
        ASSERT_TRUE(d.waitFor([&] { return NativeWindow(s.host, s.id)->shown(); }));
        ASSERT_TRUE(d.waitDrawn(d.ui([&] { return NativeWindow(s.host, s.id); })));
        const auto g = d.geometry(NativeWindow(s.host, s.id));
        const int menu = d.ui([&] { return s.menuHeight(); });
        const int left = d.ui([&] { return s.clientLeft(); });
        const int bottom = d.ui([&] { return s.chromeBottom(); });
        const int chromeW = d.ui([&] { return s.chromeWidth(); });
        // No window manager: the outer edges are the window's own frame, around the client.
        EXPECT_EQ(g.x, s.px(1500));
        EXPECT_EQ(g.y, s.px(750));
        EXPECT_EQ(g.w, chromeW + s.px(4500));
        EXPECT_EQ(g.h, menu + s.px(3000) + bottom);
        d.ui([&] {
            EXPECT_DOUBLE_EQ(s.host.width(s.id), s.scale.twips(chromeW + s.px(4500)));
            EXPECT_DOUBLE_EQ(s.host.height(s.id), s.scale.twips(menu + s.px(3000) + bottom));
            EXPECT_DOUBLE_EQ(s.host.left(s.id), 1500);
            EXPECT_DOUBLE_EQ(s.host.controlWidth(s["lblTEXT"]), 1500);
            EXPECT_DOUBLE_EQ(s.host.controlHeight(s["lblTEXT"]), 600);
        });

        // Children sit in their container's client area: a frame's from its corner, a
        // picture box's inside its sunken border.
        const int bevel = s.scale.metric(1);
        const auto opt = d.screenRect(d.ui([&] { return s.control("optA"); }));
        EXPECT_EQ(opt.x, g.x + left + s.px(150) + s.px(120));
        EXPECT_EQ(opt.y, g.y + menu + s.px(150) + s.px(300));
        const auto in = d.screenRect(d.ui([&] { return s.control("picIN"); }));
        EXPECT_EQ(in.x, g.x + left + s.px(2700) + 2 * bevel);
        EXPECT_EQ(in.y, g.y + menu + s.px(150) + 2 * bevel);
        EXPECT_EQ(in.w, s.px(450));

        // The outer height is what is set; the width stays.
        d.ui([&] { s.host.setHeight(s.id, 1500); });
        ASSERT_TRUE(d.waitFor([&] { return NativeWindow(s.host, s.id)->h() == s.px(1500); }));
        ASSERT_TRUE(d.waitDrawn(d.ui([&] { return NativeWindow(s.host, s.id); })));
        const auto shorter = d.geometry(NativeWindow(s.host, s.id));
        EXPECT_EQ(shorter.h, s.px(1500));
        EXPECT_EQ(shorter.w, chromeW + s.px(4500));
        d.ui([&] { EXPECT_DOUBLE_EQ(s.host.height(s.id), s.scale.twips(s.px(1500))); });
    });
}

TEST(FltkBackend, PaintsTheSurfaceUnderTheControlsAndPicturesAtNaturalSize) {
    Session s;
    // The paint handler tiles the whole surface, as far as the outer size reaches.
    s.events.paint = [&](host::Canvas& canvas) {
        for (double x = 0; x <= s.host.width(s.id); x += 240)
            for (double y = 0; y <= s.host.height(s.id); y += 240)
                canvas.drawPicture(Marked(), x, y);
    };
    s.showAtOrigin();
    // Painted as it is shown, before the toolkit's loop has turned once (drawn before the map,
    // with the focus where it goes): with no window manager to map it later, its pixels are on
    // the screen as soon as show returns.
    EXPECT_GE(s.events.paints, 1);
    const double f = s.scale.pictureFactor();
    EXPECT_EQ(fltk_testing::ScreenPixel(fltk_testing::ToolkitDisplay(),
                                        s.clientLeft() + static_cast<int>(3 * f),
                                        s.menuHeight() + s.px(11 * 240) + static_cast<int>(2 * f)),
              kRed);
    RunWithDriver([&](Driver& d) {
        ASSERT_TRUE(d.waitFor([&] { return s.events.paints > 0; }));
        const auto picture = PictureReader(s, d);
        auto at = [&](int tileX, int tileY, int px, int py) {
            return picture(tileX * 240, tileY * 240, px, py);
        };
        // Tile (0, 11) lies below every control: the picture itself, with the form's colour
        // showing through its transparent column.
        EXPECT_EQ(at(0, 11, 3, 2), kRed);
        EXPECT_EQ(at(0, 11, 8, 8), kGreen);
        EXPECT_EQ(at(0, 11, 0, 8), kBlue);
        // The label stands in front of the tiles with its own colour and its single border
        // sunken: grey, then black, on its left.
        const auto label = d.screenRect(d.ui([&] { return s.control("lblTEXT"); }));
        EXPECT_EQ(d.pixel(label.x + label.w / 2, label.y + label.h - 1 - 3 * s.scale.metric(1)),
                  kGreen);
        EXPECT_EQ(d.pixel(label.x, label.y + label.h / 2), (Colour{128, 128, 128}));
        EXPECT_EQ(d.pixel(label.x + s.scale.metric(1), label.y + label.h / 2), kBlack);
        // The picture box shows its picture at its inner corner, and its face colour where
        // the picture is transparent.
        const auto in = d.screenRect(d.ui([&] { return s.control("picIN"); }));
        const int b = 2 * s.scale.metric(1);
        EXPECT_EQ(d.pixel(in.x + b + static_cast<int>(3 * f), in.y + b + static_cast<int>(2 * f)),
                  kRed);
        EXPECT_EQ(d.pixel(in.x + b, in.y + b + static_cast<int>(8 * f)), kFace);
    });
}

// 16 x 16 and opaque: one colour with a red pixel at (3, 2).
host::Picture OpaqueTile(std::uint32_t rgba) {
    host::Picture pic;
    pic.width = pic.height = 16;
    pic.rgba.assign(256, rgba);
    pic.rgba[2 * 16 + 3] = 0xFF0000FF;
    return pic;
}

TEST(FltkBackend, OpaquePicturesDrawnManyTimesKeepTheirPlacesAndOrder) {
    static const host::Picture blue = OpaqueTile(0x0000FFFF), green = OpaqueTile(0x00FF00FF);
    Session s;
    // A grid off the tile size, a picture over one of its cells, the first again on another
    // grid over two more cells, and last two draws on one more grid, the second under a label.
    s.events.paint = [&](host::Canvas& canvas) {
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) canvas.drawPicture(blue, 3350 + 240 * i, 10 + 240 * j);
        canvas.drawPicture(green, 3590, 250);
        canvas.drawPicture(blue, 3875, 10);
        canvas.drawPicture(blue, 2760, 870);
        canvas.drawPicture(blue, 2760, 1110);
    };
    s.showAtOrigin();
    RunWithDriver([&](Driver& d) {
        ASSERT_TRUE(d.waitFor([&] { return s.events.paints > 0; }));
        const auto at = PictureReader(s, d);
        EXPECT_EQ(at(3350, 10, 3, 2), kRed);
        EXPECT_EQ(at(3350, 10, 8, 8), kBlue);
        EXPECT_EQ(at(3350, 250, 3, 2), kRed);
        EXPECT_EQ(at(3590, 250, 3, 2), kRed);  // the green picture's own mark
        EXPECT_EQ(at(3590, 250, 8, 8), kGreen);
        EXPECT_EQ(at(3590, 490, 8, 8), kBlue);
        EXPECT_EQ(at(3875, 10, 3, 2), kRed);
        // The first grid's mark in its third cell lies under the later draw's first column.
        EXPECT_EQ(at(3830, 10, 3, 2), kBlue);
        // The paint's last draws are on the screen, and the controls stand in front of them.
        EXPECT_EQ(at(2760, 870, 3, 2), kRed);
        EXPECT_EQ(at(2760, 1110, 8, 8), kGreen);
    });
}

TEST(FltkBackend, TimerTicksByIntervalAndFlagAndGoesOnInsideABox) {
    Session s;
    int ticksWhileBoxOpen = -1;
    bool boxOpen = false;
    s.events.tick = [&](const std::string&) {
        if (boxOpen) {
            ++ticksWhileBoxOpen;
            return;
        }
        if (ticksWhileBoxOpen < 0) {
            boxOpen = true;
            ticksWhileBoxOpen = 0;
            s.host.messageBox("Ticks go on.", core::BoxStyle::InformationOk, "Nested");
            boxOpen = false;
        }
    };
    s.host.show(s.id);
    RunWithDriver([&](Driver& d) {
        d.allowTime(0.3);  // for a tick that must not come
        EXPECT_EQ(d.ui([&] { return s.events.ticks["tmrTEST"]; }), 0) << "interval 0 ticks";
        d.ui([&] { s.host.setTimerEnabled(s["tmrTEST"], false); });
        d.ui([&] { s.host.setTimerInterval(s["tmrTEST"], 40); });
        d.allowTime(0.3);  // several intervals, for a tick that must not come
        EXPECT_EQ(d.ui([&] { return s.events.ticks["tmrTEST"]; }), 0) << "a cleared flag ticks";
        d.ui([&] { s.host.setTimerEnabled(s["tmrTEST"], true); });
        // The first tick opens a box; the ones after it run inside the box's loop.
        ASSERT_TRUE(d.waitFor([&] { return ticksWhileBoxOpen >= 3; }));
        auto boxes = d.windowsTitled("Nested");
        ASSERT_EQ(boxes.size(), 1u);
        d.ui([&] { s.host.setTimerEnabled(s["tmrTEST"], false); });
        const int stopped = d.ui([&] { return s.events.ticks["tmrTEST"]; });
        d.allowTime(0.3);  // several intervals, for a tick that must not come
        EXPECT_EQ(d.ui([&] { return s.events.ticks["tmrTEST"]; }), stopped);
        ASSERT_TRUE(d.waitOnTop(d.ui([&] { return ReadBox(boxes[0]).buttonWidgets.at(0); })));
        d.clickWidget(d.ui([&] { return ReadBox(boxes[0]).buttonWidgets.at(0); }));
        ASSERT_TRUE(d.waitFor([&] { return !boxOpen; }));
        // Set again, it resumes with the interval it had.
        d.ui([&] { s.host.setTimerEnabled(s["tmrTEST"], true); });
        ASSERT_TRUE(d.waitFor([&] { return s.events.ticks["tmrTEST"] >= stopped + 2; }));
        d.ui([&] { s.host.setTimerEnabled(s["tmrTEST"], false); });
    });
}

// What the host remembers of the server holds for one turn of the loop: every timer tick and
// every event must begin a new one, or a tick would act on what the server said a tick ago.
TEST(FltkBackend, EveryTickAndEveryEventBeginsATurnOfTheLoop) {
    Session s;
    const auto turn = [] { return host::fltk::LoopTurn().number(); };
    std::vector<unsigned long> ticks;  // the turn each tick ran in
    s.events.tick = [&](const std::string&) { ticks.push_back(turn()); };
    unsigned long clickedIn = 0;
    s.events.click = [&](const std::string&) { clickedIn = turn(); };
    s.host.show(s.id);
    RunWithDriver([&](Driver& d) {
        ASSERT_TRUE(d.waitDrawn(d.ui([&] { return NativeWindow(s.host, s.id); })));
        d.ui([&] { s.host.setTimerInterval(s["tmrTEST"], 30); });
        d.ui([&] { s.host.setTimerEnabled(s["tmrTEST"], true); });
        ASSERT_TRUE(d.waitFor([&] { return ticks.size() >= 6; }));
        d.ui([&] { s.host.setTimerEnabled(s["tmrTEST"], false); });
        const auto seen = d.ui([&] { return ticks; });
        for (std::size_t i = 1; i < seen.size(); ++i)
            EXPECT_GT(seen[i], seen[i - 1]) << "tick " << i << " ran in the turn of the one before";

        const unsigned long before = d.ui(turn);
        d.clickWidget(d.ui([&] { return s.control("cmdA"); }));
        ASSERT_TRUE(d.waitFor([&] { return clickedIn != 0; }));
        EXPECT_GT(d.ui([&] { return clickedIn; }), before) << "a click ran in an earlier turn";
    });
}

// The picture the window maps with shows the focus where it goes: the button that takes it
// wears its black outer line on the screen as soon as show returns, before the toolkit's loop
// has turned once, and the other button its white one.
TEST(FltkBackend, TheFirstPictureShowsTheFocusWhereItGoes) {
    struct Case {
        const char* focusedBeforeShow;  // setFocus while hidden, or none
        const char* focused;
        const char* other;
    };
    for (const Case& c : {Case{nullptr, "cmdB", "cmdA"}, Case{"cmdA", "cmdA", "cmdB"}}) {
        SCOPED_TRACE(c.focused);
        Session s;
        if (c.focusedBeforeShow) s.host.setFocus(s[c.focusedBeforeShow]);
        s.showAtOrigin();
        auto outerCorner = [&](const char* name) {
            Fl_Widget* w = s.control(name);
            return fltk_testing::ScreenPixel(fltk_testing::ToolkitDisplay(), w->x() + w->w() / 2,
                                             w->y());
        };
        EXPECT_EQ(outerCorner(c.focused), kBlack);
        EXPECT_EQ(outerCorner(c.other), (Colour{255, 255, 255}));
    }
}

// An alert waits for no answer of the server, before any settings manager and as one comes,
// rewrites its settings and goes: the desktop's sound switch is read ahead and as each change
// is told, not as the next alert plays. A wait there sends on every request made before it:
// the crash dialog's map would go out with the picture drawn before its caption was set.
TEST(FltkBackend, AnAlertWaitsForNoAnswerOfTheServerWhateverTheDesktopsSettingsDo) {
    Session s;
    s.showAtOrigin();
    s.host.makeAhead();
    const auto handleEvents = [] {
        for (int i = 0; i < 10; ++i) Fl::wait(0.02);
    };
    // An answer read moves the serial Xlib last knew the server to have processed.
    const auto alertWaited = [&] {
        handleEvents();
        const unsigned long before = LastKnownRequestProcessed(fl_display);
        s.host.playAlert(s.id, host::AlertSound::Error);
        return LastKnownRequestProcessed(fl_display) != before;
    };
    EXPECT_FALSE(alertWaited()) << "with no settings manager";

    Display* manager = XOpenDisplay(nullptr);
    ASSERT_NE(manager, nullptr);
    const int screen = DefaultScreen(manager);
    const ::Window root = RootWindow(manager, screen);
    const std::string selectionName = "_XSETTINGS_S" + std::to_string(screen);
    const Atom selection = XInternAtom(manager, selectionName.c_str(), False);
    const Atom settings = XInternAtom(manager, "_XSETTINGS_SETTINGS", False);
    const ::Window owner = XCreateSimpleWindow(manager, root, 0, 0, 1, 1, 0, 0, 0);
    const auto publish = [&](unsigned char serial) {
        // A header of no settings: byte order, three unused, the serial, a count of 0.
        const unsigned char bytes[12] = {0, 0, 0, 0, serial, 0, 0, 0, 0, 0, 0, 0};
        XChangeProperty(manager, owner, settings, settings, 8, PropModeReplace, bytes, 12);
        XSync(manager, False);
    };
    publish(1);
    XSetSelectionOwner(manager, selection, owner, CurrentTime);
    XEvent told{};
    told.xclient.type = ClientMessage;
    told.xclient.window = root;
    told.xclient.message_type = XInternAtom(manager, "MANAGER", False);
    told.xclient.format = 32;
    told.xclient.data.l[0] = CurrentTime;
    told.xclient.data.l[1] = static_cast<long>(selection);
    told.xclient.data.l[2] = static_cast<long>(owner);
    XSendEvent(manager, root, False, StructureNotifyMask, &told);
    XSync(manager, False);
    EXPECT_FALSE(alertWaited()) << "after a settings manager came";
    publish(2);
    EXPECT_FALSE(alertWaited()) << "after it rewrote its settings";
    XCloseDisplay(manager);
    EXPECT_FALSE(alertWaited()) << "after it went";
}

TEST(FltkBackend, KeysFocusAndOptionGroupsFollowTheLayout) {
    Session s;
    s.host.show(s.id);
    RunWithDriver([&](Driver& d) {
        ASSERT_TRUE(d.waitFor([&] { return NativeWindow(s.host, s.id)->shown(); }));
        ASSERT_TRUE(d.waitDrawn(d.ui([&] { return NativeWindow(s.host, s.id); })));
        const auto g = d.geometry(NativeWindow(s.host, s.id));
        d.moveTo(g.x + g.w / 2, g.y + g.h - 2);  // keys go to the window under the pointer
        auto focused = [&] {
            return d.ui([&] {
                auto* c = dynamic_cast<host::fltk::Control*>(Fl::focus());
                return c ? c->name() : std::string();
            });
        };
        EXPECT_EQ(focused(), "cmdB") << "the lowest tab index starts with the focus";
        // A group of options is entered once, and Tab selects the option it lands on.
        const char* order[] = {"cmdA", "optA", "optC", "picBOX", "picIN", "cmdB"};
        for (const char* next : order) {
            d.key("Tab");
            ASSERT_TRUE(d.waitFor([&] { return focused() == next; })) << "to " << next;
        }
        d.ui([&] {
            EXPECT_TRUE(s.host.isSelected(s["optA"]));
            EXPECT_FALSE(s.host.isSelected(s["optB"]));
        });
        // Only a caption marked with an access key answers to its letter; "&" elsewhere is text.
        d.key("w");
        d.key("a");
        ASSERT_TRUE(d.waitFor([&] { return !s.events.clicks.empty(); }));
        d.key("o", true);
        d.key("t", true);
        ASSERT_TRUE(d.waitFor([&] { return s.events.clicks.size() >= 3; }));
        // An access key also gives its button the focus; Shift+Tab walks back round to cmdB.
        EXPECT_EQ(focused(), "cmdA");
        d.key("Tab", false, true);
        ASSERT_TRUE(d.waitFor([&] { return focused() == "cmdB"; }));
        d.key("Return");  // presses the button with the focus
        ASSERT_TRUE(d.waitFor([&] { return s.events.clicks.size() >= 4; }));
        d.ui([&] {
            EXPECT_EQ(s.events.clicks,
                      (std::vector<std::string>{"cmdA", "mnuONE", "mnuTWO", "cmdB"}));
        });

        // Options exclude each other within their direct container only.
        for (const char* name : {"optA", "optC", "optB"})
            d.clickWidget(d.ui([&] { return s.control(name); }));
        // A press selects; the release puts the others of the container out.
        EXPECT_TRUE(d.waitFor(
            [&] { return s.host.isSelected(s["optB"]) && !s.host.isSelected(s["optA"]); }));
        d.ui([&] { EXPECT_TRUE(s.host.isSelected(s["optC"])); });

        // A close request reaches the events and closes nothing by itself.
        d.requestClose(d.ui([&] { return static_cast<Fl_Window*>(NativeWindow(s.host, s.id)); }));
        ASSERT_TRUE(d.waitFor([&] { return s.events.closeRequests == 1; }));
        d.ui([&] { EXPECT_TRUE(s.host.isVisible(s.id)); });
    });
}

struct BoxCase {
    int style;
    std::vector<std::string> buttons;
    int press;  // the button clicked
    int answer;
};

TEST(FltkBackend, MessageBoxesShowTheirTextAndAnswerWithTheButtonPressed) {
    const BoxCase cases[] = {
        {16, {"OK"}, 0, 1},
        {48, {"OK"}, 0, 1},
        {64, {"OK"}, 0, 1},
        {18, {"&Abort", "&Retry", "&Ignore"}, 0, 3},
        {18, {"&Abort", "&Retry", "&Ignore"}, 1, 4},
        {18, {"&Abort", "&Retry", "&Ignore"}, 2, 5},
    };
    Session s;
    const std::string text = "Line & one\r@two  spaced\r";
    for (const BoxCase& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style) + " button " + std::to_string(c.press));
        int answer = 0;
        Later([&] {
            answer = core::Code(
                s.host.messageBox(text, static_cast<core::BoxStyle>(c.style), "Box & @title"));
        });
        RunWithDriver([&](Driver& d) {
            ASSERT_TRUE(d.waitFor([&] { return !d.windowsTitled("Box & @title").empty(); }));
            Fl_Window* box = d.windowsTitled("Box & @title").front();
            const auto t = d.ui([&] { return ReadBox(box); });
            EXPECT_EQ(t.text, text);
            EXPECT_EQ(t.buttons, c.buttons);
            ASSERT_TRUE(d.waitDrawn(box));
            const auto g = d.geometry(box);
            int sx, sy, sw, sh;
            d.ui([&] { Fl::screen_xywh(sx, sy, sw, sh, 0); });
            EXPECT_NEAR(g.x + g.w / 2.0, sw / 2.0, 1.0) << "centred on the screen";
            EXPECT_NEAR(g.y + g.h / 2.0, sh / 2.0, 1.0);
            d.clickWidget(t.buttonWidgets.at(c.press));
            ASSERT_TRUE(d.waitFor([&] { return answer != 0; }));
            EXPECT_EQ(answer, c.answer);
        });
    }
}

// Every way of closing a box: its own close box, Alt+F4, a manager's close request, Escape.
// An OK box answers OK to each; an Abort/Retry/Ignore box, its close box greyed, to none.
TEST(FltkBackend, AnAbortRetryIgnoreBoxMustBeAnsweredWhileAnOkBoxMayBeClosed) {
    Session s;
    enum class Way { CloseBox, AltF4, Request, Escape };
    for (int style : {18, 48})
        for (Way way : {Way::CloseBox, Way::AltF4, Way::Request, Way::Escape}) {
            SCOPED_TRACE("style " + std::to_string(style) + " way " +
                         std::to_string(static_cast<int>(way)));
            int answer = 0;
            Later([&] {
                answer = core::Code(
                    s.host.messageBox("Close me?", static_cast<core::BoxStyle>(style), "Closing"));
            });
            RunWithDriver([&](Driver& d) {
                ASSERT_TRUE(d.waitFor([&] { return !d.windowsTitled("Closing").empty(); }));
                auto* box =
                    dynamic_cast<host::fltk::CaptionedWindow*>(d.windowsTitled("Closing").front());
                ASSERT_NE(box, nullptr);
                ASSERT_TRUE(d.waitDrawn(box));
                const auto g = d.geometry(box);
                const auto c = d.ui([&] { return box->chrome(); });
                d.moveTo(g.x + g.w / 2, g.y + g.h - 2);
                switch (way) {
                    case Way::CloseBox:
                        d.click(g.x + c.closeX + c.closeW / 2, g.y + c.closeY + c.closeH / 2);
                        break;
                    case Way::AltF4:
                        d.key("F4", true);
                        break;
                    case Way::Request:
                        d.requestClose(box);
                        break;
                    case Way::Escape:
                        d.key("Escape");
                        break;
                }
                if (style == 48) {
                    ASSERT_TRUE(d.waitFor([&] { return answer != 0; }));
                    EXPECT_EQ(answer, 1);
                    return;
                }
                d.allowTime(0.3);  // for an answer that must not come
                EXPECT_EQ(d.ui([&] { return answer; }), 0) << "closed without an answer";
                d.key("i");  // its access key, without Alt, as in the system's boxes
                ASSERT_TRUE(d.waitFor([&] { return answer != 0; }));
                EXPECT_EQ(answer, 5);
            });
        }
}

// Whether a column of the caption bar holds any of the title's colour.
bool TitleColumn(Driver& d, int x, int top, int height, Colour title) {
    for (int y = top; y < top + height; ++y)
        if (d.pixel(x, y) == title) return true;
    return false;
}

// A short message under a long title: the box widens until the whole title shows beside its
// close box, as the system's box does.
TEST(FltkBackend, ABoxIsAsWideAsItsCaptionNeeds) {
    Session s;
    const std::string title = "No Time Lapse Selected!";
    int answer = 0;
    Later(
        [&] { answer = core::Code(s.host.messageBox("?", core::BoxStyle::ExclamationOk, title)); });
    RunWithDriver([&](Driver& d) {
        ASSERT_TRUE(d.waitFor([&] { return !d.windowsTitled(title).empty(); }));
        auto* box = dynamic_cast<host::fltk::CaptionedWindow*>(d.windowsTitled(title).front());
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(d.waitDrawn(box));
        const auto g = d.geometry(box);
        const auto c = d.ui([&] { return box->chrome(); });
        // The box has the focus, so its title is white; its letters span the width the face
        // gives the whole title, and stop short of the close box.
        int first = -1, last = -1;
        for (int x = c.barX; x < c.closeX; ++x)
            if (TitleColumn(d, g.x + x, g.y + c.barY, c.barH, Colour{255, 255, 255})) {
                if (first < 0) first = x;
                last = x;
            }
        ASSERT_GE(first, 0) << "no title on the bar";
        const int whole = d.ui([&] {
            host::fltk::FontTable fonts;  // resolves the bold dialog face as the box's did
            fl_font(fonts.font(host::Font{"", 0, 700}),
                    fonts.size(host::Font{"", 0, 700}, s.scale));
            return static_cast<int>(fl_width(title.c_str()));
        });
        EXPECT_NEAR(last - first + 1, whole, 2 * s.scale.metric(1)) << "the title is cut";
        EXPECT_LT(last, c.closeX);
        d.key("Return");
        ASSERT_TRUE(d.waitFor([&] { return answer != 0; }));
    });
}

// The caption bar of a window with a control box: its icon, its title, its close box asking
// to close; without one, a bare caption that closes nothing. Either moves the window when
// dragged, and shows the active colours only while the window has the focus.
TEST(FltkBackend, TheCaptionMovesClosesAndFollowsTheFocus) {
    for (bool controlBox : {true, false}) {
        SCOPED_TRACE(controlBox ? "control box" : "no control box");
        testing_support::ScriptedRandom random;
        host::fltk::FltkHost host{random};
        RecordingEvents events, otherEvents;
        host::FormDesign design = TestForm();
        design.controlBox = controlBox;
        const host::WindowId id = host.createWindow(design, events);
        host::FormDesign otherDesign = TestForm();
        otherDesign.name = "frmOTHER";
        const host::WindowId other = host.createWindow(otherDesign, otherEvents);
        host.setLeft(id, 0);
        host.setTop(id, 0);
        host.setLeft(other, 6000);
        host.setTop(other, 0);
        host.show(id);
        RunWithDriver([&](Driver& d) {
            auto* w = NativeWindow(host, id);
            ASSERT_TRUE(d.waitFor([&] { return w->shown(); }));
            const auto c = d.ui([&] { return w->chrome(); });
            const Colour navy{0, 0, 128}, grey{128, 128, 128};
            // Shown, it has the focus.
            ASSERT_TRUE(d.waitFor([&] { return w->active(); }));
            ASSERT_TRUE(d.waitDrawn(w));
            auto g = d.geometry(w);
            EXPECT_EQ(d.pixel(g.x + c.barX, g.y + c.barY), navy);
            EXPECT_EQ(d.pixel(g.x + c.barX + c.barW - 1, g.y + c.barY), (Colour{16, 132, 208}));

            // The close box, where there is one, asks to close; the bare caption holds none.
            d.click(g.x + c.closeX + c.closeW / 2, g.y + c.closeY + c.closeH / 2);
            d.moveTo(g.x + g.w / 2, g.y + g.h - 2);
            d.key("F4", true);
            if (controlBox) {
                ASSERT_TRUE(d.waitUntil("a close request from the close box and one from Alt+F4",
                                        [&] { return events.closeRequests >= 2; }));
            }
            d.allowTime(0.3);  // for a close request more than these, which must not come
            EXPECT_EQ(d.ui([&] { return events.closeRequests; }), controlBox ? 2 : 0);

            // A drag by the caption, away from its buttons, moves the window as far.
            const int grabX = g.x + c.barX + c.barW / 2, grabY = g.y + c.barY + c.barH / 2;
            d.drag(grabX, grabY, grabX + 40, grabY + 30);
            ASSERT_TRUE(d.waitFor([&] {
                const auto now = d.geometry(w);
                return now.x == g.x + 40 && now.y == g.y + 30;
            })) << "dragged by 40,30";

            // Another window takes the focus: the caption turns grey.
            d.ui([&] { host.show(other); });
            ASSERT_TRUE(d.waitFor([&] { return !w->active(); }));
            ASSERT_TRUE(d.waitDrawn(w));
            g = d.geometry(w);
            EXPECT_EQ(d.pixel(g.x + c.barX, g.y + c.barY), grey);
            d.ui([&] { host.hide(other); });
        });
    }
}

// A box holds back the windows that were on screen when it opened, and no window shown after
// it: the crash dialog that a tick brings up inside a box takes its clicks.
TEST(FltkBackend, ABoxHoldsTheWindowsOnScreenWhenItOpensAndNoneShownAfter) {
    Session s;
    RecordingEvents laterEvents;
    const host::WindowId later = s.host.createWindow(s.design, laterEvents);
    s.host.show(s.id);
    int answer = 0;
    RunWithDriver([&](Driver& d) {
        ASSERT_TRUE(d.waitFor([&] { return NativeWindow(s.host, s.id)->shown(); }));
        Later([&] {
            answer =
                core::Code(s.host.messageBox("Hold on.", core::BoxStyle::ExclamationOk, "Holding"));
        });
        ASSERT_TRUE(d.waitFor([&] { return !d.windowsTitled("Holding").empty(); }));
        Fl_Window* box = d.windowsTitled("Holding").front();
        Fl_Window* held = d.ui([&] { return static_cast<Fl_Window*>(NativeWindow(s.host, s.id)); });
        d.ui([&] {
            s.host.setLeft(later, 0);
            s.host.setTop(later, 0);
            s.host.show(later);
        });
        Fl_Window* free =
            d.ui([&] { return static_cast<Fl_Window*>(NativeWindow(s.host, later)); });
        ASSERT_TRUE(d.waitFor([&] { return free->shown(); }));
        ASSERT_TRUE(d.waitOnTop(d.ui([&] { return NativeControl(s.host, later, "cmdA"); })));

        d.clickWidget(d.ui([&] { return NativeControl(s.host, later, "cmdA"); }));
        ASSERT_TRUE(d.waitFor([&] { return laterEvents.clicks.size() == 1; }));
        d.requestClose(free);
        ASSERT_TRUE(d.waitFor([&] { return laterEvents.closeRequests == 1; }));

        const auto g = d.geometry(held);
        d.click(g.x + g.w - 4, g.y + g.h - 4);  // a corner of the held window that no one covers
        d.requestClose(held);
        d.allowTime(0.4);  // for a click or close request that the box must hold back
        d.ui([&] {
            EXPECT_TRUE(s.events.clicks.empty());
            EXPECT_EQ(s.events.closeRequests, 0);
            EXPECT_EQ(answer, 0);
        });

        ASSERT_TRUE(d.waitOnTop(d.ui([&] { return ReadBox(box).buttonWidgets.at(0); })));
        d.clickWidget(d.ui([&] { return ReadBox(box).buttonWidgets.at(0); }));
        ASSERT_TRUE(d.waitFor([&] { return answer == 1; }));
        d.requestClose(held);
        ASSERT_TRUE(d.waitFor([&] { return s.events.closeRequests == 1; })) << "let go";
        d.ui([&] { s.host.hide(later); });
    });
}

TEST(FltkBackend, WindowsDirectoryAnswersAsTheSystemCallDoes) {
    Session s;
    char big[64];
    std::memset(big, 'x', sizeof big);
    EXPECT_EQ(s.host.windowsDirectory(big, sizeof big), 10u);
    EXPECT_STREQ(big, "C:\\WINDOWS");
    char small[10];
    std::memset(small, 'x', sizeof small);
    EXPECT_EQ(s.host.windowsDirectory(small, sizeof small), 11u) << "the size it needs";
    EXPECT_EQ(small[0], 'x') << "a buffer too small is left alone";
}

struct UnknownNameCase {
    const char* line;  // what stderr holds, and nothing else
    std::function<void(Session&)> call;
};

// A form whose row `row` is placed in `container`.
host::FormDesign InContainer(const char* row, const char* container) {
    host::FormDesign f = TestForm();
    for (host::ControlDesign& c : f.controls)
        if (c.name == row) c.container = container;
    return f;
}

// Beyond the direct calls of the shared contract (tests/support/host_contract_test.cpp): an
// unknown name ends the program with its one line from a handler inside a timer's callback
// too, and from a layout whose control names a container that is not there or is no container.
TEST(FltkBackendDeathTest, AnUnknownNameEndsTheProgramWithOneLine) {
    // Each case runs in a fresh process of this program with a display of its own, not in a
    // copy of this one, which shares its connection to the server with the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::vector<UnknownNameCase> cases = {
        {R"(wuggle: no control "tmrTEST" in window "frmTEST")",
         [](Session& s) {
             s.events.tick = [&](const std::string&) { s.host.setEnabled(s["tmrTEST"], false); };
             s.host.show(s.id);
             s.host.setTimerInterval(s["tmrTEST"], 10);
             Fl::add_timeout(5.0, [](void*) {
                 std::fprintf(stderr, "the tick never came\n");
                 std::_Exit(0);
             });
             s.host.run();
         }},
        {R"(wuggle: no container "fraNONE" in window "frmTEST")",
         [](Session& s) { s.host.createWindow(InContainer("optA", "fraNONE"), s.events); }},
        {R"(wuggle: no container "lblTEXT" in window "frmTEST")",
         [](Session& s) { s.host.createWindow(InContainer("optA", "lblTEXT"), s.events); }},
    };
    for (const UnknownNameCase& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_DEATH(
            {
                Session s;
                c.call(s);
            },
            std::string("^") + c.line + "\n$");
    }
}

struct FitStep {
    const char* what;
    int width;
    std::string text;
    bool bold, accessKey;
};

// A control keeps the text it fitted last, for its next paint; whatever it is asked for next
// that differs in any part (text, width, face, access key) is fitted afresh, never taken from
// what was kept.
TEST(FltkFonts, AControlFitsItsTextAgainWheneverWhatItShowsChanges) {
    using host::fltk::FittedText;
    host::fltk::FontTable fonts;
    const host::fltk::Scale scale(96);
    host::fltk::Look look;
    look.fonts = &fonts;
    look.scale = &scale;
    Fl_Group::current(nullptr);
    host::fltk::LabelWidget label(0, 0, 300, 60, "lblTEST", look);
    const std::string report =
        "WUGGLE caused an invalid page fault in module KERNEL32.DLL at 0137:bff9a5d0.";
    const std::vector<FitStep> steps = {
        {"first", 300, report, false, false},
        {"asked again", 300, report, false, false},
        {"narrower", 120, report, false, false},
        {"other text", 120, "Go for it!", false, false},
        {"bold", 120, "Go for it!", true, false},
        {"access key", 40, "&&Details", true, true},
        {"no access key", 40, "&&Details", true, false},
        {"a word that must be narrowed", 60, "Illegal", false, false},
        {"back to the first", 300, report, false, false},
    };
    for (const FitStep& step : steps) {
        SCOPED_TRACE(step.what);
        label.look().face.weight = step.bold ? 700 : 400;
        label.look().accessKey = step.accessKey;
        const FittedText expected = label.look().fit(step.width, step.text);
        const FittedText& kept = label.fitted(step.width, step.text);
        EXPECT_EQ(kept.lines, expected.lines);
        EXPECT_EQ(kept.font, expected.font);
        EXPECT_EQ(kept.size, expected.size);
        EXPECT_EQ(kept.narrowing, expected.narrowing);
    }
}

}  // namespace

// The FLTK host keeps the contract every host keeps (tests/support/host_contract_test.cpp).
std::shared_ptr<host::Host> host_contract::MakeHost() {
    struct Held {
        testing_support::ScriptedRandom random;
        host::fltk::FltkHost host{random};
    };
    auto held = std::make_shared<Held>();
    return std::shared_ptr<host::Host>(held, &held->host);
}
