#pragma once

// The Linux host for the program's entry: the host services on FLTK 1.3 and X11. Nothing of
// the toolkit or of X11 shows through this header.

#include <memory>
#include <optional>
#include <string>

#include "host/common/running_host.h"

namespace host::fltk {

// Opens the X display for the toolkit. On failure it returns the one line to print
// ("cannot open display ...") and opens nothing.
std::optional<std::string> OpenDisplay();

// The host on the open display (OpenDisplay). `random` outlives the host.
std::unique_ptr<RunningHost> MakeHost(core::RandomSource& random);

}  // namespace host::fltk
