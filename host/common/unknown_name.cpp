/*
 * Ends the program over a name that cannot be served: NoSuch picks the wording for the kind of
 * name, and UnknownName writes the line and aborts. Takes is the separate test of whether a kind
 * of control suits a kind of request.
 */
#include <cstdlib>

#include "host/common/standard_streams.h"
#include "host/host.h"

namespace host {

void UnknownName(const char* what, const std::string& name, const std::string& window) {
    std::string line = std::string("wuggle: no ") + what + " \"" + name + "\"";
    // A failed window lookup passes no window name, so id 7 gives: wuggle: no window with id "7".
    if (!window.empty()) line += " in window \"" + window + "\"";
    DiagnosticLine(line);
    std::abort();
}

bool Takes(NameKind wanted, ControlKind kind) {
    switch (wanted) {
        case NameKind::Control:
            return kind != ControlKind::Timer;
        case NameKind::OptionButton:
            return kind == ControlKind::OptionButton;
        case NameKind::Timer:
            return kind == ControlKind::Timer;
        case NameKind::Container:
            return kind == ControlKind::Frame || kind == ControlKind::PictureBox;
        // A window is not a control of any kind, so this falls out to false.
        case NameKind::Window:
            break;
    }
    return false;
}

void NoSuch(NameKind wanted, const std::string& name, const std::string& window) {
    switch (wanted) {
        case NameKind::Window:
            // No break is needed between these cases, since UnknownName aborts and never returns.
            UnknownName("window with id", name, "");
        case NameKind::Control:
            UnknownName("control", name, window);
        case NameKind::OptionButton:
            UnknownName("option button", name, window);
        case NameKind::Timer:
            UnknownName("timer", name, window);
        case NameKind::Container:
            UnknownName("container", name, window);
    }
    // Reached only by a value outside the listed kinds.
    std::abort();
}

}  // namespace host
