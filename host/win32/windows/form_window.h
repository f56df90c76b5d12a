#pragma once

// One form as a native top-level window with its controls. It realises whatever FormDesign it is
// given and turns Windows' messages into the form's events. Its parts by role: making the
// windows (form_making.cpp) and the calls on them (form_window.cpp); the window procedure, where
// every message has its one handler (window_procedure.cpp); focus and tab order (focus.cpp); the
// painting of its surfaces (form_paint.cpp). What it draws in the classic look is drawn by
// control_drawing.h and caption.h, from the designs alone.

#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/win32/drawing/fonts.h"
#include "host/win32/windows/caption.h"
#include "host/win32/windows/host_state.h"

namespace host::win32 {

// The command of a form's first menu item; the others follow it.
inline constexpr int kFirstMenuId = 1000;

class FormWindow {
  public:
    // `host` outlives the window.
    FormWindow(const FormDesign& design, WindowEvents& events, HostState& host);
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;
    ~FormWindow();

    HWND handle() const { return hwnd_; }
    const std::string& name() const { return design_.name; }
    // The control's window; null for a control that has none (an image, a timer).
    HWND controlHandle(const std::string& control) const;
    UINT dpi() const { return geometry_.dpi; }

    void show();
    void hide();
    bool isVisible() const { return IsWindowVisible(hwnd_); }
    void setCaption(const std::string& caption);
    // The outer edges and size in twips, caption, border and menu bar included.
    void setLeft(double twips);
    void setTop(double twips);
    // The whole window's height; the width stays.
    void setHeight(double twips);
    double left() const;
    double top() const;
    double width() const;
    double height() const;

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
    // Moves the focus to the next control in the order of the tab indexes (the previous one
    // with `backward`), as Tab and Shift+Tab do; a group of option buttons is entered at its
    // selected one, or its first while none is.
    void cycleFocus(bool backward);
    // What the message loop does with a message for this form before dispatching it: Tab in
    // the order of the tab indexes, the arrow and access keys as in a dialog. True when the
    // message has been dealt with and must not be dispatched.
    bool translate(MSG& msg);

  private:
    class PaintCanvas;
    struct Control;
    // What a native window of this form stands for: the form itself or one container control.
    struct Surface {
        FormWindow* form = nullptr;
        Control* control = nullptr;
    };
    struct Control {
        ControlDesign design;
        int id = 0;
        HWND hwnd = nullptr;
        Control* parent = nullptr;  // null: the form's client area
        Surface surface;            // a container's window data; the form of every control
        HBRUSH back = nullptr;
        bool visible = true;
        int interval = 0;  // timers
        bool enabled = true;
        bool checked = false;          // option buttons
        WNDPROC systemProc = nullptr;  // the class's own, where ControlProc stands before it
    };
    // The three kinds of native window a form's messages come to.
    enum class Role {
        Form,        // the top-level window
        Container,   // a frame or picture box, of the form's own window class
        Subclassed,  // a system control the form answers for in part (option buttons,
                     // bordered labels)
    };
    struct Target {
        Role role;
        Control* control;  // null for the form
        HWND hwnd;
    };

