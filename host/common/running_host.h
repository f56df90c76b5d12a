#pragma once

// A platform's host as the program's entry holds it: the services of host.h, and the loop
// that serves them until the program ends.

#include "host/host.h"

namespace host {

class RunningHost : public Host {
  public:
    // Serves the platform's events until end(); returns the program's exit code.
    virtual int run() = 0;
};

}  // namespace host
