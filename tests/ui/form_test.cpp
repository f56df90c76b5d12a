#include "ui/form.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "fake_host.h"
#include "host_contract.h"
#include "program_fixture.h"
#include "ui/about_window.h"
#include "ui/control_window.h"
#include "ui/crash_dialog.h"
#include "ui/layouts.h"
#include "ui/program.h"

namespace ui_testing {
namespace {

using testing_support::FakeHost;

// A form on the control window's layout with one handler of the test's choosing.
class OneHandlerForm : public ui::Form {
  public:
    OneHandlerForm(ui::Program& program, const std::string& control, ui::Event event)
        : Form(program, ui::ControlWindowLayout()) {
        attach({{control, event, [this] { ++runs; }}});
    }
    int runs = 0;
};

struct HandlerCase {
    const char* control;
    ui::Event event;
    const char* death;  // nullptr: the table is sound
};

TEST(FormHandlers, AreCheckedAgainstTheLayoutWhenTheWindowIsMade) {
    const HandlerCase cases[] = {
        {"cmdGO", ui::Event::Click, nullptr},
        {"mnuABOUT", ui::Event::Click, nullptr},
        {"Timer1", ui::Event::Tick, nullptr},
        {"cmdGOO", ui::Event::Click,
         "wuggle: no command button or menu item \"cmdGOO\" in window \"frmWUGGLE\""},
        {"cmdgo", ui::Event::Click, "no command button or menu item \"cmdgo\""},
        // Names that are in the layout, on a control that cannot raise the event.
        {"Timer1", ui::Event::Click, "no command button or menu item \"Timer1\""},
        {"lblWARNING", ui::Event::Click, "no command button or menu item \"lblWARNING\""},
        {"cmdGO", ui::Event::Tick, "no timer \"cmdGO\" in window \"frmWUGGLE\""},
    };
    for (const HandlerCase& c : cases) {
        SCOPED_TRACE(c.control);
        FakeHost host;
        ui::Program program(host);
        OneHandlerForm form(program, c.control, c.event);
        if (c.death) {
            EXPECT_DEATH(form.load(), c.death);
            continue;
        }
        form.load();
        ASSERT_TRUE(form.loaded());
        EXPECT_EQ(host.creations("frmWUGGLE"), 1);
    }
}

// A form on the control window's layout whose code would hand the host one name.
class OneNameForm : public ui::Form {
  public:
    OneNameForm(ui::Program& program, ui::HostName name)
        : Form(program, ui::ControlWindowLayout()) {
        uses({name});
    }
};

struct NameCase {
    ui::HostName name;
    const char* death;  // nullptr: the name is sound
};

TEST(FormNames, AreCheckedAgainstTheirLayoutsWhenTheWindowIsMade) {
    using K = host::NameKind;
    const NameCase cases[] = {
        {{ui::ControlWindowLayout, "Timer1", K::Timer}, nullptr},
        {{ui::ControlWindowLayout, "optSEC1", K::OptionButton}, nullptr},
        {{ui::ControlWindowLayout, "Image1", K::Control}, nullptr},
        {{ui::CrashDialogLayout, "lblDETAILS", K::Control}, nullptr},  // another form's row
        {{ui::CrashDialogLayout, "lblDETAIL", K::Control},
         "wuggle: no control \"lblDETAIL\" in window \"frmBADERROR\""},
        {{ui::ControlWindowLayout, "lblDETAILS", K::Control},
         "no control \"lblDETAILS\" in window \"frmWUGGLE\""},
        {{ui::ControlWindowLayout, "Timer2", K::Timer}, "no timer \"Timer2\""},
        // In the layout, but not of a kind the call takes.
        {{ui::ControlWindowLayout, "Timer1", K::Control}, "no control \"Timer1\""},
        {{ui::ControlWindowLayout, "cmdGO", K::OptionButton}, "no option button \"cmdGO\""},
        {{ui::ControlWindowLayout, "mnuABOUT", K::Control}, "no control \"mnuABOUT\""},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name.name);
        FakeHost host;
        ui::Program program(host);
        OneNameForm form(program, c.name);
        if (c.death) {
            EXPECT_DEATH(form.load(), c.death);
            continue;
        }
        form.load();
        ASSERT_TRUE(form.loaded());
        EXPECT_EQ(host.creations("frmWUGGLE"), 1);
    }
}

// The lists are the whole of what the forms hand the host: every name that reaches it in a
// run through every handler is listed, by some form, for the window it went to.
TEST_F(ProgramTest, EveryNameTheFormsHandTheHostIsOneTheyList) {
    std::set<std::pair<std::string, std::string>> listed;
    const ui::Form* forms[] = {&program.frmWUGGLE(), &program.frmABOUT(), &program.frmBADERROR()};
    for (const ui::Form* form : forms)
        for (const ui::HostName& n : form->names()) listed.insert({n.layout().name, n.name});

    ASSERT_TRUE(host.paint("frmWUGGLE"));
    ASSERT_TRUE(host.click("frmWUGGLE", "cmdGO"));  // nothing selected: every option is read
    host.select("frmWUGGLE", "optSUPER");
    ASSERT_TRUE(host.click("frmWUGGLE", "cmdGO"));
    host.select("frmWUGGLE", "optSEC4");
    ASSERT_TRUE(host.click("frmWUGGLE", "cmdGO"));
    queueTick(5, 51, 42, 42);  // a crash
    ASSERT_TRUE(host.tick());
    ASSERT_TRUE(host.click("frmBADERROR", "cmdDETAILS"));
    ASSERT_TRUE(host.click("frmBADERROR", "cmdCLOSE"));

    const std::set<std::string> namedCalls = {
        "setControlCaption", "setEnabled",    "setControlVisible", "setFocus",       "isSelected",
        "controlWidth",      "controlHeight", "setTimerInterval",  "setTimerEnabled"};
    int checked = 0;
    for (std::string line : host.log()) {
        if (line.rfind("? ", 0) == 0) line.erase(0, 2);
        const std::size_t space = line.find(' ');
        if (!namedCalls.count(line.substr(0, space))) continue;
        const std::string target = line.substr(space + 1, line.find(' ', space + 1) - space - 1);
        const std::size_t dot = target.find('.');
        SCOPED_TRACE(line);
        EXPECT_TRUE(listed.count({target.substr(0, dot), target.substr(dot + 1)}));
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(FormHandlers, AnEventReachesOnlyTheHandlerOfItsControlAndKind) {
    FakeHost host;
    ui::Program program(host);
    OneHandlerForm form(program, "cmdGO", ui::Event::Click);
    form.load();
    form.onClick("cmdQUIT");
    form.onTick("cmdGO");
    EXPECT_EQ(form.runs, 0);
    form.onClick("cmdGO");
    EXPECT_EQ(form.runs, 1);
}

TEST(FormLoading, IsExplicitOnceAndAWindowIsNeverMadeBehindTheProgramsBack) {
    FakeHost host;
    ui::Program program(host);
    EXPECT_FALSE(program.frmABOUT().loaded());
    EXPECT_DEATH(program.frmABOUT().window(), "no loaded window \"frmABOUT\"");
    EXPECT_EQ(host.creations("frmABOUT"), 0);
    program.start();
    program.frmABOUT().load();  // already loaded: nothing more
    for (const char* name : {"frmWUGGLE", "frmABOUT", "frmBADERROR"}) {
        EXPECT_EQ(host.creations(name), 1) << name;
    }
}

}  // namespace
}  // namespace ui_testing

// The fake host keeps the contract the backends keep (tests/support/host_contract_test.cpp).
std::shared_ptr<host::Host> host_contract::MakeHost() {
    return std::make_shared<testing_support::FakeHost>();
}
