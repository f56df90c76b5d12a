#pragma once

// A top-level window that wears its own classic frame: the raised border and the caption bar
// with its title, icon and close box, drawn in the window itself, so that it looks the same
// under every window manager and under none. The manager is asked to draw nothing; the caption
// moves the window, its close box and Alt+F4 ask to close it, and the bar shows whether the
// window has the focus.

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_RGB_Image.H>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/fltk/drawing/dpi.h"
#include "host/fltk/drawing/fonts.h"
#include "host/fltk/x11/server_answers.h"

union _XEvent;  // Xlib's XEvent; the header stays free of Xlib and its macros

namespace host::fltk {

class BoxHolds;
class CaptionedWindow;

enum class CloseBox { Absent, Enabled, Disabled };

// What every framed window of one host draws with and answers to; all of it is the host's and
// outlives its windows. A window's `server` also tells which host it belongs to, and its
// `holds` which of its host's boxes keep it from its input.
struct FramedWindowParts {
    const Scale& scale;
    FontTable& fonts;
    ServerAnswers& server;
    BoxHolds& holds;
};

struct CaptionButtons {
    bool systemMenu = false;  // an icon at the caption's left opens the window's menu
    CloseBox closeBox = CloseBox::Absent;
};

// Where the chrome's parts lie in a window `w` pixels wide, in its own coordinates.
struct ChromeLayout {
    int border = 0, captionTop = 0;  // captionTop: from the outer edge to the client area
    int barX = 0, barY = 0, barW = 0, barH = 0;
    int iconX = 0, iconY = 0, iconSize = 0;
    int closeX = 0, closeY = 0, closeW = 0, closeH = 0;
    int titleX = 0, titleRight = 0;
};
ChromeLayout LayOutChrome(const Scale& scale, const CaptionButtons& buttons, int w);

// The outer width a caption needs to show `title` whole beside its buttons.
int CaptionWidthFor(const std::string& title, const Scale& scale, FontTable& fonts,
                    const CaptionButtons& buttons);

// The focus moving between one host's framed windows and others: each caption shows where it
// is, and with no window manager the windows hand it over among themselves.
class FocusHandOver {
  public:
    explicit FocusHandOver(ServerAnswers& server) : server_(server) {}
    // Every event the host's system handler sees.
    void onEvent(const _XEvent& e);

  private:
    void handOver(const _XEvent& e);
    CaptionedWindow* ours(unsigned long xid) const;

    ServerAnswers& server_;
    std::vector<unsigned long> mapped_;  // the host's framed windows on screen, oldest first
};

class CaptionedWindow : public Fl_Double_Window {
  public:
    // A window whose client area is `clientW` by `clientH` pixels.
    CaptionedWindow(int clientW, int clientH, const FramedWindowParts& host,
                    CaptionButtons buttons);
    ~CaptionedWindow() override;

    ServerAnswers& server() const { return server_; }
    BoxHolds& holds() const { return holds_; }

    int clientLeft() const { return chrome_.border; }
    int clientTopEdge() const { return chrome_.captionTop; }
    int chromeWidth() const { return 2 * chrome_.border; }
    int chromeHeight() const { return chrome_.captionTop + chrome_.border; }
    const ChromeLayout& chrome() const { return chrome_; }

    // The picture of the caption's icon, `chrome().iconSize` pixels square; copied.
    void captionIcon(const unsigned char* rgb, int w, int h, int depth);
    bool active() const { return active_; }
    void setActive(bool active);

    // `widget` takes the focus once the person gives the window the keyboard by clicking it,
    // rather than now; the window meanwhile takes no focus of itself as it appears, and keys
    // are not its own. A manager that focuses it all the same, as it maps or later, has the
    // focus handed back to `personsWindow`, where the person was typing.
    void takeFocusWhenActivated(Fl_Widget* widget, unsigned long personsWindow = 0);
    bool waitsForFocus() const { return focusLater_ != nullptr; }
    // Another widget to take the focus that the window waits for.
    void changeFocusLater(Fl_Widget* widget) { focusLater_ = widget; }

    // The close box, Alt+F4 and the window menu's Close ask for this.
    std::function<void()> closeRequest;
    // The user starts to move the window: whatever place the program still holds it to gives
    // way.
    std::function<void()> userMoves;
    // The widget the focus will go to as the window is shown, for the picture drawn before the
    // map to show it there; null when none is known.
    std::function<Fl_Widget*()> focusToCome;

    // A window not yet shown is drawn whole, as the newly shown window the focus goes to, and
    // made with that picture as its background (the button face, should the picture fail):
    // the server maps it with its finished picture.
    void show() override;
    // A window not shown drawn whole into a picture that is thrown away: each text it shows is
    // fitted, and each face, glyph and picture it draws made, now rather than at its first show.
    void drawAhead();
    // Once the focus is where it goes: the picture drawn again where anything it shows has
    // changed since, shown at once.
    void showFirstPicture();
    void flush() override;
    void draw() override;
    int handle(int event) override;

  protected:
    // The client area's own drawing, clipped to it.
    virtual void drawSurface() = 0;

  private:
    static void FirstPictureDue(void* window);
    void drawAsNew();
    bool pictureIsStale() const;
    void drawChrome();
    void drawCaption();
    void drawCloseBox(bool pressed);
    bool inCaption(int x, int y) const;
    bool inCloseBox(int x, int y) const;
    void startMove();
    void moveBy(int rootX, int rootY);
    void openSystemMenu();
    bool pointerOver() const;
    bool waitForPerson(int event);

    const Scale& scale_;
    FontTable& fonts_;
    ServerAnswers& server_;
    BoxHolds& holds_;
    CaptionButtons buttons_;
    ChromeLayout chrome_;
    std::unique_ptr<Fl_RGB_Image> icon_;
    bool active_ = false;
    unsigned long firstPicture_ = 0;   // the background it was made with, until shown again
    bool onFirstPicture_ = false;      // the server still shows the picture drawn before the map
    std::string drawnLabel_;           // what that picture shows: the title,
    Fl_Widget* drawnFocus_ = nullptr;  // and the widget with the focus
    bool closeHeld_ = false, closeDown_ = false;
    bool moving_ = false;  // moving by the pointer ourselves, without the window manager
    bool keyboardMove_ = false;
    Fl_Widget* focusLater_ = nullptr;
    unsigned long personsWindow_ = 0;
    int grabX_ = 0, grabY_ = 0;  // the pointer's offset from the window's corner
};

}  // namespace host::fltk
