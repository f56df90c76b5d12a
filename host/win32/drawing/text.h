#pragma once

// The program keeps its texts in UTF-8 with a lone carriage return as the line break; Windows
// wants UTF-16 and breaks lines on CR LF.

#include <string>

namespace host::win32 {

std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& wide);

// Every CR that no LF follows becomes CR LF, so that Windows' text drawing starts a new line
// exactly where the program's text has its break.
std::wstring DisplayText(const std::string& utf8);

// The inverse of DisplayText, for reading back what a window shows.
std::string ProgramText(const std::wstring& shown);

// A button marks its access key with "&"; a caption without one must show every "&" as it
// stands, which Windows spells "&&".
std::wstring LiteralAmpersands(const std::wstring& text);

// A caption as a control shows it: "&" marks the access key only where the design says so.
std::wstring ControlText(const std::string& caption, bool accessKey);

}  // namespace host::win32
