// Every host answers the same calls the same way: the calls a form may make go through, and
// each id a host cannot take ends the program with one line that names it, in the same words
// on every platform, so a form change that breaks one backend breaks every suite.

#include "host_contract.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class QuietEvents : public host::WindowEvents {
  public:
    void onClick(const std::string&) override {}
    void onTick(const std::string&) override {}
    void onPaint(host::Canvas&) override {}
    void onCloseRequest() override {}
};

host::ControlDesign Row(const char* name, host::ControlKind kind, const char* container, int left,
                        int top, int width, int height, int tabIndex) {
    host::ControlDesign c;
    c.name = name;
    c.kind = kind;
    c.container = container;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.tabIndex = tabIndex;
    c.caption = name;
    return c;
}

// One row of each kind a call can be handed, and a menu item, which no call takes.
host::FormDesign ContractForm() {
    using K = host::ControlKind;
    host::FormDesign f;
    f.name = "frmCONTRACT";
    f.caption = "Contract";
    f.clientWidth = 3600;
    f.clientHeight = 2400;
    f.menu = {{"mnuFILE", "&File"}};
    f.controls = {
        Row("lblTEXT", K::Label, "", 120, 120, 1500, 300, 0),
        Row("cmdGO", K::CommandButton, "", 120, 600, 1200, 450, 1),
        Row("fraBOX", K::Frame, "", 1800, 600, 1500, 1200, 2),
        Row("optA", K::OptionButton, "fraBOX", 120, 300, 1200, 300, 3),
        Row("Timer1", K::Timer, "", 0, 0, 0, 0, -1),
    };
    return f;
}

struct Made {
    std::shared_ptr<host::Host> host = host_contract::MakeHost();
    QuietEvents events;
    host::FormDesign design = ContractForm();
    host::WindowId id = host->createWindow(design, events);

    host::ControlId operator[](const char* name) const {
        return {id, host::RowNamed(design, name)};
    }
};

// Within a pixel or so at any density the display may have.
constexpr double kSlack = 30;

TEST(HostContract, TheCallsAFormMayMakeGoThrough) {
    Made m;
    host::Host& h = *m.host;
    const host::WindowId w = m.id;
    EXPECT_FALSE(h.isVisible(w)) << "made hidden";
    EXPECT_FALSE(h.isSelected(m["optA"])) << "no option button starts selected";
    EXPECT_NEAR(h.controlWidth(m["lblTEXT"]), 1500, kSlack);
    EXPECT_NEAR(h.controlHeight(m["cmdGO"]), 450, kSlack);
    EXPECT_NEAR(h.controlWidth(m["fraBOX"]), 1500, kSlack);
    EXPECT_NEAR(h.controlHeight(m["optA"]), 300, kSlack);

    h.setCaption(w, "Renamed");
    h.setControlCaption(m["lblTEXT"], "Other text");
    h.setControlCaption(m["fraBOX"], "Box");
    h.setEnabled(m["cmdGO"], false);
    h.setEnabled(m["cmdGO"], true);
    h.setEnabled(m["optA"], false);
    h.setControlVisible(m["lblTEXT"], false);
    h.setControlVisible(m["lblTEXT"], true);
    h.setFocus(m["cmdGO"]);
    h.setTimerInterval(m["Timer1"], 0);
    h.setTimerEnabled(m["Timer1"], false);
    h.setTimerEnabled(m["Timer1"], true);
    EXPECT_NEAR(h.controlWidth(m["lblTEXT"]), 1500, kSlack) << "a caption keeps the size";

    h.show(w);
    EXPECT_TRUE(h.isVisible(w));
    h.hide(w);
    EXPECT_FALSE(h.isVisible(w));
}

struct BadId {
    const char* line;  // what stderr holds, and nothing else
    std::function<void(host::Host&, const Made&)> call;
};

