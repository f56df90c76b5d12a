#pragma once

// The one interface through which the windows reach a platform. Everything here is in twips
// (1/1440 inch) above the backend and in pixels below it; a backend converts with the
// display's real DPI. A backend realises whatever layout it is given and knows nothing of
// what a form means.
//
// The rules every host keeps alike (the two backends and the tests' fake host):
// - Controls. A call on a control takes its ControlId: the window and the control's row in
//   the layout the window was made from. Whoever calls binds each name to its id once
//   (ControlOf; the forms bind theirs when they load), and the host indexes with it. A timer
//   is a row of the layout but no control: only setTimerInterval and setTimerEnabled reach
//   it, and they reach nothing else. The control calls (setControlCaption through
//   controlHeight) take every other row; isSelected takes option buttons alone; menu items are
//   never named to the host, they only click.
// - A window id that createWindow never returned, a name that is not in the window's layout,
//   or a row that is not there or not of the kind the call takes, is a fault of the program,
//   not of the user: the host writes one line, `wuggle: no <kind> "<name>" in window
//   "<window>"`, to stderr and aborts, with the one wording of NoSuch below (a row the layout
//   does not have is named "#<row>"). It never throws, so no exception unwinds through a
//   platform's window procedure or toolkit callback. The forms bind their controls, with
//   their kinds, when their windows are made, so a misspelt name ends the program at
//   start-up, not when it would first be used.
// - Pictures are known by their address. A Picture given in a layout or drawn on a canvas
//   must outlive every window of the host and must not change once it has been used: a
//   backend may keep a native copy made the first time it met that address.
// - Drawing happens only inside WindowEvents::onPaint, on the canvas it is handed; there is
//   no other way to draw.
// - One random stream per process, handed to the host's constructor by whoever builds the
//   host (the clock-seeded one in the programs, a scripted one in tests); random() returns it.
// - Every call and every event happens on the thread that made the host. Events may nest:
//   a handler that opens a message box can see ticks of a timer delivered inside it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/message_box_codes.h"
#include "core/random_source.h"

namespace host {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Colour& o) const { return r == o.r && g == o.g && b == o.b; }
};

// A picture as straight RGBA pixels, row by row from the top left; alpha 0 is transparent.
// Its natural size is one picture pixel per 15 twips (one screen pixel at 96 DPI); a backend
// on a denser display scales it by the same factor as every other length.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgba;  // 0xRRGGBBAA
};

// An empty face means the platform's default dialog font.
struct Font {
    std::string face;
    double points = 0;
    int weight = 400;  // 400 regular, 700 bold
    bool operator==(const Font& o) const {
        return face == o.face && points == o.points && weight == o.weight;
    }
};

using WindowId = int;

// A control of a made window: the window, and the control's row in the layout the window was
// made from, counted in the layout's order from 0.
struct ControlId {
    WindowId window = 0;
    int row = -1;
};

enum class ControlKind { Label, PictureBox, Frame, OptionButton, CommandButton, Image, Timer };
enum class Border { Borderless, FixedSingle, Sunken };
enum class Align { Left, Center };

// One row of a layout table. Left and top are relative to the client area of the container
// ("" is the window itself); width and height are the control's outer size.
struct ControlDesign {
    std::string name;
    ControlKind kind = ControlKind::Label;
    std::string container;
    int left = 0, top = 0, width = 0, height = 0;
    int tabIndex = -1;  // -1: none; labels and frames have one but never take the focus
    // The text as it stands. Character 13 is a line break. Only a caption marked
    // `accessKey` treats "&" as the mark of its access key; everywhere else "&" is shown.
    std::string caption;
    bool accessKey = false;
    Font font;
    std::optional<Colour> back, fore;  // nullopt: the system's colour for the kind
    Border border = Border::Borderless;
    Align align = Align::Left;
    const Picture* picture = nullptr;  // PictureBox and Image: shown at natural size, top left
    bool visible = true;
};

struct MenuItemDesign {
    std::string name;
    std::string caption;  // with its "&" access key
};

// A window: fixed single border, never resizable, no minimise or maximise button. Without a
// control box it has no system menu and no close box; either way a close request from the
// window manager reaches the window's events and closes nothing by itself.
struct FormDesign {
    std::string name;
    std::string caption;
    int clientWidth = 0, clientHeight = 0;  // twips, below the menu bar
    std::optional<Colour> back;
    bool controlBox = true;
    // Stands above every other window while shown, as a system-modal box does, and takes the
    // keyboard as it appears only from a person who is not at work in another program.
    bool keptInSight = false;
    std::vector<MenuItemDesign> menu;
    std::vector<ControlDesign> controls;
    const Picture* icon = nullptr;
};

// What a paint handler draws with; it exists only for the length of one onPaint call.
class Canvas {
  public:
    // The picture at natural size, its top-left corner at (x, y) twips of the client area;
    // what falls outside is clipped.
    virtual void drawPicture(const Picture& picture, double x, double y) = 0;

  protected:
    ~Canvas() = default;
};

