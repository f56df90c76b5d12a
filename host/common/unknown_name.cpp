#include "host/common/unknown_name.h"

#include <cstdlib>

#include "host/common/standard_streams.h"

namespace host {

void UnknownName(const char* what, const std::string& name, const std::string& window) {
    std::string line = std::string("wuggle: no ") + what + " \"" + name + "\"";
    if (!window.empty()) line += " in window \"" + window + "\"";
    DiagnosticLine(line);
    std::abort();
}

bool Takes(Wanted wanted, ControlKind kind) {
    switch (wanted) {
        case Wanted::Control:
            return kind != ControlKind::Timer;
        case Wanted::OptionButton:
            return kind == ControlKind::OptionButton;
        case Wanted::Timer:
            return kind == ControlKind::Timer;
        case Wanted::Container:
            return kind == ControlKind::Frame || kind == ControlKind::PictureBox;
        case Wanted::Window:
            break;
    }
    return false;
}

void NoSuch(Wanted wanted, const std::string& name, const std::string& window) {
    switch (wanted) {
        case Wanted::Window:
            UnknownName("window with id", name, "");
        case Wanted::Control:
            UnknownName("control", name, window);
        case Wanted::OptionButton:
            UnknownName("option button", name, window);
        case Wanted::Timer:
            UnknownName("timer", name, window);
        case Wanted::Container:
            UnknownName("container", name, window);
    }
    std::abort();
}

}  // namespace host
