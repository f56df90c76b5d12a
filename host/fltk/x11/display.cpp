#include "host/fltk/x11/display.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <sstream>

#include "host/common/standard_streams.h"

namespace host::fltk {

namespace {

constexpr int kErrorsReported = 10;
int errorsSeen = 0;  // the process's: Xlib's error handler is one per process and takes no data
FailedRequest newestFailed;  // the process's, as the error handler that sets it

// Requests whose errors are no fault, by serial; the last few are enough, as their errors
// come back within a round trip. The process's, as the error handler that reads them.
constexpr std::size_t kForgivenKept = 32;
std::deque<unsigned long> forgiven;

// A window that another program destroys, or one going away while the toolkit still draws
// into it, answers the requests already sent with errors; none is worth ending a run over.
// The first few are reported, as the toolkit reports them, and the run goes on.
int OnProtocolError(Display*, XErrorEvent* e) {
    newestFailed = FailedRequest{e->serial, e->resourceid};
    if (std::find(forgiven.begin(), forgiven.end(), e->serial) != forgiven.end()) return 0;
    ++errorsSeen;
    if (errorsSeen <= kErrorsReported) {
        char line[128];
        std::snprintf(line, sizeof line,
                      "X error %d on request %d.%d (resource 0x%lx); carrying on", e->error_code,
                      e->request_code, e->minor_code, e->resourceid);
        DiagnosticLine(line);
    }
    if (errorsSeen == kErrorsReported) DiagnosticLine("further X errors go unreported");
    return 0;
}

// A display that goes away (the server ended, the connection cut) ends the run: nothing is
// left to show. Xlib's own handler says so on standard error, waiting as long as the stream
// makes it; this one says it only where the line can go, and ends at once.
int OnDisplayLost(Display*) {
    DiagnosticLine("wuggle: the connection to the display was lost");
    std::_Exit(1);
}

// The toolkit's warnings and errors keep to the same rule as the program's own lines.
void ToolkitMessage(const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    std::string text(line);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    DiagnosticLine(text);
}

// Resource text without its directive lines: "#include" would read a file.
std::string WithoutDirectives(const std::string& resources) {
    std::istringstream in(resources);
    std::string line, out;
    while (std::getline(in, line)) {
        const std::size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos && line[first] == '#') continue;
        out += line;
        out += '\n';
    }
    return out;
}

XrmDatabase DatabaseOf(const std::string& resources) {
    XrmInitialize();
    XrmDatabase db = XrmGetStringDatabase(WithoutDirectives(resources).c_str());
    // Never left empty: a display without a database fills one from the user's files.
    if (!db) XrmPutStringResource(&db, "wuggle.settings", "server");
    return db;
}

// The toolkit, and the window-manager code after it, ask the server for these atoms one at a
// time as the display opens and the first window goes up: a round trip each. Asked for here
// all in one, Xlib keeps the answers, and those later lookups are answered without the server.
void AskAtomsTogether(Display* display) {
    static const char* const kNames[] = {
        "WM_DELETE_WINDOW",
        "WM_PROTOCOLS",
        "_MOTIF_WM_HINTS",
        "TARGETS",
        "CLIPBOARD",
        "TIMESTAMP",
        "PRIMARY_TIMESTAMP",
        "CLIPBOARD_TIMESTAMP",
        "XdndAware",
        "XdndSelection",
        "XdndEnter",
        "XdndTypeList",
        "XdndPosition",
        "XdndLeave",
        "XdndDrop",
        "XdndStatus",
        "XdndActionCopy",
        "XdndFinished",
        "text/uri-list",
        "text/plain;charset=UTF-8",
        "text/plain;charset=utf-8",
        "text/plain",
        "TEXT",
        "COMPOUND_TEXT",
        "UTF8_STRING",
        "image/bmp",
        "image/png",
        "INCR",
        "_NET_WM_PID",
        "_NET_WM_NAME",
        "_NET_WM_ICON_NAME",
        "_NET_SUPPORTING_WM_CHECK",
        "_NET_WM_STATE",
        "_NET_WM_STATE_FULLSCREEN",
        "_NET_WM_FULLSCREEN_MONITORS",
        "_NET_WORKAREA",
        "_NET_WM_ICON",
        "_NET_ACTIVE_WINDOW",
        "_NET_FRAME_EXTENTS",
        "_NET_REQUEST_FRAME_EXTENTS",
        "_NET_WM_WINDOW_TYPE",
        "_NET_WM_WINDOW_TYPE_DIALOG",
        "_NET_WM_STATE_HIDDEN",
        "_NET_WM_STATE_SKIP_TASKBAR",  // given to every window without the manager's border
        "_NET_WM_STATE_SHADED",        // read as the program looks for its windows out of sight
        "XIM_SERVERS",                 // the input-method lookup, even of none
        "WM_LOCALE_NAME",              // set with every top-level window's properties
        "WM_STATE",
        // Asked as the first box or crash dialog comes, where every wait shows: kept above,
        // kept at its size, and the desktop's settings manager that says whether it sounds.
        "_NET_WM_STATE_ABOVE",
        "_NET_WM_STATE_MAXIMIZED_VERT",
        "_NET_WM_STATE_MAXIMIZED_HORZ",
        "MANAGER",
        "_XSETTINGS_SETTINGS",
    };
    constexpr int kCount = static_cast<int>(sizeof kNames / sizeof kNames[0]);
    // The settings manager's selection is named after the screen.
    char selection[32];
    std::snprintf(selection, sizeof selection, "_XSETTINGS_S%d", DefaultScreen(display));
    char* names[kCount + 1];
    for (int i = 0; i < kCount; ++i) names[i] = const_cast<char*>(kNames[i]);
    names[kCount] = selection;
    Atom atoms[kCount + 1];
    XInternAtoms(display, names, kCount + 1, False, atoms);
}

void Unreported(const char*, ...) {}

// The program takes no typed text, yet the toolkit opens an input method as the display
// opens: the built-in one reads the locale's whole compose table, another is a server to talk
// to, and either may be opened again whenever a foreign window goes away. An input method of
// a name that nothing offers is no input method at all; keys still arrive as keys. The
// toolkit's warning that it found none is expected and left unsaid.
void OpenWithoutInputMethod(Display* display) {
    XSetLocaleModifiers("@im=wuggle-takes-no-text");
    void (*warning)(const char*, ...) = Fl::warning;
    Fl::warning = Unreported;
    fl_open_display(display);
    Fl::warning = warning;
}

const char* ServerResources(Display* display) {
    const char* s = XResourceManagerString(display);
    return s ? s : "";
}

ScreenArea AskProgramScreen() {
    Display* d = fl_display;
    // Xlib keeps the screen's size as the server last gave it; the toolkit passes RandR's
    // notice of a new size on to it as the notice arrives.
    ScreenArea area{0, 0, DisplayWidth(d, fl_screen), DisplayHeight(d, fl_screen)};
    // Heads split only a display of one screen; a second screen is a screen of its own. The
    // toolkit asks for the heads as the first window is placed and again after every change
    // of screen; its first is the program's.
    if (ScreenCount(d) == 1 && Fl::screen_count() > 0) {
        int hx = 0, hy = 0, hw = 0, hh = 0;
        Fl::screen_xywh(hx, hy, hw, hh, 0);
        const int left = std::max(area.x, hx);
        const int top = std::max(area.y, hy);
        const int right = std::min(area.x + area.w, hx + hw);
        const int bottom = std::min(area.y + area.h, hy + hh);
        if (right > left && bottom > top) area = ScreenArea{left, top, right - left, bottom - top};
    }
    return area;
}

// The toolkit passes on RandR's notice of a new configuration of the screen (heads moved or
// added at the same size too) through a handler that takes no data. The process's: there is
// one display connection, opened before any host, and each host compares the count with the
// one its answer was asked at.
unsigned long screenConfigurationsSeen = 0;

int CountScreenConfigurations(int event) {
    if (event == FL_SCREEN_CONFIGURATION_CHANGED) ++screenConfigurationsSeen;
    return 0;
}

// What the toolkit selects on the root window as the display opens, named rather than read
// back, which would be a round trip.
constexpr long kToolkitRootEvents = PropertyChangeMask;

// The root tells of a change in its size only to those who ask, on top of what the toolkit
// already asks of it.
void FollowScreenChanges(Display* display) {
    XSelectInput(display, RootWindow(display, fl_screen), kToolkitRootEvents | StructureNotifyMask);
    Fl::add_handler(CountScreenConfigurations);
}

}  // namespace

