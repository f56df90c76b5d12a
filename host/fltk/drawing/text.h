#pragma once

#include <string>

namespace host::fltk {

// The text as the toolkit draws it: the system's line break, character 13, becomes the
// toolkit's "\n"; a CR LF pair is one break. Nothing else changes.
std::string DisplayText(const std::string& text);

// The access key of a caption that marks one with "&" (lower case), or 0: "&&" is a literal
// ampersand and marks nothing, and a trailing "&" marks nothing either.
char AccessKeyOf(const std::string& caption);

}  // namespace host::fltk
