#pragma once

// The Windows host for the program's entry: the host services on the plain Win32 API.
// Nothing of Windows itself shows through this header.

#include <memory>

#include "host/common/running_host.h"

namespace host::win32 {

// `random` outlives the host.
std::unique_ptr<RunningHost> MakeHost(core::RandomSource& random);

}  // namespace host::win32
