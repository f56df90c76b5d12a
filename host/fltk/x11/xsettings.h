#pragma once

// The desktop's own switch for event sounds, as its settings daemon publishes it to every X
// client (the XSETTINGS protocol: a property on the window that owns _XSETTINGS_S<screen>).
// Toolkit programs follow it; so do the boxes.

#include <optional>
#include <string>

union _XEvent;  // Xlib's XEvent; the header stays free of Xlib and its macros

namespace host::fltk {

// What the settings in `data`, the property's bytes in the protocol's layout, say of
// Net/EnableEventSounds; nothing where they do not name it or are cut short.
std::optional<bool> EventSoundsSettingIn(const std::string& data);

// The desktop's switch as one host follows it. It is read from the server at the first ask
// (the host asks before its loop first waits), which waits for two answers (three with a
// manager running), and again as the server tells of a change: the manager rewrites its
// settings, its window goes, or a new manager announces itself on the root. An alert waits
// for none of it: a wait sends on every request made before it, and the crash dialog's map
// would go out with the picture drawn before its caption was set. Where no manager runs, or
// it says nothing, sounds are allowed.
class EventSoundsSwitch {
  public:
    // Reads the switch again where an event says it has changed, once it has been read;
    // sees every event of the host.
    void onEvent(const _XEvent& e);
    // Whether the desktop lets programs play event sounds now.
    bool allowed();

  private:
    void read();

    std::optional<bool> allowed_;
    unsigned long owner_ = 0;  // the manager's window as it was read, 0 when none ran
    // _XSETTINGS_S<screen>, _XSETTINGS_SETTINGS and MANAGER, interned with the first read.
    unsigned long selection_ = 0;
    unsigned long settings_ = 0;
    unsigned long manager_ = 0;
};

}  // namespace host::fltk
