#pragma once

// One form as a native top-level window with its controls. It realises whatever FormDesign it
// is given, holds the window to the outer edges the program asks for while window managers
// come and go, and turns the toolkit's callbacks into the form's events.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/fltk/drawing/dpi.h"
#include "host/fltk/drawing/pictures.h"
#include "host/fltk/drawing/tiled_draws.h"
#include "host/fltk/windows/widgets.h"
#include "host/fltk/x11/in_sight.h"
#include "host/fltk/x11/window_manager.h"
#include "host/fltk/x11/window_watch.h"
#include "host/host.h"

namespace host::fltk {

// What a form's window is made, drawn, placed and shown with besides its frame's parts: the
// pictures, the frame a window manager is expected to add, the watch over shown windows and
// the windows kept in sight. All of it is the host's.
struct FormWindowParts : FramedWindowParts {
    PictureImages& images;
    ExpectedFrame& frame;
    WindowWatch& watch;
    InSight& inSight;
};

class FormWindow {
  public:
    // Makes the window with every control, hidden. `events` and the parts outlive the form.
    FormWindow(const FormDesign& design, WindowEvents& events, const FormWindowParts& host);
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;
    ~FormWindow();

    const std::string& name() const { return design_.name; }
    const FormDesign& design() const { return design_; }
    TopWindow* native() const { return native_.get(); }
    // The widget of the layout's row `row`, when a call wanting `wanted` takes that row; any
    // other row ends the program (RowFor).
    Control& control(int row, NameKind wanted = NameKind::Control) const;

    void show();
    // Sends the window's finished picture to the server now, rather than as the program next
    // waits for events.
    void presentNow();
    void hide();
    bool isVisible() const;
    void setCaption(const std::string& caption);
    // The outer edges and size in twips, the window manager's frame included.
    void setLeft(double twips);
    void setTop(double twips);
    void setHeight(double twips);
    double left();
    double top();
    double width();
    double height();

    // Controls by their rows in the layout (ControlId).
    void setControlCaption(int row, const std::string& caption);
    void setEnabled(int row, bool enabled);
    void setControlVisible(int row, bool visible);
    void setFocus(int row);
    bool isSelected(int optionButton) const;
    double controlWidth(int row) const;
    double controlHeight(int row) const;
    void setTimerInterval(int timer, int milliseconds);
    void setTimerEnabled(int timer, bool enabled);

    // The window manager put another frame around the shown window (a start, a restart or a
    // change of theme).
    void frameChanged();

  private:
    class PaintCanvas;
    struct Timer {
        FormWindow* form = nullptr;
        std::string name;
        int interval = 0;
        bool enabled = true;  // a new timer is enabled, with nothing to deliver yet
    };
    struct MenuItem {
        FormWindow* form = nullptr;
        std::string name;
        std::string label;
    };
    // Where a container's children are placed from, in the window's pixels.
    struct Origin {
        Fl_Group* group;
        int x, y;
    };
    using Origins = std::map<std::string, Origin>;

    void makeWindow(int menuHeight);
    void makeMenu(int menuHeight);
    std::vector<Control*> makeControls(Origins& origins);
    Control* makeControl(const ControlDesign& c, const Origin& origin, Origins& origins);
    Look lookOf(const ControlDesign& c) const;
    void makeTabOrder(std::vector<Control*> made);

    // Only inside a paint, through the canvas handed to the paint handler.
    void drawPicture(const Picture& picture, double x, double y);
    FrameExtents frameOf();
    void settleSoon();
    void stopSettling();
    bool pointerHeld() const;
    void keepPlaceWhileHidden();
    static void settlePosition(void* data);
    void takeFirstFocus(bool now);
    Fl_Widget* focusToCome() const;
    void watch();
    Timer& timer(int row);
    static void arm(Timer& t);
    static void onTimer(void* data);

    FormDesign design_;
    WindowEvents& events_;
    const FormWindowParts host_;
    TiledDraws tiles_;  // the draws of this window's paint, gathered
    std::unique_ptr<TopWindow> native_;
    std::map<std::string, Control*> controls_;
    std::map<std::string, std::unique_ptr<Timer>> timers_;
    // By row of the layout: each row's widget, or its timer; null where the row is the other.
    std::vector<Control*> rowControls_;
    std::vector<Timer*> rowTimers_;
    std::vector<std::unique_ptr<MenuItem>> menu_;
    Control* pendingFocus_ = nullptr;
    // The outer edges asked for, in pixels, and the frame they were worked out with; held to
    // for a moment after the window maps or its frame changes.
    std::optional<int> wantLeft_, wantTop_;
    FrameExtents placedWith_;
    std::optional<FrameExtents> lastSeen_;  // the frame last read around this window
    int settleTries_ = 0;
};

}  // namespace host::fltk
