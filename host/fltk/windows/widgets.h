#pragma once

// The controls of a form, each drawn in the classic look from what its layout row says.
// Texts are kept as the layout gives them and drawn literally; only an access-key caption
// underlines a letter.

#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Widget.H>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/fltk/drawing/fonts.h"
#include "host/fltk/windows/caption.h"
#include "host/host.h"

namespace host::fltk {

// What every control draws with.
struct Look {
    std::string caption;  // as the layout has it; character 13 breaks lines
    bool accessKey = false;
    host::Font face;
    FontTable* fonts = nullptr;  // faces resolve at first draw, after the window is mapped
    const Scale* scale = nullptr;
    int fontSize = 11;  // where there is no font table
    Fl_Color back = 0, fore = 0;
    host::Border border = host::Border::Borderless;
    host::Align align = host::Align::Left;
    int bevel = 1;  // pixels per bevel line
    Fl_Font font() const { return fonts ? fonts->font(face) : FL_HELVETICA; }
    int size() const { return fonts && scale ? fonts->size(face, *scale) : fontSize; }
    // `text` as it shows in `width` pixels: broken and fitted where there is a font table, else
    // as it is, for the toolkit to wrap.
    FittedText fit(int width, const std::string& text) const {
        if (fonts && scale) return fonts->fit(face, *scale, width, text, accessKey);
        return FittedText{text, font(), size(), 1000, true};
    }
};

// Every control widget carries its layout name and look.
class Control {
  public:
    Control(std::string name, host::ControlKind kind, int tabIndex, Look look)
        : name_(std::move(name)), kind_(kind), tabIndex_(tabIndex), look_(std::move(look)) {}
    virtual ~Control() = default;
    virtual Fl_Widget* widget() = 0;

    const std::string& name() const { return name_; }
    host::ControlKind kind() const { return kind_; }
    int tabIndex() const { return tabIndex_; }
    Look& look() { return look_; }
    const Look& look() const { return look_; }
    // `text` in `width` pixels as look().fit gives it. The control keeps the text it fitted
    // last, which every paint of it asks for again, so that a box's text or a crash report
    // lives as long as the window that shows it and no longer.
    const FittedText& fitted(int width, const std::string& text);

  private:
    std::string name_;
    host::ControlKind kind_;
    int tabIndex_;
    Look look_;
    struct LastFit {
        int width = 0;
        std::string text;
        host::Font face;
        bool accessKey = false;
        double dpi = 0;
        FittedText fitted;
    };
    std::optional<LastFit> lastFit_;
};

// The width of a border kind, in bevel lines.
int BorderLines(host::Border border);
// The room a label leaves between its border and its text, on each side: with the border,
// three pixels at 96 DPI from the label's outer edge, so that a letter with no side bearing
// stays clear of the edge's inner ring.
int TextPadding(const Look& l);

class LabelWidget : public Fl_Widget, public Control {
  public:
    LabelWidget(int x, int y, int w, int h, std::string name, Look look);
    Fl_Widget* widget() override { return this; }
    void draw() override;
};

// A frame's children are placed from its outer top-left corner.
class FrameWidget : public Fl_Group, public Control {
  public:
    FrameWidget(int x, int y, int w, int h, std::string name, Look look);
    Fl_Widget* widget() override { return this; }
    void draw() override;
    int handle(int event) override;
};

// A picture box's children and picture start inside its border.
class PictureBoxWidget : public Fl_Group, public Control {
  public:
    PictureBoxWidget(int x, int y, int w, int h, std::string name, int tabIndex, Look look,
                     Fl_RGB_Image* image);
    Fl_Widget* widget() override { return this; }
    int inset() const { return BorderLines(look().border) * look().bevel; }
    void draw() override;
    int handle(int event) override;

  private:
    Fl_RGB_Image* image_;
};

class ImageWidget : public Fl_Widget, public Control {
  public:
    ImageWidget(int x, int y, int w, int h, std::string name, Fl_RGB_Image* image);
    Fl_Widget* widget() override { return this; }
    void draw() override;

  private:
    Fl_RGB_Image* image_;
};

// Option buttons exclude each other among the children of their direct container.
class OptionWidget : public Fl_Button, public Control {
  public:
    OptionWidget(int x, int y, int w, int h, std::string name, int tabIndex, Look look);
    Fl_Widget* widget() override { return this; }
    void draw() override;
    int handle(int event) override;
};

class ButtonWidget : public Fl_Button, public Control {
  public:
    ButtonWidget(int x, int y, int w, int h, std::string name, int tabIndex, Look look);
    Fl_Widget* widget() override { return this; }
    void draw() override;
    int handle(int event) override;
};

// A form's top-level window in its own frame: its surface is filled with its colour, then
// `paint` draws on it (the only place a form draws), then the controls stand in front. Tab and
// Shift+Tab follow the tab indexes, not the z-order.
class TopWindow : public CaptionedWindow {
  public:
    // `clientH` takes the menu bar, if any, and the client area below it.
    TopWindow(int clientW, int clientH, const FramedWindowParts& host, CaptionButtons chrome);
    Fl_Color surface = 0;
    int surfaceTop = 0;  // from the window's top edge to the client area, below any menu bar
    std::function<void()> paint;
    std::vector<Control*> tabOrder;  // sorted by tab index

    void drawSurface() override;
    int handle(int event) override;
    void resize(int x, int y, int w, int h) override;
    // Moves the focus to the next (or previous) control that can take it now.
    void cycleFocus(bool backward);
    bool tabStop(Control* c);
    // The focusable control with the lowest tab index, or null.
    Control* firstFocusable();
};

// Whether a control can take the focus right now; with `onceShown`, whether it can once its
// window is shown, shown yet or not.
bool CanFocus(Control* c, bool onceShown = false);

}  // namespace host::fltk
