/*
 * Keeps every window in memory and turns the program's calls into log lines plus changes to that
 * state. Calls from the program carry ids, which at() and controlOf() resolve; calls from a test
 * carry names, which window() and control() look up. Events run the other way: click(), tick(),
 * paint() and requestClose() check that the event may happen, log it, then call the WindowEvents
 * object that createWindow() stored. That handler usually calls back into this host before the
 * test's call returns, so calls nest. All logging and call counting passes through record().
 */
#include "fake_host.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace testing_support {

namespace {

// Nine significant digits without trailing zeros: 15360 gives "15360" and 0.5 gives "0.5". The
// longest result, with sign and exponent, fits well within 32 bytes.
std::string Number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", v);
    return buffer;
}

const char* Flag(bool on) {
    return on ? "true" : "false";
}

}  // namespace

// Line breaks are escaped so that one call stays one log entry. Backslashes are doubled so that a
// backslash followed by n in the text reads differently from a real line break.
std::string FakeHost::Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Counting comes before the recording check, so the counters keep moving while the log is off. A
// call made after end() is counted but still carried out.
void FakeHost::record(std::string line) {
    ++calls_;
    if (ended_) ++callsAfterEnd_;
    if (recording_) log_.push_back(std::move(line));
}

FakeHost::WindowState& FakeHost::at(host::WindowId w) {
    // Ids start at 1, so 0 must be refused before the subtraction below would wrap it to a huge
    // index. Indexing relies on NoSuch() not returning.
    if (w < 1 || static_cast<std::size_t>(w) > windows_.size()) {
        host::NoSuch(host::NameKind::Window, std::to_string(w), "");
    }
    return windows_[static_cast<std::size_t>(w - 1)];
}

std::string FakeHost::nameOf(host::WindowId w) {
    return at(w).design.name;
}

// The layout is indexed by row but the states are keyed by name, so RowFor() first checks the row
// against the wanted kind and then supplies the key.
FakeHost::ControlState& FakeHost::controlOf(host::ControlId control, host::NameKind wanted) {
    WindowState& s = at(control.window);
    return s.controls.at(host::RowFor(wanted, s.design, control.row).name);
}

std::string FakeHost::nameOf(host::ControlId control) {
    const WindowState& s = at(control.window);
    // A negative row becomes a huge unsigned value here, so it fails the size test and is named
    // like "#-1" instead of being used as an index. The setters log this name before controlOf()
    // refuses the row.
    const auto row = static_cast<std::size_t>(control.row);
    return s.design.name + "." +
           (row < s.design.controls.size() ? s.design.controls[row].name
                                           : "#" + std::to_string(control.row));
}

// --- test side ---

bool FakeHost::click(const std::string& window, const std::string& control) {
    // exists() has to come first, because window() throws for an unknown name while a click there
    // should just report false.
    if (ended_ || !exists(window)) return false;
    WindowState& s = this->window(window);
    if (!s.visible) return false;
    const bool isMenu =
        std::any_of(s.design.menu.begin(), s.design.menu.end(),
                    [&](const host::MenuItemDesign& m) { return m.name == control; });
    // Menu items have no ControlState, so the enabled and visible tests apply to controls alone.
    if (!isMenu) {
        const auto it = s.controls.find(control);
        if (it == s.controls.end() || !it->second.enabled || !it->second.visible) return false;
    }
    host::WindowEvents* events = s.events;
    record(">> click " + window + "." + control);
    events->onClick(control);
    return true;
}

bool FakeHost::tick(const std::string& window, const std::string& timer) {
    if (ended_ || !exists(window)) return false;
    // An unknown timer name throws here, whereas an unknown window has already returned false.
    ControlState& t = control(window, timer);
    // A new timer has interval 0 and stays idle until the program sets a positive one. No clock
    // runs: the size of the interval does not matter, and one call delivers one tick.
    if (t.timerInterval <= 0 || !t.timerEnabled) return false;
    host::WindowEvents* events = this->window(window).events;
    ++ticksDelivered_;
    record(">> tick " + window + "." + timer);
    events->onTick(timer);
    return true;
}

// Made on the stack for a single onPaint() call, so a handler must not keep a reference to it.
class FakeHost::PaintCanvas final : public host::Canvas {
  public:
    PaintCanvas(FakeHost& host, std::string window) : host_(host), window_(std::move(window)) {}
    void drawPicture(const host::Picture& picture, double x, double y) override {
        host_.record("drawPicture " + window_ + " " + Number(x) + " " + Number(y));
        // The picture is kept by address, not copied, so it must outlive any use a test makes of
        // the pointer in draws().
        if (host_.recording_) host_.draws_.push_back({window_, &picture, x, y});
    }

  private:
    FakeHost& host_;
    std::string window_;
};

bool FakeHost::paint(const std::string& window) {
    if (ended_ || !exists(window)) return false;
    host::WindowEvents* events = this->window(window).events;
    record(">> paint " + window);
    PaintCanvas canvas(*this, window);
    events->onPaint(canvas);
    return true;
}

