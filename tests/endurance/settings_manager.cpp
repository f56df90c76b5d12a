// A desktop's settings manager as far as event sounds go: owns _XSETTINGS_S0 on the display,
// announces itself on the root as a new manager does, and publishes Net/EnableEventSounds with
// the value it is given, as a desktop's settings daemon does. Prints "ready" once it owns the
// settings. Each line on its standard input then is a command, answered once the server has
// carried it out: "0" or "1" publishes that value ("set N"), "end" destroys the manager's
// window and ends ("gone"). Without commands it runs until it is ended.
// Usage: settings_manager 0|1

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Least significant byte first: byte order, serial, one setting of type integer.
std::string SettingsSaying(int value, unsigned serial) {
    const std::string name = "Net/EnableEventSounds";
    std::string data(4, '\0');
    for (int i = 0; i < 4; ++i) data.push_back(static_cast<char>(serial >> (8 * i)));
    data += std::string("\1\0\0\0\0\0", 6);
    data.push_back(static_cast<char>(name.size()));
    data.push_back('\0');
    data += name;
    data.append((4 - name.size() % 4) % 4, '\0');
    for (int i = 0; i < 4; ++i) data.push_back(static_cast<char>(serial >> (8 * i)));
    data.push_back(static_cast<char>(value));
    data.append(3, '\0');
    return data;
}

void Publish(Display* d, Window w, int value, unsigned serial) {
    const Atom settings = XInternAtom(d, "_XSETTINGS_SETTINGS", False);
    const std::string data = SettingsSaying(value, serial);
    XChangeProperty(d, w, settings, settings, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data.data()),
                    static_cast<int>(data.size()));
}

}  // namespace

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
    unsigned serial = 0;
    Publish(d, w, std::atoi(argv[1]), serial);
    const Atom selection = XInternAtom(d, "_XSETTINGS_S0", False);
    XSetSelectionOwner(d, selection, w, CurrentTime);
    if (XGetSelectionOwner(d, selection) != w) {
        std::fprintf(stderr, "settings_manager: another manager owns the settings\n");
        return 1;
    }
    XEvent announce{};
    announce.xclient.type = ClientMessage;
    announce.xclient.window = DefaultRootWindow(d);
    announce.xclient.message_type = XInternAtom(d, "MANAGER", False);
    announce.xclient.format = 32;
    announce.xclient.data.l[0] = CurrentTime;
    announce.xclient.data.l[1] = static_cast<long>(selection);
    announce.xclient.data.l[2] = static_cast<long>(w);
    XSendEvent(d, DefaultRootWindow(d), False, StructureNotifyMask, &announce);
    XSync(d, False);
    std::printf("ready\n");
    std::fflush(stdout);
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) {
        if (std::strncmp(line, "end", 3) == 0) {
            XDestroyWindow(d, w);
            XCloseDisplay(d);  // its window's going told; a sanitizer build counts no leak
            std::printf("gone\n");
            return 0;
        }
        const int value = std::atoi(line);
        Publish(d, w, value, ++serial);
        XSync(d, False);
        std::printf("set %d\n", value);
        std::fflush(stdout);
    }
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
    }
}
