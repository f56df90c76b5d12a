// Every host answers the same calls the same way: the calls a form may make go through, and
// each kind of name a host cannot take ends the program with one line that names it, in the
// same words on every platform, so a form change that breaks one backend breaks every suite.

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
    host::WindowId id = host->createWindow(ContractForm(), events);
};

// Within a pixel or so at any density the display may have.
constexpr double kSlack = 30;

TEST(HostContract, TheCallsAFormMayMakeGoThrough) {
    Made m;
    host::Host& h = *m.host;
    const host::WindowId w = m.id;
    EXPECT_FALSE(h.isVisible(w)) << "made hidden";
    EXPECT_FALSE(h.isSelected(w, "optA")) << "no option button starts selected";
    EXPECT_NEAR(h.controlWidth(w, "lblTEXT"), 1500, kSlack);
    EXPECT_NEAR(h.controlHeight(w, "cmdGO"), 450, kSlack);
    EXPECT_NEAR(h.controlWidth(w, "fraBOX"), 1500, kSlack);
    EXPECT_NEAR(h.controlHeight(w, "optA"), 300, kSlack);

    h.setCaption(w, "Renamed");
    h.setControlCaption(w, "lblTEXT", "Other text");
    h.setControlCaption(w, "fraBOX", "Box");
    h.setEnabled(w, "cmdGO", false);
    h.setEnabled(w, "cmdGO", true);
    h.setEnabled(w, "optA", false);
    h.setControlVisible(w, "lblTEXT", false);
    h.setControlVisible(w, "lblTEXT", true);
    h.setFocus(w, "cmdGO");
    h.setTimerInterval(w, "Timer1", 0);
    h.setTimerEnabled(w, "Timer1", false);
    h.setTimerEnabled(w, "Timer1", true);
    EXPECT_NEAR(h.controlWidth(w, "lblTEXT"), 1500, kSlack) << "a caption keeps the size";

    h.show(w);
    EXPECT_TRUE(h.isVisible(w));
    h.hide(w);
    EXPECT_FALSE(h.isVisible(w));
}

struct BadName {
    const char* line;  // what stderr holds, and nothing else
    std::function<void(host::Host&, host::WindowId)> call;
};

// A timer is no control, a menu item is named to no call, and isSelected reads only option
// buttons: each mis-kinded name ends the program as an unknown one does, with the kind the
// call wanted.
TEST(HostContractDeathTest, ANameTheCallCannotTakeEndsTheProgramWithOneLine) {
    // Each case runs in a fresh process of the test program, not in a copy of this one: a
    // backend's copy would share its parent's connection to the display.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    using H = host::Host;
    using W = host::WindowId;
    const std::vector<BadName> cases = {
        {R"(wuggle: no control "lblNONE" in window "frmCONTRACT")",
         [](H& h, W w) { h.setControlCaption(w, "lblNONE", "x"); }},
        {R"(wuggle: no control "Timer1" in window "frmCONTRACT")",
         [](H& h, W w) { h.setEnabled(w, "Timer1", false); }},
        {R"(wuggle: no control "Timer1" in window "frmCONTRACT")",
         [](H& h, W w) { h.setControlVisible(w, "Timer1", false); }},
        {R"(wuggle: no control "Timer1" in window "frmCONTRACT")",
         [](H& h, W w) { h.controlWidth(w, "Timer1"); }},
        {R"(wuggle: no control "mnuFILE" in window "frmCONTRACT")",
         [](H& h, W w) { h.setEnabled(w, "mnuFILE", false); }},
        {R"(wuggle: no control "cmdNONE" in window "frmCONTRACT")",
         [](H& h, W w) { h.setFocus(w, "cmdNONE"); }},
        {R"(wuggle: no control "optNONE" in window "frmCONTRACT")",
         [](H& h, W w) { h.controlHeight(w, "optNONE"); }},
        {R"(wuggle: no option button "optNONE" in window "frmCONTRACT")",
         [](H& h, W w) { h.isSelected(w, "optNONE"); }},
        {R"(wuggle: no option button "cmdGO" in window "frmCONTRACT")",
         [](H& h, W w) { h.isSelected(w, "cmdGO"); }},
        {R"(wuggle: no option button "Timer1" in window "frmCONTRACT")",
         [](H& h, W w) { h.isSelected(w, "Timer1"); }},
        {R"(wuggle: no timer "Timer2" in window "frmCONTRACT")",
         [](H& h, W w) { h.setTimerInterval(w, "Timer2", 10); }},
        {R"(wuggle: no timer "lblTEXT" in window "frmCONTRACT")",
         [](H& h, W w) { h.setTimerEnabled(w, "lblTEXT", false); }},
        {R"(wuggle: no timer "mnuFILE" in window "frmCONTRACT")",
         [](H& h, W w) { h.setTimerInterval(w, "mnuFILE", 10); }},
        {R"(wuggle: no window with id "7")", [](H& h, W) { h.show(7); }},
        {R"(wuggle: no window with id "0")", [](H& h, W) { h.setEnabled(0, "cmdGO", false); }},
        {R"(wuggle: no window with id "-1")",
         [](H& h, W) { h.setTimerEnabled(-1, "Timer1", false); }},
    };
    for (const BadName& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_DEATH(
            {
                Made m;
                c.call(*m.host, m.id);
            },
            std::string("^") + c.line + "\r?\n$");
    }
}

}  // namespace
