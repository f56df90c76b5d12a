#include <cstdlib>

#include "host/common/standard_streams.h"
#include "host/host.h"

namespace host {

void UnknownName(const char* what, const std::string& name, const std::string& window) {
    std::string line = std::string("wuggle: no ") + what + " \"" + name + "\"";
    if (!window.empty()) line += " in window \"" + window + "\"";
    DiagnosticLine(line);
    std::abort();
}

}  // namespace host