// Delivers the request and nothing more: the window stays as it is unless the handler hides it or
// ends the program.
bool FakeHost::requestClose(const std::string& window) {
    if (ended_ || !exists(window)) return false;
    host::WindowEvents* events = this->window(window).events;
    record(">> close " + window);
    events->onCloseRequest();
    return true;
}

void FakeHost::select(const std::string& window, const std::string& option) {
    WindowState& s = this->window(window);
    ControlState& chosen = control(window, option);
    // The chosen button belongs to the group being cleared, so it has to be set after this loop.
    // Nothing is logged and no event is sent; the program sees the change when it asks
    // isSelected().
    for (auto& [name, c] : s.controls) {
        if (c.design.kind == host::ControlKind::OptionButton &&
            c.design.container == chosen.design.container) {
            c.selected = false;
        }
    }
    chosen.selected = true;
}

bool FakeHost::exists(const std::string& window) const {
    return std::any_of(windows_.begin(), windows_.end(),
                       [&](const WindowState& s) { return s.design.name == window; });
}

FakeHost::WindowState& FakeHost::window(const std::string& name) {
    // If one design was created twice, the first window wins here and the later one is reachable
    // by its id alone.
    for (WindowState& s : windows_) {
        if (s.design.name == name) return s;
    }
    throw std::out_of_range("no window " + name + " was created");
}

FakeHost::ControlState& FakeHost::control(const std::string& window, const std::string& control) {
    // The parameter hides the method of the same name, hence the explicit this.
    WindowState& s = this->window(window);
    const auto it = s.controls.find(control);
    if (it == s.controls.end()) {
        throw std::out_of_range("window " + window + " has no control " + control);
    }
    return it->second;
}

int FakeHost::creations(const std::string& window) const {
    const auto it = creations_.find(window);
    return it == creations_.end() ? 0 : it->second;
}

std::vector<std::string> FakeHost::changes() const {
    std::vector<std::string> out;
    for (const std::string& line : log_) {
        // rfind with position 0 is a prefix test, so a caption that merely contains "? " does not
        // drop its line.
        if (line.rfind("? ", 0) != 0 && line.rfind(">> ", 0) != 0) out.push_back(line);
    }
    return out;
}

// Counters, creations and window states are left alone, so a test can clear the log halfway and
// still compare totals.
void FakeHost::clearRecords() {
    log_.clear();
    boxes_.clear();
    draws_.clear();
}

// --- host::Host ---

core::BoxAnswer FakeHost::messageBox(const std::string& text, core::BoxStyle style,
                                     const std::string& title) {
    record("messageBox " + std::to_string(core::Code(style)) + " " + Quoted(title) + " " +
           Quoted(text));
    ++boxesShown_;
    // Raised before the callback runs, so a box opened from within it sees 2 open boxes and lifts
    // the maximum to 2.
    ++openBoxes_;
    maxOpenBoxes_ = std::max(maxOpenBoxes_, openBoxes_);
    BoxCall call{text, style, title, openBoxes_, core::BoxAnswer::NotShown};
    if (whileBoxOpen) whileBoxOpen(call);
    // The script is read after the callback, which may therefore still queue an answer. A nested
    // box finishes first: it takes the front answer and enters boxes_ before the outer one,
    // although the log lists the outer one first.
    if (answers.empty()) {
        call.answer = defaultAnswer;
    } else {
        call.answer = answers.front();
        answers.pop_front();
    }
    --openBoxes_;
    if (recording_) boxes_.push_back(call);
    return call.answer;
}

core::RandomSource& FakeHost::random() {
    return random_;
}

unsigned FakeHost::windowsDirectory(char* buffer, unsigned size) {
    record("? windowsDirectory " + std::to_string(size));
    ++windowsDirQueries_;
    // Copies at most size characters and terminates the text only if there is room. The default
    // directory has 10 characters: a size of 11 gets them plus the terminator, a size of 10 gets
    // them without it, so the returned length is what tells where the text ends.
    const unsigned n = static_cast<unsigned>(std::min<std::size_t>(windowsDir.size(), size));
    std::memcpy(buffer, windowsDir.data(), n);
    if (n < size) buffer[n] = '\0';
    return n;
}

double FakeHost::screenWidth() {
    record("? screenWidth = " + Number(screenWidthTwips));
    return screenWidthTwips;
}

double FakeHost::screenHeight() {
    record("? screenHeight = " + Number(screenHeightTwips));
    return screenHeightTwips;
}

