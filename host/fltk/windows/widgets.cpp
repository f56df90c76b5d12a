/*
 * Paints a form's controls and answers their events: each widget pairs a toolkit widget with a
 * Control that holds its Look, and its draw reads that Look afresh, so a changed caption needs
 * only a redraw. Pixel distances in the drawing are multiples of the Look's bevel, which keeps
 * edges, gaps and marks in proportion. Labels and option buttons take their text through a cached
 * fit, since painting is frequent and fitting need not be repeated. Containers turn keyboard
 * events down so that these climb to the window, while buttons act on the keys meant for them. The
 * top window at the end passes on close requests and filters the sizes the server reports.
 */
#include "host/fltk/windows/widgets.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "host/fltk/drawing/classic_look.h"
#include "host/fltk/drawing/text.h"
#include "host/fltk/x11/gone_window.h"

namespace host::fltk {

namespace {

// A text that is not fitted (there is no font table) is wrapped by the toolkit.
Fl_Align TextAlign(host::Align align, bool wrap) {
    // Alignments other than Left add no horizontal flag, which the toolkit takes as centred.
    Fl_Align a = FL_ALIGN_TOP | FL_ALIGN_INSIDE | (wrap ? FL_ALIGN_WRAP : 0);
    if (align == host::Align::Left) a |= FL_ALIGN_LEFT;
    return a;
}

// The edge lies inside the given rectangle, so callers keep their content clear of it by
// BorderLines times the bevel. The two functions must agree on which borders have an edge.
void DrawBorder(const Look& l, int x, int y, int w, int h) {
    switch (l.border) {
        case host::Border::FixedSingle:
        case host::Border::Sunken:
            look::Edge(classic::kSunkenEdge, x, y, w, h, l.bevel);
            break;
        case host::Border::Borderless:
            break;
    }
}

// A control whose layout row marks no access key ignores the "&" in its caption: the toolkit
// would otherwise take "&x" for a shortcut.
bool IgnoredShortcut(int event, const Look& l) {
    return event == FL_SHORTCUT && !l.accessKey;
}

}  // namespace

// Keeps only the last fit and makes a new one when any input differs: width, text, face, access
// key or dpi. Should the fit come to depend on something else in the Look, that has to join the
// comparison, or a stale fit is drawn. The reference points into the cache, so it holds only until
// a call with other inputs replaces it.
const FittedText& Control::fitted(int width, const std::string& text) {
    const double dpi = look_.scale ? look_.scale->dpi() : 0;
    if (!lastFit_ || lastFit_->width != width || lastFit_->text != text ||
        !(lastFit_->face == look_.face) || lastFit_->accessKey != look_.accessKey ||
        lastFit_->dpi != dpi)
        lastFit_ = LastFit{width, text, look_.face, look_.accessKey, dpi, look_.fit(width, text)};
    return lastFit_->fitted;
}

// Counted in bevels, not pixels; callers multiply by the bevel.
int BorderLines(host::Border border) {
    switch (border) {
        case host::Border::FixedSingle:  // with the 3D look, a single border is sunken too
        case host::Border::Sunken:
            return 2;
        case host::Border::Borderless:
            break;
    }
    return 0;
}

// Already in pixels, unlike BorderLines. Border and padding together make three bevels: at a bevel
// of 2 a sunken border takes 4 pixels and the padding 2, so text starts 6 pixels in.
int TextPadding(const Look& l) {
    return l.border == host::Border::Borderless ? 0 : (3 - BorderLines(l.border)) * l.bevel;
}

LabelWidget::LabelWidget(int x, int y, int w, int h, std::string name, Look look)
    : Fl_Widget(x, y, w, h),
      Control(std::move(name), host::ControlKind::Label, -1, std::move(look)) {
    clear_visible_focus();
}

void LabelWidget::draw() {
    const Look& l = look();
    fl_color(l.back);
    fl_rectf(x(), y(), w(), h());
    DrawBorder(l, x(), y(), w(), h());
    const int b = BorderLines(l.border) * l.bevel;
    const int pad = TextPadding(l);
    fl_push_clip(x() + b, y() + b, w() - 2 * b, h() - 2 * b);
    // The padding narrows the text but not the clip. With a width of 100, a bevel of 1 and a
    // sunken border, the clip is 96 wide and the text is fitted to 94.
    const int width = w() - 2 * (b + pad);
    const FittedText& text = fitted(width, DisplayText(l.caption));
    look::DrawText(text.lines, x() + b + pad, y() + b, width, h() - 2 * b,
                   TextAlign(l.align, text.wraps), text.font, text.size, l.fore, l.accessKey,
                   active_r());
    fl_pop_clip();
}

FrameWidget::FrameWidget(int x, int y, int w, int h, std::string name, Look look)
    : Fl_Group(x, y, w, h),
      Control(std::move(name), host::ControlKind::Frame, -1, std::move(look)) {
    // A toolkit group becomes the current one as it is constructed; without this, widgets made
    // later would land in it unasked. With no resizable, children keep their size and offset when
    // the frame changes size.
    end();
    resizable(nullptr);
    clear_visible_focus();
}

void FrameWidget::draw() {
    const Look& l = look();
    fl_push_clip(x(), y(), w(), h());
    // When only a child needs painting, the background must stay untouched: filling it would wipe
    // out the children that draw_children then leaves undrawn.
    if (damage() & ~FL_DAMAGE_CHILD) {
        fl_color(l.back);
        fl_rectf(x(), y(), w(), h());
        fl_font(l.font(), l.size());
        const int lineHeight = fl_height();
        const int top = y() + lineHeight / 2;
        look::Edge(classic::kGroupEdge, x(), top, w(), y() + h() - top, l.bevel);
        const std::string text = DisplayText(l.caption);
        if (!text.empty()) {
            // The measuring call reads the width as a wrap limit, so it must start at zero to mean
            // no wrapping.
            int tw = 0, th = 0;
            fl_measure(text.c_str(), tw, th, 0);
            const int tx = x() + 8 * l.bevel;
            fl_color(l.back);
            // Clears a gap in the edge already drawn, two bevels wider than the text on either
            // side. At a bevel of 1 the text starts at 8 and the gap at 6.
            fl_rectf(tx - 2 * l.bevel, y(), tw + 4 * l.bevel, lineHeight);
            look::DrawText(text, tx, y(), tw + 1, lineHeight,
                           FL_ALIGN_TOP | FL_ALIGN_LEFT | FL_ALIGN_INSIDE, l.font(), l.size(),
                           l.fore, l.accessKey, active_r());
        }
    }
    draw_children();
    fl_pop_clip();
}

// Keys go up to the window, which knows the form-wide tab order.
int FrameWidget::handle(int event) {
    if (event == FL_KEYBOARD) return 0;
    return Fl_Group::handle(event);
}

PictureBoxWidget::PictureBoxWidget(int x, int y, int w, int h, std::string name, int tabIndex,
                                   Look look, Fl_RGB_Image* image)
    : Fl_Group(x, y, w, h),
      Control(std::move(name), host::ControlKind::PictureBox, tabIndex, std::move(look)),
      image_(image) {
    end();
    resizable(nullptr);
    if (tabIndex < 0) clear_visible_focus();
}

// The outer clip holds everything to the box; the inner one keeps the picture and the children off
// the border.
void PictureBoxWidget::draw() {
    const Look& l = look();
    const int b = inset();
    fl_push_clip(x(), y(), w(), h());
    if (damage() & ~FL_DAMAGE_CHILD) {
        fl_color(l.back);
        fl_rectf(x(), y(), w(), h());
        DrawBorder(l, x(), y(), w(), h());
    }
    fl_push_clip(x() + b, y() + b, w() - 2 * b, h() - 2 * b);
    // Painted under the same condition as the background, since it too would cover children that
    // are not being redrawn.
    if (image_ && (damage() & ~FL_DAMAGE_CHILD)) image_->draw(x() + b, y() + b);
    draw_children();
    fl_pop_clip();
    fl_pop_clip();
}

int PictureBoxWidget::handle(int event) {
    switch (event) {
        case FL_KEYBOARD:
            return 0;
        // Answered here because the toolkit's group would offer the focus to its children.
        // Accepting is also what lets take_focus succeed for a box with a tab index.
        case FL_FOCUS:
        case FL_UNFOCUS:
            return tabIndex() >= 0 ? 1 : 0;
        case FL_PUSH:
            // Children get the press first. The box then claims it even without a tab index, so it
            // goes no further.
            if (Fl_Group::handle(event)) return 1;
            if (tabIndex() >= 0) take_focus();
            return 1;
        default:
            return Fl_Group::handle(event);
    }
}

ImageWidget::ImageWidget(int x, int y, int w, int h, std::string name, Fl_RGB_Image* image)
    : Fl_Widget(x, y, w, h),
      Control(std::move(name), host::ControlKind::Image, -1, Look{}),
      image_(image) {
    clear_visible_focus();
}

void ImageWidget::draw() {
    // No background is filled, so whatever lies behind shows around the picture, or in full
    // without one.
    if (!image_) return;
    fl_push_clip(x(), y(), w(), h());
    image_->draw(x(), y());
    fl_pop_clip();
}

OptionWidget::OptionWidget(int x, int y, int w, int h, std::string name, int tabIndex, Look look)
    : Fl_Button(x, y, w, h),
      Control(std::move(name), host::ControlKind::OptionButton, tabIndex, std::move(look)) {
    // The toolkit's radio type switches off the other radio buttons in the same parent group, so
    // the container decides which options exclude each other.
    type(FL_RADIO_BUTTON);
    if (tabIndex < 0) clear_visible_focus();
}

void OptionWidget::draw() {
    const Look& l = look();
    fl_color(l.back);
    fl_rectf(x(), y(), w(), h());
    const int d = 12 * l.bevel;
    // The circle is centred by height: at a bevel of 1 it is 12 across, sits 2 pixels down in a
    // height of 17, and the text starts at 16.
    look::OptionCircle(x(), y() + (h() - d) / 2, d, value() != 0, active_r());
    const int tx = x() + d + 4 * l.bevel;
    const FittedText& shown = fitted(x() + w() - tx, DisplayText(l.caption));
    const std::string& text = shown.lines;
    const Fl_Font font = shown.font;
    fl_push_clip(x(), y(), w(), h());
    look::DrawText(text, tx, y(), x() + w() - tx, h(), FL_ALIGN_LEFT | FL_ALIGN_INSIDE, font,
                   shown.size, l.fore, l.accessKey, active_r());
    if (Fl::focus() == this) {
        // Measuring uses the current font, so the fitted one is set first. The width is then
        // capped at the room right of the circle.
        fl_font(font, shown.size);
        int tw = 0, th = 0;
        fl_measure(text.c_str(), tw, th, 0);
        tw = std::min(tw, x() + w() - tx);
        look::FocusRect(tx - l.bevel, y() + (h() - th) / 2 - l.bevel, tw + 2 * l.bevel,
                        th + 2 * l.bevel, l.bevel);
    }
    fl_pop_clip();
}

int OptionWidget::handle(int event) {
    if (IgnoredShortcut(event, look())) return 0;
    return Fl_Button::handle(event);
}

ButtonWidget::ButtonWidget(int x, int y, int w, int h, std::string name, int tabIndex, Look look)
    : Fl_Button(x, y, w, h),
      Control(std::move(name), host::ControlKind::CommandButton, tabIndex, std::move(look)) {
    if (tabIndex < 0) clear_visible_focus();
}

void ButtonWidget::draw() {
    const Look& l = look();
    const int t = l.bevel;
    const bool down = value() != 0;
    const bool focused = Fl::focus() == this;
    fl_color(look::Face());
    fl_rectf(x(), y(), w(), h());
    // Pressed wins over focused. A focused button gets a dark outer line, and its raised edge
    // moves in by one bevel to make room.
    if (down) {
        look::Edge(classic::kPressedButtonEdge, x(), y(), w(), h(), t);
    } else if (focused) {
        look::SingleLine(x(), y(), w(), h(), t, look::DarkShadow());
        look::Edge(classic::kButtonEdge, x() + t, y() + t, w() - 2 * t, h() - 2 * t, t);
    } else {
        look::Edge(classic::kButtonEdge, x(), y(), w(), h(), t);
    }
    // While pressed, the caption moves right and down by one bevel; the clip stays put, so the
    // caption cannot run over the edge.
    const int shift = down ? t : 0;
    fl_push_clip(x() + 2 * t, y() + 2 * t, w() - 4 * t, h() - 4 * t);
    look::DrawText(DisplayText(l.caption), x() + shift, y() + shift, w(), h(),
                   FL_ALIGN_CENTER | FL_ALIGN_INSIDE, l.font(), l.size(), look::Text(), l.accessKey,
                   active_r());
    fl_pop_clip();
    if (focused) look::FocusRect(x() + 4 * t, y() + 4 * t, w() - 8 * t, h() - 8 * t, t);
}

int ButtonWidget::handle(int event) {
    if (IgnoredShortcut(event, look())) return 0;
    // Enter presses the button that has the focus, as Space does.
    if (event == FL_KEYBOARD && Fl::focus() == this &&
        (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter)) {
        // Runs the callback directly, without changing the button's value, so it does not look
        // pressed. Returning 1 keeps the key from going on to the window.
        do_callback();
        return 1;
    }
    return Fl_Button::handle(event);
}

TopWindow::TopWindow(int clientW, int clientH, const FramedWindowParts& host, CaptionButtons chrome)
    : CaptionedWindow(clientW, clientH, host, chrome) {
    NoteServerNews();
    end();
    resizable(nullptr);
    // Replaces the toolkit's default callback, which would hide the window; with no closeRequest
    // set, a close request leaves it open.
    callback([](Fl_Widget* w, void*) {
        auto* self = static_cast<TopWindow*>(w);
        // Escape closes nothing here; only the window manager's close request is passed on.
        if (Fl::event() == FL_CLOSE && self->closeRequest) self->closeRequest();
    });
}

// The toolkit takes a window's place and size from the server at each of the server's news
// of it. Read from a window another program has just destroyed, they are no place or size at
// all, and the window keeps the ones it had: shown again, it comes back as it was. Passing its
// own on still clears the toolkit's note that this resize comes from the server.
void TopWindow::resize(int x, int y, int w, int h) {
    if (ReadFromAGoneWindow(this)) {
        // The parameters hide the members of the same names, so the window's own place and size
        // are read through this.
        CaptionedWindow::resize(this->x(), this->y(), this->w(), this->h());
        return;
    }
    CaptionedWindow::resize(x, y, w, h);
}

}  // namespace host::fltk
