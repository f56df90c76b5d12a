/*
 * Checks how forms, their typed controls and the window layouts fit together, partly while
 * compiling and partly by running a program on a fake host. The static assertions fix which calls
 * and handler rows each kind of control takes. The tests then build small forms on the program's
 * own layouts, load them, send them events, and judge the outcome by the host's creation counts,
 * its log or the last message of a dying process. Forms refer to the program and the program to
 * its host, so host, program and form are built in that order.
 */
#include "ui/form.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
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

// Whether a control of kind C takes a call, found by whether the call compiles.
template <class C, class = void>
struct CanEnable : std::false_type {};
// Chosen only when the call compiles for a C: std::void_t then gives void, which matches the
// default argument of the general template. Otherwise this specialisation drops out without an
// error and the false one remains. Nothing inside decltype is run, so no control has to exist.
template <class C>
struct CanEnable<C, std::void_t<decltype(std::declval<C&>().setEnabled(true))>> : std::true_type {};
template <class C, class = void>
struct CanCaption : std::false_type {};
template <class C>
struct CanCaption<C, std::void_t<decltype(std::declval<C&>().setCaption(""))>> : std::true_type {};
template <class C, class = void>
struct CanFocus : std::false_type {};
template <class C>
struct CanFocus<C, std::void_t<decltype(std::declval<C&>().setFocus())>> : std::true_type {};
template <class C, class = void>
struct CanRead : std::false_type {};
template <class C>
struct CanRead<C, std::void_t<decltype(std::declval<C&>().isSelected())>> : std::true_type {};
template <class C, class = void>
struct CanTick : std::false_type {};
template <class C>
struct CanTick<C, std::void_t<decltype(std::declval<C&>().setInterval(1))>> : std::true_type {};
// Asks for a constructor instead of a call: true when a control of kind C and a callback together
// make a ui::Handler, the row that attach() takes.
template <class C>
constexpr bool Handles = std::is_constructible_v<ui::Handler, const C&, std::function<void()>>;

// A call on a kind that does not take it is not a fault to find at run time: it does not
// compile.
static_assert(CanEnable<ui::CommandButton>::value && CanEnable<ui::OptionButton>::value);
static_assert(!CanEnable<ui::Label>::value && !CanEnable<ui::Image>::value);
static_assert(!CanEnable<ui::Frame>::value && !CanEnable<ui::PictureBox>::value);
static_assert(CanEnable<ui::Timer>::value, "a timer's own flag: its ticks");
// Each of the call traits is asserted true for some kind and false for another. A misspelt call
// inside a trait would make it false for every kind, and only the true cases would show that.
static_assert(CanCaption<ui::Label>::value && CanCaption<ui::CommandButton>::value);
static_assert(!CanCaption<ui::Timer>::value && !CanCaption<ui::Image>::value);
static_assert(!CanCaption<ui::PictureBox>::value);
static_assert(CanFocus<ui::CommandButton>::value && CanFocus<ui::PictureBox>::value);
static_assert(!CanFocus<ui::Label>::value && !CanFocus<ui::Timer>::value);
static_assert(CanRead<ui::OptionButton>::value && !CanRead<ui::CommandButton>::value);
static_assert(CanTick<ui::Timer>::value && !CanTick<ui::CommandButton>::value);
static_assert(!std::is_copy_constructible_v<ui::Label>, "a control is bound where it stands");
// Only the kinds that raise an event make a handler row.
static_assert(Handles<ui::CommandButton> && Handles<ui::MenuItem> && Handles<ui::Timer>);
static_assert(!Handles<ui::Label> && !Handles<ui::OptionButton> && !Handles<ui::Image>);

// A form on the control window's layout with one control of the test's choosing.
template <class C>
class OneControlForm : public ui::Form {
  public:
    OneControlForm(ui::Program& program, const char* name)
        : Form(program, ui::ControlWindowLayout()), control(*this, name) {}
    C control;
};

// One row of the binding test. A plain function pointer is enough for load because the lambdas in
// the table capture nothing, and it lets rows with different control types share one array.
struct BindCase {
    const char* what;
    void (*load)(ui::Program& program);
    // Searched for as a regular expression in the dying process's error output, so part of the
    // message is enough.
    const char* death;  // nullptr: the control is sound
};

