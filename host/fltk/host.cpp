#include "host/fltk/host.h"

#include <FL/Fl.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/Xlib.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "host/fltk/classic_look.h"
#include "host/fltk/message_box.h"
#include "host/fltk/text.h"
#include "host/fltk/window_watch.h"

namespace host::fltk {

struct FltkHost::Timer {
    Window* window = nullptr;
    std::string name;
    int interval = 0;
    bool enabled = true;  // a new timer is enabled, with nothing to deliver yet
};

struct FltkHost::MenuItem {
    Window* window = nullptr;
    std::string name;
    std::string label;
};

class FltkHost::PaintCanvas final : public host::Canvas {
  public:
    PaintCanvas(FltkHost& host, host::WindowId window) : host_(host), window_(window) {}
    void drawPicture(const host::Picture& picture, double x, double y) override {
        host_.drawPicture(window_, picture, x, y);
    }

  private:
    FltkHost& host_;
    host::WindowId window_;
};

struct FltkHost::Window {
    FltkHost* host = nullptr;
    host::FormSpec design;
    host::WindowEvents* events = nullptr;
    std::unique_ptr<FormWindow> native;
    std::map<std::string, Control*> controls;
    std::map<std::string, std::unique_ptr<Timer>> timers;
    std::vector<std::unique_ptr<MenuItem>> menu;
    std::string pendingFocus;
    // The outer edges asked for, in pixels, and the frame they were worked out with; held to
    // for a moment after the window maps or its frame changes.
    std::optional<int> wantLeft, wantTop;
    FrameExtents placedWith;
    std::optional<FrameExtents> lastSeen;  // the frame last read around this window
    int settleTries = 0;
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

FltkHost::FltkHost(core::RandomSource& random)
    : random_(random), scale_(DisplayDpi()), images_(scale_.pictureFactor()) {
    Fl::background(192, 192, 192);
    Fl::foreground(0, 0, 0);
    Fl::visible_focus(1);
    Fl::add_system_handler(onSystemEvent, this);
}

FltkHost::~FltkHost() {
    Fl::remove_system_handler(onSystemEvent);
    for (auto& w : windows_) {
        UnwatchWindow(w->native.get());
        Fl::remove_timeout(settlePosition, w.get());
        for (auto& t : w->timers) Fl::remove_timeout(onTimer, t.second.get());
    }
}

int FltkHost::run() {
    for (;;) Fl::wait(1e20);
}

core::BoxAnswer FltkHost::messageBox(const std::string& text, core::BoxStyle style,
                                     const std::string& title) {
    BoxContext box{scale_, fonts_, images_, expectedFrame()};
    return RunMessageBox(text, style, title, box);
}

unsigned FltkHost::windowsDirectory(char* buffer, unsigned size) {
    // As the system call: the length without the NUL when it fits, else the size it needs.
    static const char kDir[] = "C:\\WINDOWS";
    const unsigned length = sizeof kDir - 1;
    if (!buffer || size <= length) return length + 1;
    std::memcpy(buffer, kDir, sizeof kDir);
    return length;
}

double FltkHost::screenWidth() {
    return scale_.twips(ProgramScreen().w);
}

double FltkHost::screenHeight() {
    return scale_.twips(ProgramScreen().h);
}

host::WindowId FltkHost::createWindow(const host::FormSpec& design, host::WindowEvents& events) {
    expectedFrame();  // asked of the window manager before the first window is placed
    Fl_Group::current(nullptr);
    auto record = std::make_unique<Window>();
    Window* self = record.get();
    self->host = this;
    self->design = design;
    self->events = &events;

    const int bevel = scale_.metric(1);
    const host::Font dialogFont{};
    const int menuH = design.menu.empty() ? 0 : fonts_.size(dialogFont, scale_) + scale_.metric(9);
    const int clientW = scale_.px(design.clientWidth), clientH = scale_.px(design.clientHeight);
    self->native = std::make_unique<FormWindow>(clientW, menuH + clientH, nullptr);
    FormWindow* native = self->native.get();
    native->copy_label(design.caption.c_str());
    native->xclass("wuggle");
    native->surface = ColourOf(design.back, look::Face());
    native->clientTop = menuH;
    const auto id = static_cast<host::WindowId>(windows_.size() + 1);
    native->paint = [self, id] {
        // What the handler gathered goes out before the controls are drawn over it, even
        // when the handler throws.
        struct Flush {
            TiledDraws& tiles;
            ~Flush() { tiles.flush(); }
        } flush{self->host->tiles_};
        PaintCanvas canvas(*self->host, id);
        self->events->onPaint(canvas);
    };
    native->closeRequest = [self] { self->events->onCloseRequest(); };
    if (design.icon) {
        const ScaledPixels px = ScalePicture(*design.icon, 1.0);
        if (!px.bytes.empty()) {
            Fl_RGB_Image icon(px.bytes.data(), px.width, px.height, px.depth);
            native->icon(&icon);  // copied
        }
    }

    if (!design.menu.empty()) {
        auto* bar = new MenuBar(0, 0, clientW, menuH, fonts_);
        bar->box(FL_FLAT_BOX);
        bar->color(look::Face());
        bar->textsize(fonts_.size(dialogFont, scale_));
        for (const host::MenuItemSpec& item : design.menu) {
            auto m = std::make_unique<MenuItem>();
            m->window = self;
            m->name = item.name;
            m->label = MenuLabel(item.caption);
            bar->add(
                m->label.c_str(), 0,
                [](Fl_Widget*, void* data) {
                    auto* m = static_cast<MenuItem*>(data);
                    m->window->events->onClick(m->name);
                },
                m.get());
            self->menu.push_back(std::move(m));
        }
        native->add(bar);
    }

    // Containers come before what they hold, whatever the order of the rows.
    struct Origin {
        Fl_Group* group;
        int x, y;
    };
    std::map<std::string, Origin> origins{{"", Origin{native, 0, menuH}}};
    std::vector<const host::ControlSpec*> pending;
    for (const host::ControlSpec& c : design.controls) {
        if (c.kind == host::ControlKind::Timer) {
            auto t = std::make_unique<Timer>();
            t->window = self;
            t->name = c.name;
            self->timers[c.name] = std::move(t);
        } else {
            pending.push_back(&c);
        }
    }
    std::vector<Control*> made;
    while (!pending.empty()) {
        const std::size_t before = pending.size();
        for (auto it = pending.begin(); it != pending.end();) {
            const host::ControlSpec& c = **it;
            auto origin = origins.find(c.container);
            if (origin == origins.end()) {
                ++it;
                continue;
            }
            const int x = origin->second.x + scale_.px(c.left);
            const int y = origin->second.y + scale_.px(c.top);
            const int w = scale_.px(c.width), h = scale_.px(c.height);
            Look l;
            l.caption = c.caption;
            l.accessKey = c.accessKey;
            l.face = c.font;
            l.fonts = &fonts_;
            l.scale = &scale_;
            l.back = ColourOf(c.back, look::Face());
            l.fore = ColourOf(c.fore, look::Text());
            l.border = c.border;
            l.align = c.align;
            l.bevel = bevel;
            Fl_RGB_Image* image = c.picture ? images_.image(*c.picture) : nullptr;
            Control* control = nullptr;
            switch (c.kind) {
                case host::ControlKind::Label:
                    control = new LabelWidget(x, y, w, h, c.name, l);
                    break;
                case host::ControlKind::Frame: {
                    auto* f = new FrameWidget(x, y, w, h, c.name, l);
                    origins[c.name] = Origin{f, x, y};
                    control = f;
                    break;
                }
                case host::ControlKind::PictureBox: {
                    auto* p = new PictureBoxWidget(x, y, w, h, c.name, c.tabIndex, l, image);
                    origins[c.name] = Origin{p, x + p->inset(), y + p->inset()};
                    control = p;
                    break;
                }
                case host::ControlKind::Image:
                    control = new ImageWidget(x, y, w, h, c.name, image);
                    break;
                case host::ControlKind::OptionButton:
                    control = new OptionWidget(x, y, w, h, c.name, c.tabIndex, l);
                    break;
                case host::ControlKind::CommandButton: {
                    auto* b = new ButtonWidget(x, y, w, h, c.name, c.tabIndex, l);
                    b->callback(
                        [](Fl_Widget* w, void* data) {
                            static_cast<Window*>(data)->events->onClick(
                                dynamic_cast<Control*>(w)->name());
                        },
                        self);
                    control = b;
                    break;
                }
                case host::ControlKind::Timer:
                    break;
            }
            // The label keeps the caption as it stands, where the toolkit's own lookups
            // (access keys, a reader of the widget tree) find it.
            control->widget()->copy_label(c.caption.c_str());
            control->widget()->labeltype(FL_NO_LABEL);
            if (!c.visible) control->widget()->hide();
            origin->second.group->add(control->widget());
            self->controls[c.name] = control;
            made.push_back(control);
            it = pending.erase(it);
        }
        if (pending.size() == before)
            host::UnknownName("container", pending.front()->container, design.name);
    }
    StackInLayers(origins);
    std::stable_sort(made.begin(), made.end(),
                     [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
    for (Control* c : made)
        if (c->tabIndex() >= 0) native->tabOrder.push_back(c);

    windows_.push_back(std::move(record));
    return static_cast<host::WindowId>(windows_.size());
}

FltkHost::Window& FltkHost::win(host::WindowId w) {
    if (w < 1 || static_cast<std::size_t>(w) > windows_.size())
        host::UnknownName("window with id", std::to_string(w), "");
    return *windows_[static_cast<std::size_t>(w) - 1];
}

Control* FltkHost::control(host::WindowId w, const std::string& name) {
    Window& r = win(w);
    auto it = r.controls.find(name);
    if (it == r.controls.end()) host::UnknownName("control", name, r.design.name);
    return it->second;
}

// Asked again of every window manager that starts, since the last one's frame says nothing of
// the next one's; asked once per manager, since one that does not answer will not later.
FrameExtents FltkHost::expectedFrame() {
    const unsigned long manager = WindowManagerRunning();
    if (!manager) return FrameExtents{};  // nothing is put around a window
    if (manager != askedManager_) {
        askedManager_ = manager;
        if (auto asked = AskFrameExtents(0.25)) expectedFrame_ = asked;
    }
    return expectedFrame_.value_or(FrameExtents{});
}

// Measured now: a window manager may start, stop, restart or change its frames at any time.
FrameExtents FltkHost::frameOf(Window& w) {
    const FrameExtents expected = expectedFrame();
    if (!WindowManagerRunning()) return expected;
    if (auto seen = ReadFrameExtents(w.native.get())) {
        expectedFrame_ = seen;
        w.lastSeen = seen;
        return *seen;
    }
    return expected;
}

int FltkHost::onSystemEvent(void* event, void* data) {
    const XEvent& e = *static_cast<const XEvent*>(event);
    if (e.type != PropertyNotify || !IsFrameExtentsAtom(e.xproperty.atom)) return 0;
    auto* self = static_cast<FltkHost*>(data);
    for (auto& w : self->windows_) {
        FormWindow* native = w->native.get();
        if (native->shown() && fl_xid(native) == e.xproperty.window) self->frameChanged(*w);
    }
    return 0;  // the toolkit may want it too
}

// A window manager that starts after the window is mapped, restarts or changes its theme puts
// a new frame around the same client area. The outer rectangle keeps its middle: the place it
// was given was worked out from the outer size, and a centred window stays centred.
void FltkHost::frameChanged(Window& r) {
    FormWindow* native = r.native.get();
    const std::optional<FrameExtents> before = r.lastSeen;
    const std::optional<FrameExtents> now = ReadFrameExtents(native);
    if (!now || (before && *before == *now)) return;
    r.lastSeen = now;
    expectedFrame_ = now;
    if (!r.wantLeft && !r.wantTop) {
        const FrameExtents old = before.value_or(r.placedWith);
        if (const auto origin = ClientOrigin(native)) {
            r.wantLeft = origin->first - old.left;
            r.wantTop = origin->second - old.top;
            r.placedWith = old;
        }
    }
    Fl::remove_timeout(settlePosition, &r);
    r.settleTries = 0;
    Fl::add_timeout(0.02, settlePosition, &r);
}

void FltkHost::show(host::WindowId w) {
    Window& r = win(w);
    FormWindow* native = r.native.get();
    if (native->shown() && native->visible()) {
        native->show();  // raises it
        return;
    }
    native->show();
    WatchFrameExtents(native);
    // The toolkit maps a window that would stick out of the screen at a place inside it, yet
    // keeps the asked place as the window's own; the windows go where the program put them,
    // negative edges included.
    XMoveWindow(fl_display, fl_xid(native), native->x(), native->y());
    ApplyWindowFunctions(native, r.design.controlBox);
    if (!r.design.controlBox) MarkAsDialog(native);
    XFlush(fl_display);
    openFaces(r);
    Control* focus = nullptr;
    if (!r.pendingFocus.empty())
        focus = r.controls.count(r.pendingFocus) ? r.controls[r.pendingFocus] : nullptr;
    if (!CanFocus(focus)) focus = native->firstFocusable();
    r.pendingFocus.clear();
    if (focus) focus->widget()->take_focus();
    r.lastSeen.reset();  // a window mapped anew may get another frame
    if (WindowManagerRunning() && (r.wantLeft || r.wantTop)) {
        Fl::remove_timeout(settlePosition, &r);
        r.settleTries = 0;
        Fl::add_timeout(0.02, settlePosition, &r);
    }
    watch(r);
}

void FltkHost::watch(Window& r) {
    Window* self = &r;
    WatchWindow(
        r.native.get(),
        WatchHandlers{[self] { self->events->onDestroyed(); },
                      [self] { BringOntoScreen(self->native.get(), self->host->frameOf(*self)); }});
}

// Opening a face (fontconfig's matching, the font file; for the process's first face also
// fontconfig's reading of its whole configuration) is the slowest part of a first paint; done
// here, it goes on while the server maps the window, and the paint finds it done.
void FltkHost::openFaces(Window& r) {
    for (const auto& [name, c] : r.controls) {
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
    if (!r.menu.empty()) fl_font(fonts_.font(host::Font{}), fonts_.size(host::Font{}, scale_));
}

void FltkHost::settlePosition(void* data) {
    Window& r = *static_cast<Window*>(data);
    FormWindow* native = r.native.get();
    if (!native->shown()) return;
    // A window manager may change its mind about the frame while it decorates a new window,
    // or place it elsewhere while it starts up itself; for a second the outer edges asked
    // for win over both.
    if (const std::optional<FrameExtents> seen = ReadFrameExtents(native)) {
        r.host->expectedFrame_ = seen;
        r.lastSeen = seen;
        // Where the frame is not the one the edges were worked out with, the outer rectangle
        // keeps the middle it would have had.
        const FrameExtents& was = r.placedWith;
        const int left = r.wantLeft ? *r.wantLeft + seen->left +
                                          (was.left + was.right - seen->left - seen->right) / 2
                                    : ClientOrigin(native).value_or(std::make_pair(0, 0)).first;
        const int top = r.wantTop ? *r.wantTop + seen->top +
                                        (was.top + was.bottom - seen->top - seen->bottom) / 2
                                  : ClientOrigin(native).value_or(std::make_pair(0, 0)).second;
        if (ClientOrigin(native) != std::make_pair(left, top)) MoveClient(native, left, top);
    }
    if (++r.settleTries < 50) {
        Fl::repeat_timeout(0.02, settlePosition, data);
    } else {
        r.wantLeft.reset();
        r.wantTop.reset();
    }
}

void FltkHost::hide(host::WindowId w) {
    UnwatchWindow(win(w).native.get());
    win(w).native->hide();
}

bool FltkHost::isVisible(host::WindowId w) {
    FormWindow* native = win(w).native.get();
    return native->shown() && native->visible();
}

void FltkHost::setCaption(host::WindowId w, const std::string& caption) {
    win(w).native->copy_label(caption.c_str());
}

void FltkHost::setLeft(host::WindowId w, double twips) {
    Window& r = win(w);
    const FrameExtents f = frameOf(r);
    // The program's coordinates start at the corner of the screen it runs on.
    r.wantLeft = ProgramScreen().x + scale_.px(twips);
    r.placedWith = f;
    r.native->position(*r.wantLeft + f.left, r.native->y());
}

void FltkHost::setTop(host::WindowId w, double twips) {
    Window& r = win(w);
    const FrameExtents f = frameOf(r);
    r.wantTop = ProgramScreen().y + scale_.px(twips);
    r.placedWith = f;
    r.native->position(r.native->x(), *r.wantTop + f.top);
}

void FltkHost::setHeight(host::WindowId w, double twips) {
    Window& r = win(w);
    const FrameExtents f = frameOf(r);
    const int client = std::max(1, scale_.px(twips) - f.top - f.bottom);
    r.native->size(r.native->w(), client);
    ApplyWindowFunctions(r.native.get(), r.design.controlBox);
}

double FltkHost::left(host::WindowId w) {
    Window& r = win(w);
    return scale_.twips(r.native->x() - frameOf(r).left - ProgramScreen().x);
}

double FltkHost::top(host::WindowId w) {
    Window& r = win(w);
    return scale_.twips(r.native->y() - frameOf(r).top - ProgramScreen().y);
}

double FltkHost::width(host::WindowId w) {
    Window& r = win(w);
    const FrameExtents f = frameOf(r);
    return scale_.twips(r.native->w() + f.left + f.right);
}

double FltkHost::height(host::WindowId w) {
    Window& r = win(w);
    const FrameExtents f = frameOf(r);
    return scale_.twips(r.native->h() + f.top + f.bottom);
}

void FltkHost::setControlCaption(host::WindowId w, const std::string& name,
                                 const std::string& caption) {
    Control* c = control(w, name);
    c->look().caption = caption;
    c->widget()->copy_label(caption.c_str());
    c->widget()->redraw();
}

void FltkHost::setEnabled(host::WindowId w, const std::string& name, bool enabled) {
    Control* c = control(w, name);
    FormWindow* native = win(w).native.get();
    const bool hadFocus = Fl::focus() == c->widget();
    if (enabled)
        c->widget()->activate();
    else
        c->widget()->deactivate();
    c->widget()->redraw();
    // A control that loses the focus by being disabled hands it on along the tab order.
    if (hadFocus && !enabled && native->shown()) native->cycleFocus(false);
}

void FltkHost::setControlVisible(host::WindowId w, const std::string& name, bool visible) {
    Control* c = control(w, name);
    if (visible)
        c->widget()->show();
    else
        c->widget()->hide();
    win(w).native->redraw();
}

void FltkHost::setFocus(host::WindowId w, const std::string& name) {
    Window& r = win(w);
    Control* c = control(w, name);
    if (r.native->shown() && CanFocus(c))
        c->widget()->take_focus();
    else
        r.pendingFocus = name;
}

bool FltkHost::isSelected(host::WindowId w, const std::string& name) {
    auto* option = dynamic_cast<OptionWidget*>(control(w, name));
    return option && option->value() != 0;
}

double FltkHost::controlWidth(host::WindowId w, const std::string& name) {
    return scale_.twips(control(w, name)->widget()->w());
}

double FltkHost::controlHeight(host::WindowId w, const std::string& name) {
    return scale_.twips(control(w, name)->widget()->h());
}

void FltkHost::arm(Timer& t) {
    Fl::remove_timeout(onTimer, &t);
    if (t.interval > 0 && t.enabled) Fl::add_timeout(t.interval / 1000.0, onTimer, &t);
}

void FltkHost::onTimer(void* data) {
    Timer& t = *static_cast<Timer*>(data);
    // Re-armed before the handler runs: a box the handler opens keeps the ticks coming, and
    // a handler that stops the timer removes this very timeout again.
    Fl::repeat_timeout(t.interval / 1000.0, onTimer, data);
    t.window->events->onTick(t.name);
}

void FltkHost::setTimerInterval(host::WindowId w, const std::string& timer, int milliseconds) {
    Window& r = win(w);
    auto it = r.timers.find(timer);
    if (it == r.timers.end()) host::UnknownName("timer", timer, r.design.name);
    Timer& t = *it->second;
    milliseconds = std::max(0, milliseconds);
    if (t.interval == milliseconds) return;
    t.interval = milliseconds;
    arm(t);
}

void FltkHost::setTimerEnabled(host::WindowId w, const std::string& timer, bool enabled) {
    Window& r = win(w);
    auto it = r.timers.find(timer);
    if (it == r.timers.end()) host::UnknownName("timer", timer, r.design.name);
    Timer& t = *it->second;
    if (t.enabled == enabled) return;
    t.enabled = enabled;
    arm(t);
}

void FltkHost::drawPicture(host::WindowId w, const host::Picture& picture, double x, double y) {
    FormWindow* native = win(w).native.get();
    if (!native->painting) return;
    Fl_RGB_Image* image = images_.image(picture);
    if (!image) return;
    const int px = scale_.px(x), py = native->clientTop + scale_.px(y);
    if (!fl_not_clipped(px, py, image->w(), image->h())) return;
    const unsigned long offscreen = images_.offscreen(picture);
    if (offscreen && tiles_.add(offscreen, image->w(), image->h(), px, py)) return;
    tiles_.flush();
    image->draw(px, py);
}

void FltkHost::end() {
    std::fflush(nullptr);
    std::_Exit(0);
}

FormWindow* FltkHost::nativeWindow(host::WindowId w) {
    return win(w).native.get();
}

Fl_Widget* FltkHost::nativeControl(host::WindowId w, const std::string& name) {
    return control(w, name)->widget();
}

}  // namespace host::fltk
