#pragma once

// The contract every host keeps alike (host/host.h), as one table of calls that each test
// program runs against its own host: the fake host, and each backend on its platform.

#include <memory>

#include "host/host.h"

namespace host_contract {

// A fresh host of the program's platform, ready to make windows. Each program that compiles
// the contract defines it; the host may own whatever it needs (its random stream) alongside.
std::shared_ptr<host::Host> MakeHost();

}  // namespace host_contract