host::WindowId FakeHost::createWindow(const host::FormDesign& design, host::WindowEvents& events) {
    record("createWindow " + design.name);
    ++creations_[design.name];
    WindowState s;
    s.design = design;
    // The design is copied but the events object is not: it must live as long as events can be
    // delivered to this window.
    s.events = &events;
    s.caption = design.caption;
    s.width = design.clientWidth + frameWidth;
    // Worked out once, so changing the frame sizes later leaves existing windows alone. With the
    // defaults, a 3600 by 2400 client area with a menu becomes 3690 by 3105.
    s.height = design.clientHeight + frameHeight + (design.menu.empty() ? 0 : menuBarHeight);
    for (const host::ControlDesign& c : design.controls) {
        ControlState cs;
        cs.design = c;
        cs.caption = c.caption;
        cs.visible = c.visible;
        cs.width = c.width;
        cs.height = c.height;
        // emplace keeps the first entry for a name, so two rows with the same name would share one
        // state.
        s.controls.emplace(c.name, std::move(cs));
    }
    windows_.push_back(std::move(s));
    // The size after the push is the new index plus one, which is the id at() expects.
    return static_cast<host::WindowId>(windows_.size());
}

void FakeHost::show(host::WindowId w) {
    // nameOf() resolves the id before record() runs, so an unknown window ends the program without
    // leaving a log line.
    record("show " + nameOf(w));
    at(w).visible = true;
}

void FakeHost::hide(host::WindowId w) {
    record("hide " + nameOf(w));
    at(w).visible = false;
}

bool FakeHost::isVisible(host::WindowId w) {
    record("? isVisible " + nameOf(w));
    return at(w).visible;
}

void FakeHost::setCaption(host::WindowId w, const std::string& caption) {
    record("setCaption " + nameOf(w) + " " + Quoted(caption));
    at(w).caption = caption;
}

void FakeHost::setLeft(host::WindowId w, double twips) {
    record("setLeft " + nameOf(w) + " " + Number(twips));
    at(w).left = twips;
}

void FakeHost::setTop(host::WindowId w, double twips) {
    record("setTop " + nameOf(w) + " " + Number(twips));
    at(w).top = twips;
}

void FakeHost::setHeight(host::WindowId w, double twips) {
    record("setHeight " + nameOf(w) + " " + Number(twips));
    at(w).height = twips;
}

double FakeHost::left(host::WindowId w) {
    record("? left " + nameOf(w) + " = " + Number(at(w).left));
    return at(w).left;
}

double FakeHost::top(host::WindowId w) {
    record("? top " + nameOf(w) + " = " + Number(at(w).top));
    return at(w).top;
}

double FakeHost::width(host::WindowId w) {
    record("? width " + nameOf(w) + " = " + Number(at(w).width));
    return at(w).width;
}

double FakeHost::height(host::WindowId w) {
    record("? height " + nameOf(w) + " = " + Number(at(w).height));
    return at(w).height;
}

void FakeHost::setControlCaption(host::ControlId control, const std::string& caption) {
    record("setControlCaption " + nameOf(control) + " " + Quoted(caption));
    controlOf(control).caption = caption;
}

void FakeHost::setEnabled(host::ControlId control, bool enabled) {
    record("setEnabled " + nameOf(control) + " " + Flag(enabled));
    controlOf(control).enabled = enabled;
}

void FakeHost::setControlVisible(host::ControlId control, bool visible) {
    record("setControlVisible " + nameOf(control) + " " + Flag(visible));
    controlOf(control).visible = visible;
}

void FakeHost::setFocus(host::ControlId control) {
    record("setFocus " + nameOf(control));
    at(control.window).focus = controlOf(control).design.name;
}

bool FakeHost::isSelected(host::ControlId optionButton) {
    // Read before logging because the line includes the answer; a row of another kind is refused
    // here first.
    const bool selected = controlOf(optionButton, host::NameKind::OptionButton).selected;
    record("? isSelected " + nameOf(optionButton) + " = " + Flag(selected));
    return selected;
}

double FakeHost::controlWidth(host::ControlId control) {
    const double v = controlOf(control).width;
    record("? controlWidth " + nameOf(control) + " = " + Number(v));
    return v;
}

double FakeHost::controlHeight(host::ControlId control) {
    const double v = controlOf(control).height;
    record("? controlHeight " + nameOf(control) + " = " + Number(v));
    return v;
}

void FakeHost::setTimerInterval(host::ControlId timer, int milliseconds) {
    record("setTimerInterval " + nameOf(timer) + " " + std::to_string(milliseconds));
    controlOf(timer, host::NameKind::Timer).timerInterval = milliseconds;
}

void FakeHost::setTimerEnabled(host::ControlId timer, bool enabled) {
    record("setTimerEnabled " + nameOf(timer) + " " + Flag(enabled));
    controlOf(timer, host::NameKind::Timer).timerEnabled = enabled;
}

void FakeHost::playAlert(host::WindowId w, host::AlertSound sound) {
    // Indexed by the enum's value, so the order must follow AlertSound, and a new sound needs a
    // name here.
    static const char* const kNames[] = {"error", "warning", "information"};
    // A sound whose window is not on the screen has no source the desktop could look at.
    record("playAlert " + nameOf(w) + " " + kNames[static_cast<int>(sound)] +
           (at(w).visible ? "" : " (hidden)"));
}

void FakeHost::end() {
    // Logged before the flag is set, so the first end() does not count as a call after the end,
    // while a second one would. Control returns to the caller as usual.
    record("end");
    ended_ = true;
}

}  // namespace testing_support