// The form lives and dies within this call, so for a bad name both its construction and its
// loading fall inside the death statement. ASSERT_TRUE returns on failure, which needs a void
// function.
template <class C>
void LoadOne(ui::Program& program, const char* name) {
    OneControlForm<C> form(program, name);
    form.load();
    ASSERT_TRUE(form.loaded());
}

TEST(FormControls, AreFoundInTheLayoutByNameAndKindWhenTheWindowIsMade) {
    const BindCase cases[] = {
        {"timer", [](ui::Program& p) { LoadOne<ui::Timer>(p, "Timer1"); }, nullptr},
        {"option", [](ui::Program& p) { LoadOne<ui::OptionButton>(p, "optSEC1"); }, nullptr},
        {"image", [](ui::Program& p) { LoadOne<ui::Image>(p, "Image1"); }, nullptr},
        {"menu", [](ui::Program& p) { LoadOne<ui::MenuItem>(p, "mnuABOUT"); }, nullptr},
        {"frame", [](ui::Program& p) { LoadOne<ui::Frame>(p, "fraSEC"); }, nullptr},
        {"picture", [](ui::Program& p) { LoadOne<ui::PictureBox>(p, "Picture2"); }, nullptr},
        {"misspelt", [](ui::Program& p) { LoadOne<ui::CommandButton>(p, "cmdGOO"); },
         "wuggle: no command button \"cmdGOO\" in window \"frmWUGGLE\""},
        {"case", [](ui::Program& p) { LoadOne<ui::CommandButton>(p, "cmdgo"); },
         "no command button \"cmdgo\""},
        {"another form's", [](ui::Program& p) { LoadOne<ui::Label>(p, "lblDETAILS"); },
         "no label \"lblDETAILS\" in window \"frmWUGGLE\""},
        {"no timer", [](ui::Program& p) { LoadOne<ui::Timer>(p, "Timer2"); },
         "no timer \"Timer2\""},
        {"no menu item", [](ui::Program& p) { LoadOne<ui::MenuItem>(p, "mnuQUIT"); },
         "no menu item \"mnuQUIT\" in window \"frmWUGGLE\""},
        // Names that are in the layout, as another kind.
        {"timer as button", [](ui::Program& p) { LoadOne<ui::CommandButton>(p, "Timer1"); },
         "no command button \"Timer1\""},
        {"button as option", [](ui::Program& p) { LoadOne<ui::OptionButton>(p, "cmdGO"); },
         "no option button \"cmdGO\""},
        {"label as image", [](ui::Program& p) { LoadOne<ui::Image>(p, "lblWARNING"); },
         "no image \"lblWARNING\""},
        {"button as menu item", [](ui::Program& p) { LoadOne<ui::MenuItem>(p, "cmdGO"); },
         "no menu item \"cmdGO\""},
        {"menu item as button", [](ui::Program& p) { LoadOne<ui::CommandButton>(p, "mnuABOUT"); },
         "no command button \"mnuABOUT\""},
    };
    for (const BindCase& c : cases) {
        SCOPED_TRACE(c.what);
        FakeHost host;
        ui::Program program(host);
        if (c.death) {
            // The statement runs in a child process, so this loop survives it. Without the
            // continue, the load below would end the test process itself.
            EXPECT_DEATH(c.load(program), c.death);
            continue;
        }
        c.load(program);
        // This program is never started, so the one window counted is the test form's, which
        // carries the layout's name.
        EXPECT_EQ(host.creations("frmWUGGLE"), 1);
    }
}

// A form that would answer for a control of another form.
class BorrowingForm : public ui::Form {
  public:
    BorrowingForm(ui::Program& program, const ui::CommandButton& other)
        : Form(program, ui::AboutWindowLayout()) {
        attach({{other, [] {}}});
    }
};

TEST(FormHandlers, TakeOnlyTheFormsOwnControls) {
    FakeHost host;
    ui::Program program(host);
    OneControlForm<ui::CommandButton> owner(program, "cmdGO");
    // Building the form must be enough to die: neither form is loaded and no event is sent. The
    // message names frmABOUT, the form asked to answer for cmdGO, not the window that has it.
    EXPECT_DEATH(BorrowingForm(program, owner.control),
                 "no command button or menu item \"cmdGO\" in window \"frmABOUT\"");
}

