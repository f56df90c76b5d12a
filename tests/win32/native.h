#pragma once

// What a test reaches behind the host: the native windows of its forms and controls, found
// by name as a person at the screen finds them, and the host's own keyboard handling for a
// test that serves the messages itself.

#include <windows.h>

#include <string>

#include "host/win32/win32_host.h"

namespace win32_testing {

// Null when the host has no such form, or the form no such control or none with a window of
// its own (an image, a timer).
HWND WindowHandle(const host::win32::Win32Host& host, const std::string& form);
HWND ControlHandle(const host::win32::Win32Host& host, const std::string& form,
                   const std::string& control);

// What the host's message loop does with a message before dispatching it; true when the
// message has been dealt with and must not be dispatched.
bool Translate(const host::win32::Win32Host& host, MSG& msg);

}  // namespace win32_testing
