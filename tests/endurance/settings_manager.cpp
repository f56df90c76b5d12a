// A desktop's settings manager as far as event sounds go: owns _XSETTINGS_S0 on the display
// and publishes Net/EnableEventSounds with the value it is given, as a desktop's settings
// daemon does, until it is ended. Prints "ready" once it owns the settings.
// Usage: settings_manager 0|1

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings_manager 0|1\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "settings_manager: cannot open the display\n");
        return 1;
    }
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    // Least significant byte first: byte order, serial, one setting of type integer.
    const std::string name = "Net/EnableEventSounds";
    std::string data(
        "\0\0\0\0"
        "\0\0\0\0"
        "\1\0\0\0"
        "\0\0",
        14);
    data.push_back(static_cast<char>(name.size()));
    data.push_back('\0');
    data += name;
    data.append((4 - name.size() % 4) % 4, '\0');
    data.append(4, '\0');  // the setting's serial
    data.push_back(static_cast<char>(std::atoi(argv[1])));
    data.append(3, '\0');
    const Atom settings = XInternAtom(d, "_XSETTINGS_SETTINGS", False);
    const Atom selection = XInternAtom(d, "_XSETTINGS_S0", False);
    XChangeProperty(d, w, settings, settings, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data.data()),
                    static_cast<int>(data.size()));
    XSetSelectionOwner(d, selection, w, CurrentTime);
    if (XGetSelectionOwner(d, selection) != w) {
        std::fprintf(stderr, "settings_manager: another manager owns the settings\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
    }
}