// What a window tells its owner. Handlers run on the user-interface thread, one at a time,
// possibly nested inside a message box that an earlier handler opened.
class WindowEvents {
  public:
    virtual ~WindowEvents() = default;
    virtual void onClick(const std::string& control) = 0;  // a command button or menu item
    virtual void onTick(const std::string& timer) = 0;
    // The window's surface needs repainting: the background under the controls.
    virtual void onPaint(Canvas& canvas) = 0;
    virtual void onCloseRequest() = 0;
    // Another program destroyed the window while it was shown. The backend has it ready
    // again, hidden, with every control as it was; left alone, it stays hidden.
    virtual void onDestroyed() {}
};

// The sounds a system gives its own alerts, by the icon they show.
enum class AlertSound { Error, Warning, Information };

class Host {
  public:
    virtual ~Host() = default;

    // A message box with the style's icon and buttons; waits until it is answered, while
    // timers keep ticking. BoxAnswer::NotShown where the platform could not show it.
    virtual core::BoxAnswer messageBox(const std::string& text, core::BoxStyle style,
                                       const std::string& title) = 0;

    // The stream given to the host's constructor (reseed from the time of day, next in [0, 1)).
    virtual core::RandomSource& random() = 0;

    // The platform's Windows directory into a single-byte buffer; returns the count.
    virtual unsigned windowsDirectory(char* buffer, unsigned size) = 0;

    virtual double screenWidth() = 0;  // twips
    virtual double screenHeight() = 0;

    // Makes the native window with every control, hidden. Events go to `events`, which
    // outlives the window. Each timer control starts enabled with interval 0.
    virtual WindowId createWindow(const FormDesign& design, WindowEvents& events) = 0;

    virtual void show(WindowId w) = 0;  // modeless
    virtual void hide(WindowId w) = 0;
    virtual bool isVisible(WindowId w) = 0;
    virtual void setCaption(WindowId w, const std::string& caption) = 0;
    virtual void setLeft(WindowId w, double twips) = 0;  // outer edges
    virtual void setTop(WindowId w, double twips) = 0;
    virtual void setHeight(WindowId w, double twips) = 0;  // outer height
    virtual double left(WindowId w) = 0;
    virtual double top(WindowId w) = 0;
    virtual double width(WindowId w) = 0;  // outer size: frame, caption and menu bar included
    virtual double height(WindowId w) = 0;

    virtual void setControlCaption(ControlId control, const std::string& caption) = 0;
    virtual void setEnabled(ControlId control, bool enabled) = 0;
    virtual void setControlVisible(ControlId control, bool visible) = 0;
    virtual void setFocus(ControlId control) = 0;
    virtual bool isSelected(ControlId optionButton) = 0;
    virtual double controlWidth(ControlId control) = 0;  // twips
    virtual double controlHeight(ControlId control) = 0;

    // interval 0 delivers nothing; clearing the flag stops the ticks, setting it resumes them.
    virtual void setTimerInterval(ControlId timer, int milliseconds) = 0;
    virtual void setTimerEnabled(ControlId timer, bool enabled) = 0;

    // The system's sound for an alert of that kind, with the shown window `w` as its source so
    // that the desktop's settings for event sounds apply. Returns at once; where nothing can be
    // played (no sound server, no sound library, a server that hangs), the alert is silent.
    virtual void playAlert(WindowId w, AlertSound sound) = 0;

    // Ends the program at once: every window closes and no further handler runs.
    virtual void end() = 0;
};

// The one line on stderr for a name the program does not have (see the rules above),
// wuggle: no <what> "<name>" in window "<window>", then abort. `window` may be empty. The
// hosts word `what` through NoSuch; the forms' check of their handler tables names the kinds
// of row a handler can answer.
[[noreturn]] void UnknownName(const char* what, const std::string& name, const std::string& window);

// What a call asks for. The word each stands for is the one its line shows.
enum class NameKind {
    Window,        // "window with id": every call on a window
    Control,       // "control": setControlCaption through controlHeight
    OptionButton,  // "option button": isSelected
    Timer,         // "timer": setTimerInterval, setTimerEnabled
    Container,     // "container": a row's container, when the window is made
};

// Whether a call that wants `wanted` takes a row of `kind`, by the rule for controls above.
bool Takes(NameKind wanted, ControlKind kind);

// The one line for a name of the kind `wanted` that the program does not have, then abort.
[[noreturn]] void NoSuch(NameKind wanted, const std::string& name, const std::string& window);

// Ends the program unless `row`, the layout's row of that name or null where there is none,
// is one a call wanting `wanted` takes.
inline void RequireRow(NameKind wanted, const ControlDesign* row, const std::string& name,
                       const std::string& window) {
    if (!row || !Takes(wanted, row->kind)) NoSuch(wanted, name, window);
}

// The row of `design` with that name, counted from 0; -1 where there is none.
int RowNamed(const FormDesign& design, const std::string& name);

// The id of the control named `name` in `window`, which was made from `design`; a name that
// is not a row of the layout, or not one a call wanting `wanted` takes, ends the program.
ControlId ControlOf(WindowId window, const FormDesign& design, const std::string& name,
                    NameKind wanted = NameKind::Control);

// The row a call wanting `wanted` reaches at `row` of `design`; a row the layout does not have,
// or one of a kind the call does not take, ends the program.
const ControlDesign& RowFor(NameKind wanted, const FormDesign& design, int row);

}  // namespace host