// The forms' controls are the whole of what they hand the host: every control that reaches it
// in a run through every handler is one of a form's, for the window it went to.
TEST_F(ProgramTest, EveryControlTheFormsHandTheHostIsOneTheyHold) {
    // Window and control names are kept as pairs, so a known control name sent to the wrong window
    // still counts as a miss.
    std::set<std::pair<std::string, std::string>> held;
    const ui::Form* forms[] = {&program.frmWUGGLE(), &program.frmABOUT(), &program.frmBADERROR()};
    for (const ui::Form* form : forms)
        for (const ui::Control* c : form->controls()) held.insert({form->layout().name, c->name()});

    ASSERT_TRUE(host.paint("frmWUGGLE"));
    ASSERT_TRUE(host.click("frmWUGGLE", "cmdGO"));  // nothing selected: every option is read
    host.select("frmWUGGLE", "optSUPER");
    ASSERT_TRUE(host.click("frmWUGGLE", "cmdGO"));
    host.select("frmWUGGLE", "optSEC4");
    ASSERT_TRUE(host.click("frmWUGGLE", "cmdGO"));
    // Equal numbers make a match and 51 is the first crash pick, so the dialog needed by the next
    // two clicks comes up. The tick is scaled by the run's range, hence queued after the run has
    // started.
    queueTick(5, 51, 42, 42);  // a crash
    ASSERT_TRUE(host.tick());
    ASSERT_TRUE(host.click("frmBADERROR", "cmdDETAILS"));
    ASSERT_TRUE(host.click("frmBADERROR", "cmdCLOSE"));

    // The calls whose first argument is a control. Calls on a whole window, such as "show
    // frmBADERROR", have no dot to split at and are skipped; a new call on a control goes
    // unchecked until it is added here.
    const std::set<std::string> namedCalls = {
        "setControlCaption", "setEnabled",    "setControlVisible", "setFocus",       "isSelected",
        "controlWidth",      "controlHeight", "setTimerInterval",  "setTimerEnabled"};
    int checked = 0;
    for (std::string line : host.log()) {
        if (line.rfind("? ", 0) == 0) line.erase(0, 2);
        const std::size_t space = line.find(' ');
        if (!namedCalls.count(line.substr(0, space))) continue;
        // Takes the second word: in "setEnabled frmBADERROR.cmdDETAILS false" the first space is
        // at 10, so the target is what lies between it and the next space. With no further space,
        // find gives npos and substr stops at the end of the line.
        const std::string target = line.substr(space + 1, line.find(' ', space + 1) - space - 1);
        const std::size_t dot = target.find('.');
        SCOPED_TRACE(line);
        EXPECT_TRUE(held.count({target.substr(0, dot), target.substr(dot + 1)}));
        ++checked;
    }
    // Fails if no line was recognised, when the loop above would have proved nothing.
    EXPECT_GT(checked, 0);
}

// A form on the control window's layout with one handler, of cmdGO's click.
class OneHandlerForm : public ui::Form {
  public:
    explicit OneHandlerForm(ui::Program& program) : Form(program, ui::ControlWindowLayout()) {
        // The members declared below are initialised before this body runs, so cmdGO is already
        // bound here. The handler keeps this, so the form must outlive its events.
        attach({{cmdGO, [this] { ++runs; }}});
    }
    ui::CommandButton cmdGO{*this, "cmdGO"};
    int runs = 0;
};

TEST(FormHandlers, AnEventReachesOnlyTheHandlerOfItsControlAndKind) {
    FakeHost host;
    ui::Program program(host);
    OneHandlerForm form(program);
    form.load();
    // First the right event for another control, then the right control with another event. Both
    // must pass without effect, and the click after them shows that the handler does work.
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
    // Nothing else here loads frmWUGGLE or frmBADERROR, so their count shows that start() makes
    // them.
    for (const char* name : {"frmWUGGLE", "frmABOUT", "frmBADERROR"}) {
        EXPECT_EQ(host.creations(name), 1) << name;
    }
}

}  // namespace
}  // namespace ui_testing

// The fake host keeps the contract the backends keep (tests/support/host_contract_test.cpp).
std::shared_ptr<host::Host> host_contract::MakeHost() {
    // Each call gives a new host, so callers share no windows or records.
    return std::make_shared<testing_support::FakeHost>();
}