    // The window procedure: every message of every window of the form is dispatched by the
    // switch of its kind of window, each to the one place that handles it; no answer means the
    // message goes on (pass).
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp);
    static LRESULT CALLBACK ControlProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp);
    LRESULT handle(const Target& target, UINT message, WPARAM wp, LPARAM lp);
    std::optional<LRESULT> formMessage(const Target& target, UINT message, WPARAM wp, LPARAM lp);
    std::optional<LRESULT> surfaceMessage(const Target& target, UINT message, WPARAM wp, LPARAM lp);
    std::optional<LRESULT> controlMessage(const Target& target, UINT message, WPARAM wp, LPARAM lp);
    std::optional<LRESULT> sharedMessage(const Target& target, UINT message, WPARAM wp, LPARAM lp);
    // What the window's own class or the system's would do with the message.
    static LRESULT pass(const Target& target, UINT message, WPARAM wp, LPARAM lp);
    LRESULT onNonClientPaint(const Target& target, WPARAM wp, LPARAM lp);
    LRESULT onNonClientActivate(HWND hwnd, WPARAM wp, LPARAM lp);
    void onCommand(WPARAM wp, LPARAM lp);
    LRESULT onControlColour(const Target& target, UINT message, WPARAM wp, LPARAM lp);
    void onDrawItem(const DRAWITEMSTRUCT& item);
    void onPositionChanged(HWND hwnd, const WINDOWPOS& position);
    void bringBack(HWND hwnd);
    void onDisplayChange(HWND hwnd);
    void onTimer(WPARAM id);
    void onDpiChanged(HWND hwnd, WPARAM wp, LPARAM lp);
    void paintCaption();
    LRESULT onNonClientButtonDown(HWND hwnd, WPARAM wp, LPARAM lp);
    void trackPress(bool released, LPARAM lp);
    bool onKeyMenu(HWND hwnd, LPARAM key);
    void setIcons();
    void setLayered(bool layered);

    // Focus and tab order.
    LRESULT onSetFocus(const Target& target, WPARAM wp, LPARAM lp);
    void onActivate(HWND hwnd, WPARAM wp);
    void onMouseDown(const Target& target);
    void restoreFocus(HWND hwnd);
    void select(Control& option);

    // The surfaces of the form and its containers.
    void paintBuffered(Control* self, HWND hwnd);
    void paintControlsInto(HWND container, HDC dc);
    void paintSurface(Control* self, HDC dc, const RECT& area);

    // Making the windows, and their places and sizes.
    void makeRecords();
    void createFrame(const std::wstring& className, HMENU menu);
    void createControls(Control* container);
    void createControl(Control& control, DWORD group);
    void layout(bool justMade = false);
    HFONT controlFont(const Control& control);
    RECT controlRect(const Control& control) const;
    RECT outerRect() const;
    void moveTo(int x, int y);
    void setClientSize(int width, int height);
    HWND containerHandle(const Control* container) const;
    Control* find(const std::string& name) const;
    // The record of the layout's row `row`, when a call wanting `wanted` takes that row; any
    // other row ends the program (RowFor).
    Control& at(int row, NameKind wanted = NameKind::Control) const;
    Control* findByHandle(HWND hwnd) const;
    void restartTimer(Control& timer);

    FormDesign design_;
    WindowEvents& events_;
    HostState& host_;
    HWND hwnd_ = nullptr;

    // The frame's styles, the DPI it is shown at, and its client height there.
    struct Geometry {
        DWORD style = 0, exStyle = 0;
        UINT dpi = 96;
        int clientHeightPx = 0;  // designed client height in pixels at dpi
        double clientHeightTwips = 0;
    };
    Geometry geometry_;

    // The form's own window data, and a record of every control.
    Surface surface_;
    std::vector<std::unique_ptr<Control>> controls_;  // in the layout's order
    std::map<std::string, Control*> byName_;

    // What the form draws with: its fonts at its DPI, its back colour and its icons.
    FontSet fonts_;
    HBRUSH back_ = nullptr;
    HICON bigIcon_ = nullptr, smallIcon_ = nullptr;  // the window's own, at its DPI's sizes

    // The caption and menu bars the form draws itself, and a press on them not yet released.
    static constexpr int kCloseBox = -2, kNothing = -1;
    struct CaptionTrack {
        CaptionButtons buttons;
        std::vector<std::wstring> menuTexts;  // the menu bar's items, as they are drawn
        bool active = false;
        // The close box (kCloseBox) or a menu item (its index) pressed, and whether the pointer
        // is on it, so that it is drawn pressed.
        int pressed = kNothing;
        bool pressedShown = false;

        // What the caption shows of it, with the window's small icon.
        CaptionState shown(HICON icon) const {
            return {active, pressedShown && pressed == kCloseBox, pressedShown ? pressed : kNothing,
                    icon};
        }
        void release() {
            pressed = kNothing;
            pressedShown = false;
        }
    };
    CaptionTrack caption_;

    // Whether the form is on the screen by the program's will, and whether it is ending.
    struct Presence {
        // Shown by the program: hidden or minimised by anyone else, it comes back.
        bool shownByProgram = false;
        bool appearing = false;  // the next paint is the first since the window was shown
        bool destroying = false;
    };
    Presence presence_;

    HWND savedFocus_ = nullptr;  // the control to give the focus back to as the form is active
};

// The message loop's part before dispatching: the keyboard navigation of whichever of `forms`
// the message is for. True when the message has been dealt with and must not be dispatched.
bool TranslateKeys(const std::vector<std::unique_ptr<FormWindow>>& forms, MSG& msg);

}  // namespace host::win32
