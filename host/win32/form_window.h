#pragma once

// One form as a native top-level window with its controls. It realises whatever FormSpec it is
// given and turns Windows' messages into the form's events.

#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/win32/fonts.h"
#include "host/win32/pictures.h"

namespace host::win32 {

class FormWindow {
  public:
    FormWindow(const FormSpec& design, WindowEvents& events, PictureCache& pictures);
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;
    ~FormWindow();

    HWND handle() const { return hwnd_; }
    const std::string& name() const { return spec_.name; }
    // The control's window; null for a control that has none (an image, a timer).
    HWND controlHandle(const std::string& control) const;
    UINT dpi() const { return dpi_; }

    void show();
    void hide();
    bool isVisible() const { return IsWindowVisible(hwnd_); }
    void setCaption(const std::string& caption);
    // The outer edges and size in twips, caption, border and menu bar included.
    void setLeft(double twips);
    void setTop(double twips);
    // The whole window's height; the width stays.
    void setOuterHeight(double twips);
    double left() const;
    double top() const;
    double width() const;
    double height() const;

    void setControlCaption(const std::string& control, const std::string& caption);
    void setEnabled(const std::string& control, bool enabled);
    void setControlVisible(const std::string& control, bool visible);
    void setFocus(const std::string& control);
    bool isSelected(const std::string& control) const;
    double controlWidth(const std::string& control) const;
    double controlHeight(const std::string& control) const;
    void setTimerInterval(const std::string& timer, int milliseconds);
    void setTimerEnabled(const std::string& timer, bool enabled);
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
        ControlSpec design;
        int id = 0;
        HWND hwnd = nullptr;
        Control* parent = nullptr;  // null: the form's client area
        Surface surface;            // for containers
        HBRUSH back = nullptr;
        bool visible = true;
        int interval = 0;  // timers
        bool enabled = true;
        bool checked = false;          // option buttons
        WNDPROC systemProc = nullptr;  // the class's own, where ControlProc stands before it
    };

    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp);
    static LRESULT CALLBACK ControlProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp);

    // The messages of every window of the form, by group. A group that leaves a message to
    // the next returns nothing.
    LRESULT handle(Surface& surface, HWND hwnd, UINT message, WPARAM wp, LPARAM lp);
    // What every surface does, the form's and each container's: commands and drawing.
    std::optional<LRESULT> onSurfaceMessage(Surface& surface, HWND hwnd, UINT message, WPARAM wp,
                                            LPARAM lp);
    // The frame and caption bar of a form without a control box, which it draws itself.
    std::optional<LRESULT> onOwnCaptionMessage(HWND hwnd, UINT message, WPARAM wp, LPARAM lp);
    // The rest of the form's own: menu bar, timers, close requests, focus and DPI.
    LRESULT onFormMessage(HWND hwnd, UINT message, WPARAM wp, LPARAM lp);
    void onCommand(WPARAM wp, LPARAM lp);
    LRESULT onControlColour(HWND child, HDC dc, HWND hwnd, UINT message, WPARAM wp, LPARAM lp);
    LRESULT hitTest(HWND hwnd, LPARAM lp) const;
    void onPositionChanged(HWND hwnd, const WINDOWPOS& position);
    void bringBack(HWND hwnd);
    void onDisplayChange(HWND hwnd);
    void onTimer(WPARAM id);
    void restoreFocus(HWND hwnd);
    void onDpiChanged(HWND hwnd, WPARAM wp, LPARAM lp);

    void drawItem(const DRAWITEMSTRUCT& item);
    void paintBorder(const Control& box);
    HFONT controlFont(const Control& control);
    RECT captionChrome() const;
    void paintCaption();
    void paintMenuBar();
    void paintBuffered(Surface& surface, HWND hwnd);
    void paintControlsInto(HWND container, HDC dc);
    void paintSurface(Surface& surface, HDC dc, const RECT& area);
    void paintFrame(const Control& frame, HDC dc, const RECT& area);
    void select(Control& option);

    void makeRecords();
    void createFrame(const std::wstring& className, HMENU menu);
    void createControls(Control* container);
    void createControl(Control& control, DWORD group);
    void layout(bool justMade = false);
    RECT controlRect(const Control& control) const;
    RECT outerRect() const;
    void moveTo(int x, int y);
    void setClientSize(int width, int height);
    HWND containerHandle(const Control* container) const;
    Control* find(const std::string& name) const;
    // The row of that name, when it is of a kind a call wanting `wanted` takes; any other
    // name ends the program (RequireRow).
    Control& named(const std::string& name, NameKind wanted = NameKind::Control) const;
    Control* findByHandle(HWND hwnd) const;
    void restartTimer(Control& timer);

    FormSpec spec_;
    WindowEvents& events_;
    PictureCache& pictures_;
    HWND hwnd_ = nullptr;
    DWORD style_ = 0, exStyle_ = 0;
    UINT dpi_ = 96;
    int clientHeightPx_ = 0;  // designed client height in pixels at dpi_
    double clientHeightTwips_ = 0;
    Surface surface_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::string, Control*> byName_;
    FontSet fonts_;
    HBRUSH back_ = nullptr;
    HICON icon_ = nullptr;
    HWND savedFocus_ = nullptr;
    bool destroying_ = false;
    bool ownCaption_ = false;
    bool active_ = false;
    // Shown by the program: hidden or minimised by anyone else, it comes back.
    bool shownByProgram_ = false;
    bool appearing_ = false;  // the next paint is the first since the window was shown
};

// The message loop's part before dispatching: the keyboard navigation of whichever of `forms`
// the message is for. True when the message has been dealt with and must not be dispatched.
bool TranslateKeys(const std::vector<std::unique_ptr<FormWindow>>& forms, MSG& msg);

}  // namespace host::win32
