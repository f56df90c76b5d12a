#include "host/win32/host.h"

#include <windows.h>

#include "host/win32/dpi.h"
#include "host/win32/form_window.h"
#include "host/win32/message_box.h"
#include "host/win32/pictures.h"

namespace host::win32 {

Win32Host::Win32Host(core::RandomSource& random)
    : random_(random), pictures_(std::make_unique<PictureCache>()) {}

Win32Host::~Win32Host() = default;

int Win32Host::run() {
    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (TranslateKeys(forms_, msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

FormWindow& Win32Host::form(WindowId w) const {
    if (w < 1 || static_cast<std::size_t>(w) > forms_.size())
        NoSuch(NameKind::Window, std::to_string(w), "");
    return *forms_[static_cast<std::size_t>(w - 1)];
}

core::BoxAnswer Win32Host::messageBox(const std::string& text, core::BoxStyle style,
                                      const std::string& title) {
    return RunMessageBox(text, style, title);
}

unsigned Win32Host::windowsDirectory(char* buffer, unsigned size) {
    return GetWindowsDirectoryA(buffer, size);
}

double Win32Host::screenWidth() {
    return PixelsToTwips(GetSystemMetrics(SM_CXSCREEN), SystemDpi());
}

double Win32Host::screenHeight() {
    return PixelsToTwips(GetSystemMetrics(SM_CYSCREEN), SystemDpi());
}

WindowId Win32Host::createWindow(const FormSpec& design, WindowEvents& events) {
    forms_.push_back(std::make_unique<FormWindow>(design, events, *pictures_));
    return static_cast<WindowId>(forms_.size());
}

void Win32Host::show(WindowId w) {
    form(w).show();
}

void Win32Host::hide(WindowId w) {
    form(w).hide();
}

bool Win32Host::isVisible(WindowId w) {
    return form(w).isVisible();
}

void Win32Host::setCaption(WindowId w, const std::string& caption) {
    form(w).setCaption(caption);
}

void Win32Host::setLeft(WindowId w, double twips) {
    form(w).setLeft(twips);
}

void Win32Host::setTop(WindowId w, double twips) {
    form(w).setTop(twips);
}

void Win32Host::setHeight(WindowId w, double twips) {
    form(w).setOuterHeight(twips);
}

double Win32Host::left(WindowId w) {
    return form(w).left();
}

double Win32Host::top(WindowId w) {
    return form(w).top();
}

double Win32Host::width(WindowId w) {
    return form(w).width();
}

double Win32Host::height(WindowId w) {
    return form(w).height();
}

void Win32Host::setControlCaption(WindowId w, const std::string& control,
                                  const std::string& caption) {
    form(w).setControlCaption(control, caption);
}

void Win32Host::setEnabled(WindowId w, const std::string& control, bool enabled) {
    form(w).setEnabled(control, enabled);
}

void Win32Host::setControlVisible(WindowId w, const std::string& control, bool visible) {
    form(w).setControlVisible(control, visible);
}

void Win32Host::setFocus(WindowId w, const std::string& control) {
    form(w).setFocus(control);
}

bool Win32Host::isSelected(WindowId w, const std::string& optionButton) {
    return form(w).isSelected(optionButton);
}

double Win32Host::controlWidth(WindowId w, const std::string& control) {
    return form(w).controlWidth(control);
}

double Win32Host::controlHeight(WindowId w, const std::string& control) {
    return form(w).controlHeight(control);
}

void Win32Host::setTimerInterval(WindowId w, const std::string& timer, int milliseconds) {
    form(w).setTimerInterval(timer, milliseconds);
}

void Win32Host::setTimerEnabled(WindowId w, const std::string& timer, bool enabled) {
    form(w).setTimerEnabled(timer, enabled);
}

void Win32Host::end() {
    // At once, from however many message boxes deep: no handler runs after this.
    ExitProcess(0);
}

}  // namespace host::win32
