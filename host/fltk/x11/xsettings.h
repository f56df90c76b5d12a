#pragma once

// The desktop's own switch for event sounds, as its settings daemon publishes it to every X
// client (the XSETTINGS protocol: a property on the window that owns _XSETTINGS_S<screen>).
// Toolkit programs follow it; so do the boxes.

#include <optional>
#include <string>

namespace host::fltk {

// What the settings in `data`, the property's bytes in the protocol's layout, say of
// Net/EnableEventSounds; nothing where they do not name it or are cut short.
std::optional<bool> EventSoundsSettingIn(const std::string& data);

// Whether the desktop lets programs play event sounds: what its settings manager says, and yes
// where none runs or it says nothing. Two requests to the server, on the toolkit's display.
bool DesktopAllowsEventSounds();

}  // namespace host::fltk
