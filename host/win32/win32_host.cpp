/*
 * Runs the thread's message loop and carries out the program's window requests on native forms.
 * createWindow adds a FormWindow to forms_ and hands out its number; later calls turn that number
 * back into the form through form() and pass the work on, doing nothing or answering 0 or false
 * when there is none. Positions and sizes cross this boundary in twips and are converted with the
 * DPI of the form concerned, or the system's for the screen. Messages fetched by run() go through
 * translate() first, which takes care of keyboard navigation.
 */
#include "host/win32/win32_host.h"

#include <commctrl.h>

#include "host/win32/dpi.h"
#include "host/win32/text_convert.h"

namespace host::win32 {

// A null `random` selects the host's own clock_. The standard control classes are registered here,
// before createWindow can make a form that needs them.
Win32Host::Win32Host(core::RandomSource* random) : random_(random ? random : &clock_) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

Win32Host::~Win32Host() = default;

// Returns true when the message is finished with and must not be dispatched again. The top-level
// window decides which form it belongs to, so a key pressed in a nested control still finds its
// form; a message without a window matches none.
bool Win32Host::translate(MSG& msg) {
    HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    for (auto& f : forms_) {
        if (f->handle() != root) continue;
        // Tab follows the forms' tab indexes, which Windows' own navigation cannot: it goes by
        // the order of the windows and passes picture boxes by.
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB &&
            !(GetKeyState(VK_CONTROL) & 0x8000) && !(GetKeyState(VK_MENU) & 0x8000)) {
            // The high bit of GetKeyState means the key is down, so the argument is true for
            // Shift+Tab. With Ctrl or Alt held, Tab does not get here and goes on to
            // IsDialogMessageW.
            f->cycleFocus((GetKeyState(VK_SHIFT) & 0x8000) != 0);
            return true;
        }
        // The rest of the same Tab press is swallowed too, or the control that has just received
        // the focus would see it.
        if ((msg.message == WM_CHAR || msg.message == WM_KEYUP) && msg.wParam == VK_TAB)
            return true;
        // The arrow keys and access keys move between a form's controls as in a dialog.
        return IsDialogMessageW(root, &msg);
    }
    return false;
}