// A timer is no control, and isSelected reads only option buttons: an id of a row of another
// kind, or of a row the layout does not have, ends the program as a name that is not there
// does when it is bound, with the kind the call wanted.
TEST(HostContractDeathTest, AnIdTheCallCannotTakeEndsTheProgramWithOneLine) {
    // Each case runs in a fresh process of the test program, not in a copy of this one: a
    // backend's copy would share its parent's connection to the display.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    using H = host::Host;
    using M = const Made&;
    using K = host::NameKind;
    const std::vector<BadId> cases = {
        {R"(wuggle: no control "Timer1" in window "frmCONTRACT")",
         [](H& h, M m) { h.setEnabled(m["Timer1"], false); }},
        {R"(wuggle: no control "Timer1" in window "frmCONTRACT")",
         [](H& h, M m) { h.setControlVisible(m["Timer1"], false); }},
        {R"(wuggle: no control "Timer1" in window "frmCONTRACT")",
         [](H& h, M m) { h.controlWidth(m["Timer1"]); }},
        {R"(wuggle: no control "Timer1" in window "frmCONTRACT")",
         [](H& h, M m) { h.setControlCaption(m["Timer1"], "x"); }},
        {R"(wuggle: no control "#5" in window "frmCONTRACT")",
         [](H& h, M m) {
             h.setFocus({m.id, 5});
         }},
        {R"(wuggle: no control "#-1" in window "frmCONTRACT")",
         [](H& h, M m) {
             h.controlHeight({m.id, -1});
         }},
        {R"(wuggle: no option button "cmdGO" in window "frmCONTRACT")",
         [](H& h, M m) { h.isSelected(m["cmdGO"]); }},
        {R"(wuggle: no option button "Timer1" in window "frmCONTRACT")",
         [](H& h, M m) { h.isSelected(m["Timer1"]); }},
        {R"(wuggle: no timer "lblTEXT" in window "frmCONTRACT")",
         [](H& h, M m) { h.setTimerEnabled(m["lblTEXT"], false); }},
        {R"(wuggle: no timer "#9" in window "frmCONTRACT")",
         [](H& h, M m) {
             h.setTimerInterval({m.id, 9}, 10);
         }},
        {R"(wuggle: no window with id "7")", [](H& h, M) { h.show(7); }},
        {R"(wuggle: no window with id "0")",
         [](H& h, M m) {
             h.setEnabled({0, m["cmdGO"].row}, false);
         }},
        {R"(wuggle: no window with id "-1")",
         [](H& h, M m) {
             h.setTimerEnabled({-1, m["Timer1"].row}, false);
         }},
        // Binding a name: one that is not in the layout, or not of the kind the calls take.
        {R"(wuggle: no control "lblNONE" in window "frmCONTRACT")",
         [](H&, M m) { host::ControlOf(m.id, m.design, "lblNONE"); }},
        {R"(wuggle: no control "mnuFILE" in window "frmCONTRACT")",
         [](H&, M m) { host::ControlOf(m.id, m.design, "mnuFILE"); }},
        {R"(wuggle: no control "Timer1" in window "frmCONTRACT")",
         [](H&, M m) { host::ControlOf(m.id, m.design, "Timer1"); }},
        {R"(wuggle: no option button "optNONE" in window "frmCONTRACT")",
         [](H&, M m) { host::ControlOf(m.id, m.design, "optNONE", K::OptionButton); }},
        {R"(wuggle: no option button "lblTEXT" in window "frmCONTRACT")",
         [](H&, M m) { host::ControlOf(m.id, m.design, "lblTEXT", K::OptionButton); }},
        {R"(wuggle: no timer "Timer2" in window "frmCONTRACT")",
         [](H&, M m) { host::ControlOf(m.id, m.design, "Timer2", K::Timer); }},
        {R"(wuggle: no timer "mnuFILE" in window "frmCONTRACT")",
         [](H&, M m) { host::ControlOf(m.id, m.design, "mnuFILE", K::Timer); }},
    };
    for (const BadId& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_DEATH(
            {
                Made m;
                c.call(*m.host, m);
            },
            std::string("^") + c.line + "\r?\n$");
    }
}

}  // namespace
