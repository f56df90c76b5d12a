#pragma once

// A host without a display for tests of the window layer. It keeps the state a real platform
// would keep for every window and control, records every call in order as a readable log,
// answers message boxes from a script and delivers events only when a test asks for them,
// and only where a real platform could (no click on a hidden window or a disabled button, no
// tick from an idle timer, nothing at all after end()). Ids the program passes it follow
// the hosts' one rule for controls (host/host.h); names a test asks about throw, to fail the
// test.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/host.h"
#include "scripted_random.h"

namespace testing_support {

class FakeHost : public host::Host {
  public:
    // The program draws from `script` unless a test hands it another stream, as the real
    // programs hand theirs the clock-seeded one.
    FakeHost() : random_(script) {}
    explicit FakeHost(core::RandomSource& random) : random_(random) {}
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    struct ControlState {
        host::ControlDesign design;  // as the window was created with it
        std::string caption;
        bool enabled = true;
        bool visible = true;
        bool selected = false;  // option buttons
        double width = 0, height = 0;
        int timerInterval = 0;  // timers: a new one is enabled with interval 0
        bool timerEnabled = true;
    };

    struct WindowState {
        host::FormDesign design;
        host::WindowEvents* events = nullptr;
        bool visible = false;
        std::string caption;
        double left = 0, top = 0;
        double width = 0, height = 0;  // outer size
        std::string focus;             // the control that holds the focus, if any
        std::map<std::string, ControlState> controls;
    };

    struct BoxCall {
        std::string text;
        core::BoxStyle style = core::BoxStyle::StopOk;
        std::string title;
        int openAtOnce = 0;  // boxes open while this one was, itself included
        core::BoxAnswer answer = core::BoxAnswer::NotShown;
    };

    struct DrawCall {
        std::string window;
        const host::Picture* picture = nullptr;
        double x = 0, y = 0;
    };

    // The platform as the test wants it. Outer width is client width plus frameWidth; outer
    // height is client height plus frameHeight, plus menuBarHeight for a window with a menu.
    double screenWidthTwips = 15360;  // 1024 x 768 pixels at 15 twips each
    double screenHeightTwips = 11520;
    double frameWidth = 90;
    double frameHeight = 405;
    double menuBarHeight = 300;
    std::string windowsDir = "C:\\WINDOWS";

    // Message boxes take their answers from the front of `answers`; once it is empty, each
    // is answered `defaultAnswer` (OK).
    std::deque<core::BoxAnswer> answers;
    core::BoxAnswer defaultAnswer = core::BoxAnswer::Ok;
    // Runs while a box is open, before it is answered: a test delivers ticks from here to
    // play a platform that keeps its timers going inside a modal loop.
    std::function<void(const BoxCall&)> whileBoxOpen;

    // Values a test queues for the program's random stream, where it uses the default one.
    ScriptedRandom script;

    // --- What a test does to the program, as a user or the platform would ---
    bool click(const std::string& window, const std::string& control);
    bool tick(const std::string& window = "frmWUGGLE", const std::string& timer = "Timer1");
    bool paint(const std::string& window);
    bool requestClose(const std::string& window);
    // Selects an option button; the others of its container are cleared, as on a real form.
    void select(const std::string& window, const std::string& option);

    // --- What a test looks at ---
    bool exists(const std::string& window) const;
    WindowState& window(const std::string& name);  // throws if it was never created
    ControlState& control(const std::string& window, const std::string& control);
    int creations(const std::string& window) const;

    // Every call in order, one line each. Queries begin with "? ", events the test delivered
    // with ">> "; every other line is a call that changes something.
    const std::vector<std::string>& log() const { return log_; }
    std::vector<std::string> changes() const;  // the log without queries and events
    const std::vector<BoxCall>& boxes() const { return boxes_; }
    const std::vector<DrawCall>& draws() const { return draws_; }
    void clearRecords();

    // Off: log, boxes and draws stop growing while every counter below still counts, so a
    // long unattended run keeps a fixed footprint.
    void setRecording(bool on) { recording_ = on; }

    std::uint64_t calls() const { return calls_; }
    std::uint64_t boxesShown() const { return boxesShown_; }
    std::uint64_t ticksDelivered() const { return ticksDelivered_; }
    std::uint64_t windowsDirQueries() const { return windowsDirQueries_; }
    int openBoxes() const { return openBoxes_; }
    int maxOpenBoxes() const { return maxOpenBoxes_; }
    bool ended() const { return ended_; }
    int callsAfterEnd() const { return callsAfterEnd_; }

    // --- host::Host ---
    core::BoxAnswer messageBox(const std::string& text, core::BoxStyle style,
                               const std::string& title) override;
    core::RandomSource& random() override;
    unsigned windowsDirectory(char* buffer, unsigned size) override;
    double screenWidth() override;
    double screenHeight() override;
    host::WindowId createWindow(const host::FormDesign& design,
                                host::WindowEvents& events) override;
    void show(host::WindowId w) override;
    void hide(host::WindowId w) override;
    bool isVisible(host::WindowId w) override;
    void setCaption(host::WindowId w, const std::string& caption) override;
    void setLeft(host::WindowId w, double twips) override;
    void setTop(host::WindowId w, double twips) override;
    void setHeight(host::WindowId w, double twips) override;
    double left(host::WindowId w) override;
    double top(host::WindowId w) override;
    double width(host::WindowId w) override;
    double height(host::WindowId w) override;
    void setControlCaption(host::ControlId control, const std::string& caption) override;
    void setEnabled(host::ControlId control, bool enabled) override;
    void setControlVisible(host::ControlId control, bool visible) override;
    void setFocus(host::ControlId control) override;
    bool isSelected(host::ControlId optionButton) override;
    double controlWidth(host::ControlId control) override;
    double controlHeight(host::ControlId control) override;
    void setTimerInterval(host::ControlId timer, int milliseconds) override;
    void setTimerEnabled(host::ControlId timer, bool enabled) override;
    void playAlert(host::WindowId w, host::AlertSound sound) override;
    void end() override;

    // A text as the log shows it: character 13 as \r, quotes and backslashes escaped.
    static std::string Quoted(const std::string& text);

  private:
    class PaintCanvas;

    WindowState& at(host::WindowId w);
    ControlState& controlOf(host::ControlId control,
                            host::NameKind wanted = host::NameKind::Control);
    // "window.control", as the log names a control.
    std::string nameOf(host::ControlId control);
    void record(std::string line);
    std::string nameOf(host::WindowId w);

    std::deque<WindowState> windows_;  // WindowId is the index plus one; references stay valid
    std::map<std::string, int> creations_;
    std::vector<std::string> log_;
    std::vector<BoxCall> boxes_;
    std::vector<DrawCall> draws_;
    bool recording_ = true;
    bool ended_ = false;
    std::uint64_t calls_ = 0, boxesShown_ = 0, ticksDelivered_ = 0, windowsDirQueries_ = 0;
    int openBoxes_ = 0, maxOpenBoxes_ = 0, callsAfterEnd_ = 0;
    core::RandomSource& random_;
};

}  // namespace testing_support