int Win32Host::run() {
    MSG msg{};
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; comparing with > 0 ends the loop on
    // both.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // IsDialogMessageW has already translated and dispatched what it accepts, so dispatching
        // it here would deliver it twice.
        if (translate(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

// Window numbers start at 1: number 1 is forms_[0]. Zero, negative numbers and those past the end
// give null, which the callers test for.
FormWindow* Win32Host::form(WindowId w) const {
    if (w < 1 || static_cast<std::size_t>(w) > forms_.size()) return nullptr;
    return forms_[static_cast<std::size_t>(w - 1)].get();
}

HWND Win32Host::windowHandle(const std::string& name) const {
    for (auto& f : forms_)
        if (f->name() == name) return f->handle();
    return nullptr;
}

HWND Win32Host::controlHandle(const std::string& name, const std::string& control) const {
    for (auto& f : forms_)
        if (f->name() == name) return f->controlHandle(control);
    return nullptr;
}

int Win32Host::messageBox(const std::string& text, int style, const std::string& title) {
    // Modal to whichever window of ours is active, the box of an earlier tick included, so that
    // stacked boxes are answered from the top. Its own loop keeps dispatching our timers.
    return MessageBoxW(GetActiveWindow(), DisplayText(text).c_str(), DisplayText(title).c_str(),
                       static_cast<UINT>(style));
}

// Uses the ANSI call, so the path is in the system's code page and not UTF-8. The result is the
// length without the terminator, the size needed if the buffer is too small, or 0 on failure.
unsigned Win32Host::windowsDirectory(char* buffer, unsigned size) {
    return GetWindowsDirectoryA(buffer, size);
}

double Win32Host::screenWidth() {
    return PixelsToTwips(GetSystemMetrics(SM_CXSCREEN), SystemDpi());
}

double Win32Host::screenHeight() {
    return PixelsToTwips(GetSystemMetrics(SM_CYSCREEN), SystemDpi());
}

// The number is the count after the insertion, so the first form gets 1. `events` is called from
// the window's later messages and has to live as long as they can arrive.
WindowId Win32Host::createWindow(const FormSpec& design, WindowEvents& events) {
    forms_.push_back(std::make_unique<FormWindow>(design, events, pictures_));
    return static_cast<WindowId>(forms_.size());
}

void Win32Host::show(WindowId w) {
    if (FormWindow* f = form(w)) f->show();
}

void Win32Host::hide(WindowId w) {
    if (FormWindow* f = form(w)) f->hide();
}

bool Win32Host::isVisible(WindowId w) {
    FormWindow* f = form(w);
    return f && IsWindowVisible(f->handle());
}

void Win32Host::setCaption(WindowId w, const std::string& caption) {
    if (FormWindow* f = form(w)) f->setCaption(caption);
}

// The whole window in screen pixels, frame and caption included; all zeros if there is no such
// form.
RECT Win32Host::outerRect(WindowId w) const {
    RECT r{};
    if (FormWindow* f = form(w)) GetWindowRect(f->handle(), &r);
    return r;
}

void Win32Host::moveTo(WindowId w, int x, int y) {
    if (FormWindow* f = form(w))
        SetWindowPos(f->handle(), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// SetWindowPos takes both coordinates at once, so the current top is read back and passed along
// unchanged; setTop does the same with the left edge.
void Win32Host::setLeft(WindowId w, double twips) {
    if (FormWindow* f = form(w)) moveTo(w, TwipsToPixels(twips, f->dpi()), outerRect(w).top);
}

void Win32Host::setTop(WindowId w, double twips) {
    if (FormWindow* f = form(w)) moveTo(w, outerRect(w).left, TwipsToPixels(twips, f->dpi()));
}

void Win32Host::setHeight(WindowId w, double twips) {
    if (FormWindow* f = form(w)) f->setOuterHeight(twips);
}

double Win32Host::left(WindowId w) {
    FormWindow* f = form(w);
    return f ? PixelsToTwips(outerRect(w).left, f->dpi()) : 0;
}

double Win32Host::top(WindowId w) {
    FormWindow* f = form(w);
    return f ? PixelsToTwips(outerRect(w).top, f->dpi()) : 0;
}

double Win32Host::width(WindowId w) {
    FormWindow* f = form(w);
    const RECT r = outerRect(w);
    return f ? PixelsToTwips(r.right - r.left, f->dpi()) : 0;
}

double Win32Host::height(WindowId w) {
    FormWindow* f = form(w);
    const RECT r = outerRect(w);
    return f ? PixelsToTwips(r.bottom - r.top, f->dpi()) : 0;
}

void Win32Host::setControlCaption(WindowId w, const std::string& control,
                                  const std::string& caption) {
    if (FormWindow* f = form(w)) f->setControlCaption(control, caption);
}

void Win32Host::setEnabled(WindowId w, const std::string& control, bool enabled) {
    if (FormWindow* f = form(w)) f->setEnabled(control, enabled);
}

void Win32Host::setControlVisible(WindowId w, const std::string& control, bool visible) {
    if (FormWindow* f = form(w)) f->setControlVisible(control, visible);
}

void Win32Host::setFocus(WindowId w, const std::string& control) {
    if (FormWindow* f = form(w)) f->setFocus(control);
}

bool Win32Host::isSelected(WindowId w, const std::string& optionButton) {
    FormWindow* f = form(w);
    return f && f->isSelected(optionButton);
}

double Win32Host::controlWidth(WindowId w, const std::string& control) {
    FormWindow* f = form(w);
    return f ? f->controlWidth(control) : 0;
}

double Win32Host::controlHeight(WindowId w, const std::string& control) {
    FormWindow* f = form(w);
    return f ? f->controlHeight(control) : 0;
}

// A tick is reported only while the timer is enabled and its interval is above 0, so this and
// setTimerEnabled both have a say.
void Win32Host::setTimerInterval(WindowId w, const std::string& timer, int milliseconds) {
    if (FormWindow* f = form(w)) f->setTimerInterval(timer, milliseconds);
}

void Win32Host::setTimerEnabled(WindowId w, const std::string& timer, bool enabled) {
    if (FormWindow* f = form(w)) f->setTimerEnabled(timer, enabled);
}

void Win32Host::drawPicture(WindowId w, const Picture& picture, double x, double y) {
    if (FormWindow* f = form(w)) f->drawPicture(picture, x, y);
}

void Win32Host::end() {
    // At once, from however many message boxes deep: no handler runs after this.
    ExitProcess(0);
}

}  // namespace host::win32
