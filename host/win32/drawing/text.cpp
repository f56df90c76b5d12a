/*
 * Converts text between UTF-8 and UTF-16 and adjusts line breaks and ampersands on the wide form.
 * ControlText chains the outward steps: widen, complete the line breaks, then double the
 * ampersands unless the caption has an access key. ProgramText undoes the line breaks and narrows,
 * but leaves doubled ampersands as they are.
 */
#include "host/win32/drawing/text.h"

#include <windows.h>

namespace host::win32 {

std::wstring Widen(const std::string& utf8) {
    if (utf8.empty()) return {};
    // The first call only measures. Given an explicit length, it counts no terminator, so n is
    // exactly the size of the string.
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

std::string Narrow(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), n,
                        nullptr, nullptr);
    return utf8;
}

std::wstring DisplayText(const std::string& utf8) {
    const std::wstring wide = Widen(utf8);
    std::wstring out;
    out.reserve(wide.size() + 16);
    for (std::size_t i = 0; i < wide.size(); ++i) {
        out += wide[i];
        if (wide[i] == L'\r' && (i + 1 == wide.size() || wide[i + 1] != L'\n')) out += L'\n';
    }
    return out;
}

std::string ProgramText(const std::wstring& shown) {
    std::wstring out;
    out.reserve(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        out += shown[i];
        // Skips only a line feed that follows a carriage return; one standing alone is kept.
        if (shown[i] == L'\r' && i + 1 < shown.size() && shown[i + 1] == L'\n') ++i;
    }
    return Narrow(out);
}

std::wstring LiteralAmpersands(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        out += c;
        if (c == L'&') out += L'&';
    }
    return out;
}

std::wstring ControlText(const std::string& caption, bool accessKey) {
    const std::wstring shown = DisplayText(caption);
    return accessKey ? shown : LiteralAmpersands(shown);
}

}  // namespace host::win32
