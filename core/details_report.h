#pragma once

#include <string>

#include "core/random_source.h"

namespace core {

// The fake page-fault report: exactly 32 draws from the stream as it stands (no reseed), ten
// lines joined by character 13 with nothing after the last.
std::string BuildDetailsReport(const std::string& program, RandomSource& random);

}  // namespace core