std::optional<std::string> ResourceIn(const std::string& resources, const char* program,
                                      const char* name) {
    XrmDatabase db = DatabaseOf(resources);
    const std::string fullName = std::string(program) + "." + name;
    char* type = nullptr;
    XrmValue value{};
    std::optional<std::string> result;
    if (XrmGetResource(db, fullName.c_str(), "Program.Name", &type, &value) && value.addr)
        result = std::string(value.addr);
    XrmDestroyDatabase(db);
    return result;
}

bool NamesScreenWithin(const std::string& name, int screens) {
    const std::size_t colon = name.rfind(':');
    if (colon == std::string::npos) return screens > 0;
    const std::size_t dot = name.find('.', colon);
    if (dot == std::string::npos) return screens > 0;  // the first screen
    // Read as Xlib reads it, blanks and a sign included, but without its cut to an int.
    std::size_t i = dot + 1;
    while (i < name.size() && std::isspace(static_cast<unsigned char>(name[i]))) ++i;
    bool negative = false;
    if (i < name.size() && (name[i] == '+' || name[i] == '-')) negative = name[i++] == '-';
    // Past any server's screens, and far from overflow.
    constexpr unsigned long long kPastAny = 1ULL << 40;
    unsigned long long screen = 0;
    for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i)
        screen = std::min(kPastAny, screen * 10 + static_cast<unsigned>(name[i] - '0'));
    if (negative && screen != 0) return false;
    return screen < static_cast<unsigned long long>(std::max(screens, 0));
}

