#include <cstdio>
#include <cstdlib>

#include "host/host.h"

namespace host {

void UnknownName(const char* what, const std::string& name, const std::string& window) {
    if (window.empty()) {
        std::fprintf(stderr, "wuggle: no %s \"%s\"\n", what, name.c_str());
    } else {
        std::fprintf(stderr, "wuggle: no %s \"%s\" in window \"%s\"\n", what, name.c_str(),
                     window.c_str());
    }
    std::fflush(stderr);
    std::abort();
}

}  // namespace host
