/*
 * Looks a form up by name among the host's forms to reach its native handles, and passes messages
 * with that same list of forms to the host's key translation.
 */
#include "tests/win32/native.h"

#include "host/win32/windows/form_window.h"

namespace win32_testing {
namespace {

// The pointer is borrowed, not owned by the caller; of two forms with the same name, the first in
// the host's list wins.
const host::win32::FormWindow* Named(const host::win32::Win32Host& host, const std::string& form) {
    for (auto& f : host.forms())
        if (f->name() == form) return f.get();
    return nullptr;
}

}  // namespace

HWND WindowHandle(const host::win32::Win32Host& host, const std::string& form) {
    const host::win32::FormWindow* f = Named(host, form);
    return f ? f->handle() : nullptr;
}

HWND ControlHandle(const host::win32::Win32Host& host, const std::string& form,
                   const std::string& control) {
    const host::win32::FormWindow* f = Named(host, form);
    return f ? f->controlHandle(control) : nullptr;
}

bool Translate(const host::win32::Win32Host& host, MSG& msg) {
    return host::win32::TranslateKeys(host.forms(), msg);
}

}  // namespace win32_testing