std::optional<std::string> OpenToolkitDisplay() {
    // Before the first request: the library's own handlers end the process at any error, and
    // say so as long as standard error makes them wait.
    XSetErrorHandler(OnProtocolError);
    XSetIOErrorHandler(OnDisplayLost);
    Fl::warning = ToolkitMessage;
    Fl::error = ToolkitMessage;
    Display* display = XOpenDisplay(nullptr);
    // The library turns away a screen number past the server's screens but lets a negative
    // one, or one too large for an int, through as whatever it cuts it to.
    if (display && (DefaultScreen(display) < 0 || DefaultScreen(display) >= ScreenCount(display) ||
                    !NamesScreenWithin(XDisplayName(nullptr), ScreenCount(display)))) {
        XCloseDisplay(display);
        display = nullptr;
    }
    if (!display) {
        const char* name = XDisplayName(nullptr);
        if (!name || !*name) return std::string("cannot open display (DISPLAY is not set)");
        return std::string("cannot open display \"") + name + "\"";
    }
    // Every lookup of a default (the font library makes its own) then reads the server's
    // settings, the desktop's, and never ~/.Xdefaults, $XENVIRONMENT or ~/.Xdefaults-<host>.
    XrmSetDatabase(display, DatabaseOf(ServerResources(display)));
    AskAtomsTogether(display);
    OpenWithoutInputMethod(display);
    FollowScreenChanges(display);
    return std::nullopt;
}

double DisplayDpi() {
    if (!fl_display) return 96.0;
    if (const auto resource = ResourceIn(ServerResources(fl_display), "Xft", "dpi")) {
        const double dpi = std::strtod(resource->c_str(), nullptr);
        if (dpi > 0) return dpi;
    }
    const int mm = DisplayWidthMM(fl_display, fl_screen);
    if (mm <= 0) return 96.0;
    return DisplayWidth(fl_display, fl_screen) * 25.4 / mm;
}

void ForgiveNextRequest() {
    forgiven.push_back(NextRequest(fl_display));
    if (forgiven.size() > kForgivenKept) forgiven.pop_front();
}

FailedRequest NewestFailedRequest() {
    return newestFailed;
}

unsigned long ScreenConfigurationsSeen() {
    return screenConfigurationsSeen;
}

ScreenArea ProgramScreen() {
    if (!fl_display) return ScreenArea{0, 0, 1024, 768};
    return AskProgramScreen();
}

bool WhollyOutside(const ScreenArea& area, int x, int y, int w, int h) {
    return x + w <= area.x || y + h <= area.y || x >= area.x + area.w || y >= area.y + area.h;
}

}  // namespace host::fltk
