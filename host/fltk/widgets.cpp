/*
 * Draws a form's controls in the classic look and moves the keyboard focus among them. Each
 * control joins a toolkit widget with a Control that carries its name, kind, tab index and Look;
 * the draw methods take fonts and bevel widths from that Look and leave the strokes to the look
 * functions. A tab index below 0 keeps a control out of the focus order. TopWindow fills its
 * client area and handles Tab and the arrows by walking tabOrder, with CanFocus and tabStop
 * deciding where the focus may land.
 */
#include "host/fltk/widgets.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "host/fltk/classic_look.h"
#include "host/fltk/gone_window.h"
#include "host/fltk/text.h"

namespace host::fltk {

namespace {

// A text that is not fitted (there is no font table) is wrapped by the toolkit.
Fl_Align TextAlign(host::Align align, bool wrap) {
    // With no side named the toolkit centres text across, which is how an alignment other than
    // Left is drawn.
    Fl_Align a = FL_ALIGN_TOP | FL_ALIGN_INSIDE | (wrap ? FL_ALIGN_WRAP : 0);
    if (align == host::Align::Left) a |= FL_ALIGN_LEFT;
    return a;
}

void DrawBorder(const Look& l, int x, int y, int w, int h) {
    switch (l.border) {
        case host::Border::FixedSingle:
            look::SingleLine(x, y, w, h, l.bevel, look::DarkShadow());
            break;
        case host::Border::Sunken:
            look::Sunken(x, y, w, h, l.bevel);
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

// Counted in bevel widths, to match what DrawBorder paints: at a bevel of 2 a sunken border takes
// 2 * 2 = 4 pixels from each side.
int BorderLines(host::Border border) {
    switch (border) {
        case host::Border::FixedSingle:
            return 1;
        case host::Border::Sunken:
            return 2;
        case host::Border::Borderless:
            break;
    }
    return 0;
}

int TextPadding(const Look& l) {
    return l.border == host::Border::Borderless ? 0 : 2 * l.bevel;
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
    // The clip lies inside the border, so a text too long for the label cannot paint over it. Each
    // push needs its pop, or whatever is drawn next stays clipped.
    fl_push_clip(x() + b, y() + b, w() - 2 * b, h() - 2 * b);
    // The padding narrows the text sideways only. A sunken label 100 wide at a bevel of 1 leaves
    // 100 - 2 * (2 + 2) = 92 for its lines.
    const int width = w() - 2 * (b + pad);
    const FittedText text = l.fit(width, DisplayText(l.caption));
    look::DrawText(text.lines, x() + b + pad, y() + b, width, h() - 2 * b,
                   TextAlign(l.align, text.wraps), text.font, text.size, l.fore, l.accessKey,
                   active_r());
    fl_pop_clip();
}

FrameWidget::FrameWidget(int x, int y, int w, int h, std::string name, Look look)
    : Fl_Group(x, y, w, h),
      Control(std::move(name), host::ControlKind::Frame, -1, std::move(look)) {
    // A new group makes itself the current one, which collects every widget made after it; end()
    // stops that. Having no resizable child keeps the children's places when the size changes.
    end();
    resizable(nullptr);
    clear_visible_focus();
}

void FrameWidget::draw() {
    const Look& l = look();
    fl_push_clip(x(), y(), w(), h());
    if (damage() & ~FL_DAMAGE_CHILD) {
        fl_color(l.back);
        fl_rectf(x(), y(), w(), h());
        fl_font(l.font(), l.size());
        const int lineHeight = fl_height();
        // The etched box starts half a line down, so that its top edge runs through the middle of
        // the caption.
        const int top = y() + lineHeight / 2;
        look::Etched(x(), top, w(), y() + h() - top, l.bevel);
        const std::string text = DisplayText(l.caption);
        if (!text.empty()) {
            // A width of 0 going in tells fl_measure not to wrap the caption.
            int tw = 0, th = 0;
            fl_measure(text.c_str(), tw, th, 0);
            const int tx = x() + 8 * l.bevel;
            fl_color(l.back);
            // Filling behind the caption breaks the etched line, two bevel widths beyond the text
            // on either side: at a bevel of 1, a caption 40 wide starts at 8 and its gap runs from
            // 6 to 50.
            fl_rectf(tx - 2 * l.bevel, y(), tw + 4 * l.bevel, lineHeight);
            look::DrawText(text, tx, y(), tw + 1, lineHeight,
                           FL_ALIGN_TOP | FL_ALIGN_LEFT | FL_ALIGN_INSIDE, l.font(), l.size(),
                           l.fore, l.accessKey, active_r());
        }
    }
    // This runs on every draw: after child damage alone it updates just the children that asked
    // for it.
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
    // The picture is drawn only with the whole box, because it would otherwise cover children that
    // are not being drawn again.
    if (image_ && (damage() & ~FL_DAMAGE_CHILD)) image_->draw(x() + b, y() + b);
    draw_children();
    fl_pop_clip();
    fl_pop_clip();
}

int PictureBoxWidget::handle(int event) {
    switch (event) {
        case FL_KEYBOARD:
            return 0;
        // The box answers for itself here; the toolkit's group would try to pass the focus on to a
        // child.
        case FL_FOCUS:
        case FL_UNFOCUS:
            return tabIndex() >= 0 ? 1 : 0;
        // The children get the click first. One that none of them takes moves the focus to the box
        // if it has a tab index, and is consumed either way.
        case FL_PUSH:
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
    if (!image_) return;
    // The picture is not scaled; what reaches past the control is cut off.
    fl_push_clip(x(), y(), w(), h());
    image_->draw(x(), y());
    fl_pop_clip();
}

OptionWidget::OptionWidget(int x, int y, int w, int h, std::string name, int tabIndex, Look look)
    : Fl_Button(x, y, w, h),
      Control(std::move(name), host::ControlKind::OptionButton, tabIndex, std::move(look)) {
    // The toolkit treats the radio buttons of one parent as a group, so the container decides
    // which options exclude each other.
    type(FL_RADIO_BUTTON);
    if (tabIndex < 0) clear_visible_focus();
}

void OptionWidget::draw() {
    const Look& l = look();
    fl_color(l.back);
    fl_rectf(x(), y(), w(), h());
    // At a bevel of 1 the circle is 12 across and the text starts 16 from the left edge; in a
    // control 17 high the circle sits 2 down.
    const int d = 12 * l.bevel;
    look::OptionCircle(x(), y() + (h() - d) / 2, d, value() != 0, active_r());
    const int tx = x() + d + 4 * l.bevel;
    const FittedText fitted = l.fit(x() + w() - tx, DisplayText(l.caption));
    const std::string& text = fitted.lines;
    const Fl_Font font = fitted.font;
    fl_push_clip(x(), y(), w(), h());
    look::DrawText(text, tx, y(), x() + w() - tx, h(), FL_ALIGN_LEFT | FL_ALIGN_INSIDE, font,
                   fitted.size, l.fore, l.accessKey, active_r());
    if (Fl::focus() == this) {
        // fl_measure works with the current font, so the fitted one is set again here for the
        // rectangle to match the text as drawn.
        fl_font(font, fitted.size);
        int tw = 0, th = 0;
        fl_measure(text.c_str(), tw, th, 0);
        // A text wider than its room would otherwise push the focus rectangle past the control's
        // right edge.
        tw = std::min(tw, x() + w() - tx);
        look::FocusRect(tx - l.bevel, y() + (h() - th) / 2 - l.bevel, tw + 2 * l.bevel,
                        th + 2 * l.bevel);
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
    // The pressed look wins over the focused one. A focused button gives its outermost line to a
    // dark outline, and its raised edge moves in by one bevel width to make room.
    if (down) {
        look::Pressed(x(), y(), w(), h(), t);
    } else if (focused) {
        look::SingleLine(x(), y(), w(), h(), t, look::DarkShadow());
        look::Raised(x() + t, y() + t, w() - 2 * t, h() - 2 * t, t);
    } else {
        look::Raised(x(), y(), w(), h(), t);
    }
    // A pressed button's caption moves right and down by one bevel width, along with the face.
    const int shift = down ? t : 0;
    fl_push_clip(x() + 2 * t, y() + 2 * t, w() - 4 * t, h() - 4 * t);
    look::DrawText(DisplayText(l.caption), x() + shift, y() + shift, w(), h(),
                   FL_ALIGN_CENTER | FL_ALIGN_INSIDE, l.font(), l.size(), look::Text(), l.accessKey,
                   active_r());
    fl_pop_clip();
    if (focused) look::FocusRect(x() + 4 * t, y() + 4 * t, w() - 8 * t, h() - 8 * t);
}

int ButtonWidget::handle(int event) {
    if (IgnoredShortcut(event, look())) return 0;
    // Enter presses the button that has the focus, as Space does.
    if (event == FL_KEYBOARD && Fl::focus() == this &&
        (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter)) {
        // The callback is called directly, so Enter does not show the button pressed as a mouse
        // click does.
        do_callback();
        return 1;
    }
    return Fl_Button::handle(event);
}

// Labels, frames and images are refused whatever their tab index, and so is a null control. The
// tests for visible and active include the parents, so a control in a hidden or disabled container
// is refused too.
bool CanFocus(Control* c) {
    if (!c || c->tabIndex() < 0) return false;
    const host::ControlKind k = c->kind();
    if (k != host::ControlKind::CommandButton && k != host::ControlKind::OptionButton &&
        k != host::ControlKind::PictureBox)
        return false;
    Fl_Widget* w = c->widget();
    return w->visible_r() && w->active_r();
}

TopWindow::TopWindow(int clientW, int clientH, HostState& shared, CaptionButtons chrome)
    : CaptionedWindow(clientW, clientH, shared, chrome) {
    NoteServerNews();
    end();
    resizable(nullptr);
    callback([](Fl_Widget* w, void*) {
        auto* self = static_cast<TopWindow*>(w);
        // Escape closes nothing here; only the window manager's close request is passed on.
        if (Fl::event() == FL_CLOSE && self->closeRequest) self->closeRequest();
    });
}

void TopWindow::drawSurface() {
    // The part of the chrome that is not above the client area lies below it. With a height of
    // 200, a chrome of 26 and a top edge at 22, the bottom is 200 - (26 - 22) = 196.
    const int right = w() - clientLeft(), bottom = h() - (chromeHeight() - clientTopEdge());
    fl_color(surface);
    fl_rectf(clientLeft(), clientTopEdge(), right - clientLeft(), bottom - clientTopEdge());
    if (paint) {
        // The colour fills the whole client area, but paint is held to the part from surfaceTop
        // down.
        fl_push_clip(clientLeft(), surfaceTop, right - clientLeft(), bottom - surfaceTop);
        paint();
        fl_pop_clip();
    }
}

// The toolkit takes a window's place and size from the server at each of the server's news
// of it. Read from a window another program has just destroyed, they are no place or size at
// all, and the window keeps the ones it had: shown again, it comes back as it was. Passing its
// own on still clears the toolkit's note that this resize comes from the server.
void TopWindow::resize(int x, int y, int w, int h) {
    if (ReadFromAGoneWindow(this)) {
        CaptionedWindow::resize(this->x(), this->y(), this->w(), this->h());
        return;
    }
    CaptionedWindow::resize(x, y, w, h);
}

int TopWindow::handle(int event) {
    if ((event == FL_KEYBOARD || event == FL_SHORTCUT) && Fl::event_key() == FL_Tab &&
        !(Fl::event_state() & (FL_CTRL | FL_ALT | FL_META))) {
        cycleFocus((Fl::event_state() & FL_SHIFT) != 0);
        return 1;
    }
    if (event == FL_KEYBOARD) {
        const int key = Fl::event_key();
        const bool back = key == FL_Up || key == FL_Left;
        const bool fwd = key == FL_Down || key == FL_Right;
        auto* option = dynamic_cast<OptionWidget*>(Fl::focus());
        if (option && (back || fwd)) {
            // The arrows walk the option buttons of one container and select as they go.
            std::vector<Control*> group;
            for (Control* c : tabOrder)
                if (c->kind() == host::ControlKind::OptionButton &&
                    c->widget()->parent() == option->parent() && CanFocus(c))
                    group.push_back(c);
            auto it = std::find(group.begin(), group.end(), static_cast<Control*>(option));
            if (it != group.end() && group.size() > 1) {
                const std::size_t i = static_cast<std::size_t>(it - group.begin());
                const std::size_t n = group.size();
                // Going back adds n - 1 instead of taking 1 away, because the index is unsigned.
                // Among three options, back from 0 gives (0 + 2) % 3 = 2, and forward from 2 gives
                // 0.
                auto* next = static_cast<OptionWidget*>(group[(i + (back ? n - 1 : 1)) % n]);
                next->take_focus();
                // This clears the other options of the container, but runs no callback.
                next->setonly();
                next->redraw();
            }
            // The key is consumed even when the option is alone in its group, so the toolkit's own
            // arrow navigation cannot carry the focus elsewhere.
            return 1;
        }
    }
    return CaptionedWindow::handle(event);
}

// Tab enters a group of option buttons (those of one container) once: at the one selected,
// or the first while none is; the focus that Tab gives an option selects it, as the system's
// radio buttons do.
bool TopWindow::tabStop(Control* c) {
    if (!CanFocus(c)) return false;
    auto* option = dynamic_cast<OptionWidget*>(c->widget());
    if (!option) return true;
    // The first option that can take the focus, used only when the loop meets no selected one. A
    // selected option that is disabled is passed over, so the group can still be entered.
    Control* entry = nullptr;
    for (Control* other : tabOrder) {
        auto* o = dynamic_cast<OptionWidget*>(other->widget());
        if (!o || o->parent() != option->parent() || !CanFocus(other)) continue;
        if (o->value()) return other == c;
        if (!entry) entry = other;
    }
    return entry == c;
}

void TopWindow::cycleFocus(bool backward) {
    if (tabOrder.empty()) return;
    const std::size_t n = tabOrder.size();
    std::size_t start = backward ? 0 : n - 1;  // no focus yet: begin at the first
    for (std::size_t i = 0; i < n; ++i)
        if (tabOrder[i]->widget() == Fl::focus()) start = i;
    // The last step comes back to the start itself, so a lone stop keeps the focus; when there is
    // no stop at all, nothing changes. Adding n before taking the step away keeps the unsigned
    // index from wrapping below 0.
    for (std::size_t step = 1; step <= n; ++step) {
        const std::size_t i = backward ? (start + n - step) % n : (start + step) % n;
        if (tabStop(tabOrder[i])) {
            Fl_Widget* w = tabOrder[i]->widget();
            w->take_focus();
            if (auto* option = dynamic_cast<OptionWidget*>(w); option && !option->value()) {
                option->setonly();
                option->redraw();
            }
            return;
        }
    }
}

// Asks CanFocus and not tabStop, so it may return an option button that is not the selected one of
// its group; null when nothing can take the focus.
Control* TopWindow::firstFocusable() {
    for (Control* c : tabOrder)
        if (CanFocus(c)) return c;
    return nullptr;
}

}  // namespace host::fltk
