#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/module1.h"
#include "core/random_source.h"

namespace core {

// The platform's Windows-directory query: fills up to `size` single-byte characters of
// `buffer` and returns a count that nobody looks at.
using WindowsDirQuery = std::function<unsigned(char* buffer, unsigned size)>;

// One tick's message table: entries 1 to 50 are the rows, entry 0 stays empty.
using ErrorTable = std::array<std::string, 51>;

constexpr unsigned kWindowsDirBufferSize = 145;

// The text before the first NUL of a 145-character buffer that starts all NUL and that the
// query fills; the whole buffer when the query leaves no NUL; empty when it writes nothing.
std::string GetWindowsDir(const WindowsDirQuery& query);

// Draws the six catalogue fields (exactly six values), asks for the Windows directory once and
// composes rows 1 to 50.
ErrorTable BuildErrorTable(RandomSource& random, const WindowsDirQuery& query);

// Writes the 25 fixed names into the program list. Draws nothing.
void FillProgramList(ProgramList& programs);

}  // namespace core
