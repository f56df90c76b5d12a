/*
 * Finds a control in a window's layout by name or by row number, and ends the program with one
 * diagnostic line where no suitable row exists. ControlOf searches by name and RowFor checks an
 * index; both have the row's kind judged by Takes. Failures pass through NoSuch to UnknownName,
 * which aborts, so callers get no error value to test.
 */
#include <cstdlib>
#include <string>

#include "host/common/standard_streams.h"
#include "host/host.h"

namespace host {

void UnknownName(const char* what, const std::string& name, const std::string& window) {
    std::string line = std::string("wuggle: no ") + what + " \"" + name + "\"";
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
        case NameKind::Window:
            // A window is no row of a layout, so every kind of control is refused.
            break;
    }
    return false;
}

void NoSuch(NameKind wanted, const std::string& name, const std::string& window) {
    // No case needs a break: UnknownName ends in abort, so control never falls into the next one.
    switch (wanted) {
        case NameKind::Window:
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
    std::abort();
}

int RowNamed(const FormDesign& design, const std::string& name) {
    // Where two rows share a name, the first one wins.
    for (std::size_t i = 0; i < design.controls.size(); ++i)
        if (design.controls[i].name == name) return static_cast<int>(i);
    return -1;
}

ControlId ControlOf(WindowId window, const FormDesign& design, const std::string& name,
                    NameKind wanted) {
    const int row = RowNamed(design, name);
    // A name not found becomes a null row, which RequireRow refuses, so the id below never holds
    // -1.
    RequireRow(wanted, row < 0 ? nullptr : &design.controls[static_cast<std::size_t>(row)], name,
               design.name);
    return ControlId{window, row};
}

const ControlDesign& RowFor(NameKind wanted, const FormDesign& design, int row) {
    // A row out of range has no name to show, so its number stands in: row 7 of 5 is reported as
    // "#7".
    if (row < 0 || static_cast<std::size_t>(row) >= design.controls.size())
        NoSuch(wanted, "#" + std::to_string(row), design.name);
    const ControlDesign& c = design.controls[static_cast<std::size_t>(row)];
    if (!Takes(wanted, c.kind)) NoSuch(wanted, c.name, design.name);
    return c;
}

}  // namespace host
