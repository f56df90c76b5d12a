#include "host/fltk/form_window.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/Xlib.h>

#include <algorithm>
#include <cctype>

#include "host/fltk/classic_look.h"
#include "host/fltk/display.h"
#include "host/fltk/text.h"

namespace host::fltk {

class FormWindow::PaintCanvas final : public host::Canvas {
  public:
    explicit PaintCanvas(FormWindow& form) : form_(form) {}
    void drawPicture(const host::Picture& picture, double x, double y) override {
        form_.drawPicture(picture, x, y);
    }

  private:
    FormWindow& form_;
};

namespace {

// The menu bar keeps its items' texts literal except for "&"; "/" would start a submenu.
std::string MenuLabel(const std::string& caption) {
    std::string out;
    for (char c : caption) {
        if (c == '/' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// A menu bar in the dialog font, resolved only when first drawn.
class MenuBar : public Fl_Menu_Bar {
  public:
    MenuBar(int x, int y, int w, int h, FontTable& fonts)
        : Fl_Menu_Bar(x, y, w, h), fonts_(fonts) {}
    void draw() override {
        textfont(fonts_.font(host::Font{}));
        Fl_Menu_Bar::draw();
    }
    // The toolkit takes Alt and an item's marked letter only for items that open a submenu;
    // these items are commands of their own.
    int handle(int event) override {
        if (event == FL_SHORTCUT && (Fl::event_state() & FL_ALT) && Fl::event_text()[0]) {
            const char key =
                static_cast<char>(std::tolower(static_cast<unsigned char>(Fl::event_text()[0])));
            for (int i = 0; i < size(); ++i) {
                const Fl_Menu_Item* item = menu() + i;
                if (item->label() && AccessKeyOf(item->label()) == key) {
                    picked(item);
                    return 1;
                }
            }
        }
        return Fl_Menu_Bar::handle(event);
    }

  private:
    FontTable& fonts_;
};

// The windowless controls lie on their container's surface: images, then labels over them.
// Every control that is a window of its own (frame, picture box, button) stands in front of
// them all. Within a layer the rows keep their order.
int LayerOf(Fl_Widget* widget) {
    const auto* control = dynamic_cast<Control*>(widget);
    if (!control) return 2;  // the menu bar
    switch (control->kind()) {
        case host::ControlKind::Image:
            return 0;
        case host::ControlKind::Label:
            return 1;
        default:
            return 2;
    }
}

template <class Origins>
void StackInLayers(const Origins& origins) {
    for (const auto& entry : origins) {
        Fl_Group* group = entry.second.group;
        std::vector<Fl_Widget*> children(group->array(), group->array() + group->children());
        std::stable_sort(children.begin(), children.end(),
                         [](Fl_Widget* a, Fl_Widget* b) { return LayerOf(a) < LayerOf(b); });
        for (int i = 0; i < static_cast<int>(children.size()); ++i)
            group->insert(*children[static_cast<std::size_t>(i)], i);
    }
}

Fl_Color ColourOf(const std::optional<host::Colour>& c, Fl_Color otherwise) {
    return c ? fl_rgb_color(c->r, c->g, c->b) : otherwise;
}

}  // namespace

FormWindow::FormWindow(const host::FormDesign& design, host::WindowEvents& events, Shared& shared)
    : design_(design), events_(events), shared_(shared) {
    Fl_Group::current(nullptr);
    const host::Font dialogFont{};
    const int menuHeight = design_.menu.empty() ? 0
                                                : shared_.fonts.size(dialogFont, shared_.scale) +
                                                      shared_.scale.metric(9);
    makeWindow(menuHeight);
    if (!design_.menu.empty()) makeMenu(menuHeight);
    // Containers come before what they hold, whatever the order of the rows.
    Origins origins{{"", Origin{native_.get(), native_->clientLeft(), native_->clientTop}}};
    std::vector<Control*> made = makeControls(origins);
    StackInLayers(origins);
    makeTabOrder(std::move(made));
}

FormWindow::~FormWindow() {
    shared_.watch.unwatch(native_.get());
    Fl::remove_timeout(settlePosition, this);
    for (auto& t : timers_) Fl::remove_timeout(onTimer, t.second.get());
}

void FormWindow::makeWindow(int menuHeight) {
    const Scale& scale = shared_.scale;
    const int clientW = scale.px(design_.clientWidth), clientH = scale.px(design_.clientHeight);
    // A window with a control box has the window menu behind its icon and a close box; the
    // others have a bare caption.
    CaptionButtons chrome;
    if (design_.controlBox) chrome = CaptionButtons{true, CloseBox::Enabled};
    native_ = std::make_unique<TopWindow>(clientW, menuHeight + clientH, shared_, chrome);
    TopWindow* native = native_.get();
    native->copy_label(design_.caption.c_str());
    native->xclass("wuggle");
    native->surface = ColourOf(design_.back, look::Face());
    native->clientTop = native->clientTopEdge() + menuHeight;
    native->userMoves = [this] { stopSettling(); };
    native->paint = [this] {
        // What the handler gathered goes out before the controls are drawn over it, even
        // when the handler throws.
        struct Flush {
            TiledDraws& tiles;
            ~Flush() { tiles.flush(); }
        } flush{shared_.tiles};
        PaintCanvas canvas(*this);
        events_.onPaint(canvas);
    };
    native->closeRequest = [this] { events_.onCloseRequest(); };
    if (design_.icon) {
        const ScaledPixels px = ScalePicture(*design_.icon, 1.0);
        if (!px.bytes.empty()) {
            Fl_RGB_Image icon(px.bytes.data(), px.width, px.height, px.depth);
            native->icon(&icon);  // copied
        }
        const int side = native->chrome().iconSize;
        const ScaledPixels small =
            ScalePicture(*design_.icon, static_cast<double>(side) / design_.icon->width);
        if (!small.bytes.empty())
            native->captionIcon(small.bytes.data(), small.width, small.height, small.depth);
    }
}

void FormWindow::makeMenu(int menuHeight) {
    const host::Font dialogFont{};
    auto* bar = new MenuBar(native_->clientLeft(), native_->clientTopEdge(),
                            native_->w() - native_->chromeWidth(), menuHeight, shared_.fonts);
    bar->box(FL_FLAT_BOX);
    bar->color(look::Face());
    bar->textsize(shared_.fonts.size(dialogFont, shared_.scale));
    for (const host::MenuItemDesign& item : design_.menu) {
        auto m = std::make_unique<MenuItem>();
        m->form = this;
        m->name = item.name;
        m->label = MenuLabel(item.caption);
        bar->add(
            m->label.c_str(), 0,
            [](Fl_Widget*, void* data) {
                auto* m = static_cast<MenuItem*>(data);
                m->form->events_.onClick(m->name);
            },
            m.get());
        menu_.push_back(std::move(m));
    }
    native_->add(bar);
}

// Timers get their records; the other rows become widgets, each once its container exists.
std::vector<Control*> FormWindow::makeControls(Origins& origins) {
    std::vector<const host::ControlDesign*> pending;
    for (const host::ControlDesign& c : design_.controls) {
        if (c.kind == host::ControlKind::Timer) {
            auto t = std::make_unique<Timer>();
            t->form = this;
            t->name = c.name;
            timers_[c.name] = std::move(t);
        } else {
            pending.push_back(&c);
        }
    }
    std::vector<Control*> made;
    while (!pending.empty()) {
        const std::size_t before = pending.size();
        for (auto it = pending.begin(); it != pending.end();) {
            const host::ControlDesign& c = **it;
            auto origin = origins.find(c.container);
            if (origin == origins.end()) {
                ++it;
                continue;
            }
            Control* control = makeControl(c, origin->second, origins);
            // The label keeps the caption as it stands, where the toolkit's own lookups
            // (access keys, a reader of the widget tree) find it.
            control->widget()->copy_label(c.caption.c_str());
            control->widget()->labeltype(FL_NO_LABEL);
            if (!c.visible) control->widget()->hide();
            origin->second.group->add(control->widget());
            controls_[c.name] = control;
            made.push_back(control);
            it = pending.erase(it);
        }
        if (pending.size() == before)
            host::NoSuch(host::NameKind::Container, pending.front()->container, design_.name);
    }
    return made;
}

// The widget for one row, at its place in its container; a container also gets its origin.
Control* FormWindow::makeControl(const host::ControlDesign& c, const Origin& origin,
                                 Origins& origins) {
    const Scale& scale = shared_.scale;
    const int x = origin.x + scale.px(c.left);
    const int y = origin.y + scale.px(c.top);
    const int w = scale.px(c.width), h = scale.px(c.height);
    const Look l = lookOf(c);
    Fl_RGB_Image* image = c.picture ? shared_.images.image(*c.picture) : nullptr;
    switch (c.kind) {
        case host::ControlKind::Label:
            return new LabelWidget(x, y, w, h, c.name, l);
        case host::ControlKind::Frame: {
            auto* f = new FrameWidget(x, y, w, h, c.name, l);
            origins[c.name] = Origin{f, x, y};
            return f;
        }
        case host::ControlKind::PictureBox: {
            auto* p = new PictureBoxWidget(x, y, w, h, c.name, c.tabIndex, l, image);
            origins[c.name] = Origin{p, x + p->inset(), y + p->inset()};
            return p;
        }
        case host::ControlKind::Image:
            return new ImageWidget(x, y, w, h, c.name, image);
        case host::ControlKind::OptionButton:
            return new OptionWidget(x, y, w, h, c.name, c.tabIndex, l);
        case host::ControlKind::CommandButton: {
            auto* b = new ButtonWidget(x, y, w, h, c.name, c.tabIndex, l);
            b->callback(
                [](Fl_Widget* w, void* data) {
                    static_cast<FormWindow*>(data)->events_.onClick(
                        dynamic_cast<Control*>(w)->name());
                },
                this);
            return b;
        }
        case host::ControlKind::Timer:
            break;
    }
    return nullptr;  // timers have no widget and never come here
}

Look FormWindow::lookOf(const host::ControlDesign& c) const {
    Look l;
    l.caption = c.caption;
    l.accessKey = c.accessKey;
    l.face = c.font;
    l.fonts = &shared_.fonts;
    l.scale = &shared_.scale;
    l.back = ColourOf(c.back, look::Face());
    l.fore = ColourOf(c.fore, look::Text());
    l.border = c.border;
    l.align = c.align;
    l.bevel = shared_.scale.metric(1);
    return l;
}

void FormWindow::makeTabOrder(std::vector<Control*> made) {
    std::stable_sort(made.begin(), made.end(),
                     [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
    for (Control* c : made)
        if (c->tabIndex() >= 0) native_->tabOrder.push_back(c);
}

Control& FormWindow::control(const std::string& name) const {
    auto it = controls_.find(name);
    if (it == controls_.end()) host::NoSuch(host::NameKind::Control, name, design_.name);
    return *it->second;
}

// Measured now: a window manager may start, stop, restart or change its frames at any time.
FrameExtents FormWindow::frameOf() {
    const FrameExtents expected = shared_.frame.get();
    if (!shared_.server.manager()) return expected;
    if (auto seen = ReadFrameExtents(native_.get(), shared_.server)) {
        shared_.frame.seen(*seen);
        lastSeen_ = seen;
        return *seen;
    }
    return expected;
}

// A window manager that starts after the window is mapped, restarts or changes its theme puts
// a new frame around the same client area. The outer rectangle keeps its middle: the place it
// was given was worked out from the outer size, and a centred window stays centred.
void FormWindow::frameChanged() {
    TopWindow* native = native_.get();
    const std::optional<FrameExtents> before = lastSeen_;
    const std::optional<FrameExtents> now = ReadFrameExtents(native, shared_.server);
    if (!now || (before && *before == *now)) return;
    lastSeen_ = now;
    shared_.frame.seen(*now);
    if (!wantLeft_ && !wantTop_) {
        const FrameExtents old = before.value_or(placedWith_);
        if (const auto origin = ClientOrigin(native)) {
            wantLeft_ = origin->first - old.left;
            wantTop_ = origin->second - old.top;
            placedWith_ = old;
        }
    }
    settleSoon();
}

void FormWindow::show() {
    TopWindow* native = native_.get();
    if (native->shown() && native->visible()) {
        native->show();  // raises it
        return;
    }
    native->show();
    KeepInTaskbar(native);
    WatchFrameExtents(native);
    // The toolkit maps a window that would stick out of the screen at a place inside it, yet
    // keeps the asked place as the window's own; the windows go where the program put them,
    // negative edges included.
    XMoveWindow(fl_display, fl_xid(native), native->x(), native->y());
    ApplyWindowFunctions(native, design_.controlBox);
    if (!design_.controlBox) MarkAsDialog(native);
    XFlush(fl_display);
    openFaces();
    takeFirstFocus();
    // Painted now rather than at the loop's next turn: the program goes on to build its
    // hidden windows before it returns to the loop, and the server draws this one meanwhile.
    // Where a window manager maps the window later, this paint is lost and the exposure
    // paints it again.
    native->redraw();
    native->flush();
    native->clear_damage();
    lastSeen_.reset();  // a window mapped anew may get another frame
    if (shared_.server.manager() && (wantLeft_ || wantTop_)) settleSoon();
    watch();
}

// The control setFocus named while the window was hidden, else the first in the tab order.
void FormWindow::takeFirstFocus() {
    Control* focus = nullptr;
    if (!pendingFocus_.empty())
        focus = controls_.count(pendingFocus_) ? controls_[pendingFocus_] : nullptr;
    if (!CanFocus(focus)) focus = native_->firstFocusable();
    pendingFocus_.clear();
    if (focus) focus->widget()->take_focus();
}

void FormWindow::watch() {
    const auto destroyed = [this] { events_.onDestroyed(); };
    const auto screenChanged = [this] { shared_.watch.bringOntoScreen(native_.get(), frameOf()); };
    shared_.watch.watch(native_.get(), WatchHandlers{destroyed, screenChanged});
}

// Opening a face (fontconfig's matching, the font file; for the process's first face also
// fontconfig's reading of its whole configuration) is the slowest part of a first paint; done
// here, it goes on while the server maps the window, and the paint finds it done.
void FormWindow::openFaces() {
    for (const auto& [name, c] : controls_) {
        switch (c->kind()) {
            case host::ControlKind::Label:
            case host::ControlKind::Frame:
            case host::ControlKind::OptionButton:
            case host::ControlKind::CommandButton:
                fl_font(c->look().font(), c->look().size());
                break;
            default:
                break;
        }
    }
    if (!menu_.empty())
        fl_font(shared_.fonts.font(host::Font{}), shared_.fonts.size(host::Font{}, shared_.scale));
}

void FormWindow::settleSoon() {
    Fl::remove_timeout(settlePosition, this);
    settleTries_ = 0;
    Fl::add_timeout(0.02, settlePosition, this);
}

// The user moves the window: the place the program gave it yields at once.
void FormWindow::stopSettling() {
    Fl::remove_timeout(settlePosition, this);
    wantLeft_.reset();
    wantTop_.reset();
}

// A button held while the window is held to its place is a user moving it by way of the
// window manager (a drag with a modifier, a frame of the manager's own).
bool FormWindow::pointerHeld() const {
    ::Window root = 0, child = 0;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned int mask = 0;
    if (!XQueryPointer(fl_display, fl_xid(native_.get()), &root, &child, &rx, &ry, &wx, &wy, &mask))
        return false;
    return (mask & (Button1Mask | Button2Mask | Button3Mask)) != 0;
}

void FormWindow::settlePosition(void* data) {
    FormWindow& f = *static_cast<FormWindow*>(data);
    f.shared_.server.nextTurn();
    TopWindow* native = f.native_.get();
    if (!native->shown()) return;
    if (f.pointerHeld()) {
        f.stopSettling();
        return;
    }
    // A window manager may change its mind about the frame while it decorates a new window,
    // or place it elsewhere while it starts up itself; for a second the outer edges asked
    // for win over both.
    if (const std::optional<FrameExtents> seen = ReadFrameExtents(native, f.shared_.server)) {
        f.shared_.frame.seen(*seen);
        f.lastSeen_ = seen;
        // Where the frame is not the one the edges were worked out with, the outer rectangle
        // keeps the middle it would have had.
        const FrameExtents& was = f.placedWith_;
        const int left = f.wantLeft_ ? *f.wantLeft_ + seen->left +
                                           (was.left + was.right - seen->left - seen->right) / 2
                                     : ClientOrigin(native).value_or(std::make_pair(0, 0)).first;
        const int top = f.wantTop_ ? *f.wantTop_ + seen->top +
                                         (was.top + was.bottom - seen->top - seen->bottom) / 2
                                   : ClientOrigin(native).value_or(std::make_pair(0, 0)).second;
        if (ClientOrigin(native) != std::make_pair(left, top)) MoveClient(native, left, top);
    }
    if (++f.settleTries_ < 50) {
        Fl::repeat_timeout(0.02, settlePosition, data);
    } else {
        f.wantLeft_.reset();
        f.wantTop_.reset();
    }
}

void FormWindow::hide() {
    shared_.watch.unwatch(native_.get());
    native_->hide();
}

bool FormWindow::isVisible() const {
    return native_->shown() && native_->visible();
}

void FormWindow::setCaption(const std::string& caption) {
    native_->copy_label(caption.c_str());
}

void FormWindow::setLeft(double twips) {
    const FrameExtents f = frameOf();
    // The program's coordinates start at the corner of the screen it runs on.
    wantLeft_ = shared_.server.screen().x + shared_.scale.px(twips);
    placedWith_ = f;
    native_->position(*wantLeft_ + f.left, native_->y());
}

void FormWindow::setTop(double twips) {
    const FrameExtents f = frameOf();
    wantTop_ = shared_.server.screen().y + shared_.scale.px(twips);
    placedWith_ = f;
    native_->position(native_->x(), *wantTop_ + f.top);
}

void FormWindow::setHeight(double twips) {
    const FrameExtents f = frameOf();
    const int outer =
        std::max(native_->chromeHeight() + 1, shared_.scale.px(twips) - f.top - f.bottom);
    native_->size(native_->w(), outer);
    ApplyWindowFunctions(native_.get(), design_.controlBox);
}

double FormWindow::left() {
    return shared_.scale.twips(native_->x() - frameOf().left - shared_.server.screen().x);
}

double FormWindow::top() {
    return shared_.scale.twips(native_->y() - frameOf().top - shared_.server.screen().y);
}

double FormWindow::width() {
    const FrameExtents f = frameOf();
    return shared_.scale.twips(native_->w() + f.left + f.right);
}

double FormWindow::height() {
    const FrameExtents f = frameOf();
    return shared_.scale.twips(native_->h() + f.top + f.bottom);
}

void FormWindow::setControlCaption(const std::string& name, const std::string& caption) {
    Control& c = control(name);
    c.look().caption = caption;
    c.widget()->copy_label(caption.c_str());
    c.widget()->redraw();
}

void FormWindow::setEnabled(const std::string& name, bool enabled) {
    Control& c = control(name);
    const bool hadFocus = Fl::focus() == c.widget();
    if (enabled)
        c.widget()->activate();
    else
        c.widget()->deactivate();
    c.widget()->redraw();
    // A control that loses the focus by being disabled hands it on along the tab order.
    if (hadFocus && !enabled && native_->shown()) native_->cycleFocus(false);
}

void FormWindow::setControlVisible(const std::string& name, bool visible) {
    Control& c = control(name);
    if (visible)
        c.widget()->show();
    else
        c.widget()->hide();
    native_->redraw();
}

void FormWindow::setFocus(const std::string& name) {
    Control& c = control(name);
    if (native_->shown() && CanFocus(&c))
        c.widget()->take_focus();
    else
        pendingFocus_ = name;
}

bool FormWindow::isSelected(const std::string& name) const {
    auto it = controls_.find(name);
    auto* option = it == controls_.end() ? nullptr : dynamic_cast<OptionWidget*>(it->second);
    if (!option) host::NoSuch(host::NameKind::OptionButton, name, design_.name);
    return option->value() != 0;
}

double FormWindow::controlWidth(const std::string& name) const {
    return shared_.scale.twips(control(name).widget()->w());
}

double FormWindow::controlHeight(const std::string& name) const {
    return shared_.scale.twips(control(name).widget()->h());
}

FormWindow::Timer& FormWindow::timer(const std::string& name) {
    auto it = timers_.find(name);
    if (it == timers_.end()) host::NoSuch(host::NameKind::Timer, name, design_.name);
    return *it->second;
}

void FormWindow::arm(Timer& t) {
    Fl::remove_timeout(onTimer, &t);
    if (t.interval > 0 && t.enabled) Fl::add_timeout(t.interval / 1000.0, onTimer, &t);
}

void FormWindow::onTimer(void* data) {
    Timer& t = *static_cast<Timer*>(data);
    t.form->shared_.server.nextTurn();
    // Re-armed before the handler runs: a box the handler opens keeps the ticks coming, and
    // a handler that stops the timer removes this very timeout again.
    Fl::repeat_timeout(t.interval / 1000.0, onTimer, data);
    t.form->events_.onTick(t.name);
}

void FormWindow::setTimerInterval(const std::string& name, int milliseconds) {
    Timer& t = timer(name);
    milliseconds = std::max(0, milliseconds);
    if (t.interval == milliseconds) return;
    t.interval = milliseconds;
    arm(t);
}

void FormWindow::setTimerEnabled(const std::string& name, bool enabled) {
    Timer& t = timer(name);
    if (t.enabled == enabled) return;
    t.enabled = enabled;
    arm(t);
}

// The canvas exists only while the window paints, so this runs only inside its draw, clipped
// to the client area.
void FormWindow::drawPicture(const host::Picture& picture, double x, double y) {
    Fl_RGB_Image* image = shared_.images.image(picture);
    if (!image) return;
    const int px = native_->clientLeft() + shared_.scale.px(x);
    const int py = native_->clientTop + shared_.scale.px(y);
    if (!fl_not_clipped(px, py, image->w(), image->h())) return;
    const unsigned long offscreen = shared_.images.offscreen(picture);
    if (offscreen && shared_.tiles.add(offscreen, image->w(), image->h(), px, py)) return;
    shared_.tiles.flush();
    image->draw(px, py);
}

}  // namespace host::fltk
