// Making a form's window: the frame and its surface, the menu bar, every control in its
// container, the layers they are stacked in and the tab order.

#include <FL/Fl.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cctype>
#include <utility>

#include "host/fltk/drawing/classic_look.h"
#include "host/fltk/drawing/text.h"
#include "host/fltk/windows/form_window.h"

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

// A menu bar in the dialog font, resolved only when first drawn, its items commands of their
// own: the item under a press is sunken while the pointer stays on it and picked as it is let
// go there. Its gaps and padding are 96 DPI's in proportion to the density.
class MenuBar : public Fl_Menu_Bar {
  public:
    MenuBar(int x, int y, int w, int h, FontTable& fonts, const Scale& scale)
        : Fl_Menu_Bar(x, y, w, h), fonts_(fonts), scale_(scale) {}
    void draw() override {
        textfont(fonts_.font(host::Font{}));
        fl_color(look::Face());
        fl_rectf(x(), y(), w(), h());
        for (int i = 0; i < size() - 1; ++i) {
            const Fl_Menu_Item* item = menu() + i;
            if (!item->label()) continue;
            const auto [left, width] = span(i);
            const bool down = i == pressed_ && onPressed_;
            const int shift = down ? scale_.metric(1) : 0;
            if (down) look::Edge(kPressedItem, left, y(), width, h(), scale_.metric(1));
            look::DrawText(item->label(), left + scale_.metric(kTextInset) + shift, y() + shift,
                           width - scale_.metric(kTextInset), h(), FL_ALIGN_LEFT | FL_ALIGN_INSIDE,
                           textfont(), textsize(), look::Text(), true, true);
        }
    }
    // The toolkit takes Alt and an item's marked letter only for items that open a submenu;
    // these items are commands of their own.
    int handle(int event) override {
        switch (event) {
            case FL_PUSH:
                if (Fl::event_button() != FL_LEFT_MOUSE) return 1;
                pressed_ = itemAt(Fl::event_x(), Fl::event_y());
                onPressed_ = pressed_ >= 0;
                redraw();
                return 1;
            case FL_DRAG: {
                const bool on = pressed_ >= 0 && itemAt(Fl::event_x(), Fl::event_y()) == pressed_;
                if (on != onPressed_) {
                    onPressed_ = on;
                    redraw();
                }
                return 1;
            }
            case FL_RELEASE: {
                const int picked = onPressed_ ? pressed_ : -1;
                pressed_ = -1;
                onPressed_ = false;
                redraw();
                if (picked >= 0) this->picked(menu() + picked);
                return 1;
            }
            default:
                break;
        }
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
    // At 96 DPI: the bar's first item starts 6 pixels in, each is its text and 16 pixels wide,
    // and its text starts 3 pixels into it.
    static constexpr int kLead = 6, kItemPadding = 16, kTextInset = 3;
    // A pressed item is sunken by one line, shaded above and left, lit below and right.
    static constexpr classic::Edge kPressedItem{{classic::kShadow, classic::kHighlight},
                                                {classic::kFace, classic::kFace}};

    // Item `i`'s left edge and width.
    std::pair<int, int> span(int i) const {
        fl_font(textfont(), textsize());
        const char saved = fl_draw_shortcut;
        fl_draw_shortcut = 1;
        int left = x() + scale_.metric(kLead);
        int width = 0;
        for (int j = 0; j <= i; ++j) {
            const Fl_Menu_Item* item = menu() + j;
            int tw = 0, th = 0;
            if (item->label()) fl_measure(item->label(), tw, th, 0);
            if (j > 0) left += width;
            width = tw + scale_.metric(kItemPadding);
        }
        fl_draw_shortcut = saved;
        return {left, width};
    }
    int itemAt(int ex, int ey) const {
        if (ey < y() || ey >= y() + h()) return -1;
        for (int i = 0; i < size() - 1; ++i) {
            const auto [left, width] = span(i);
            if (menu()[i].label() && ex >= left && ex < left + width) return i;
        }
        return -1;
    }

    FontTable& fonts_;
    const Scale& scale_;
    int pressed_ = -1;
    bool onPressed_ = false;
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

FormWindow::FormWindow(const host::FormDesign& design, host::WindowEvents& events,
                       const FormWindowParts& host)
    : design_(design), events_(events), host_(host) {
    Fl_Group::current(nullptr);
    const host::Font dialogFont{};
    const int menuHeight = design_.menu.empty()
                               ? 0
                               : host_.fonts.size(dialogFont, host_.scale) + host_.scale.metric(9);
    makeWindow(menuHeight);
    if (!design_.menu.empty()) makeMenu(menuHeight);
    // Containers come before what they hold, whatever the order of the rows.
    Origins origins{{"", Origin{native_.get(), native_->clientLeft(), native_->surfaceTop}}};
    std::vector<Control*> made = makeControls(origins);
    StackInLayers(origins);
    makeTabOrder(std::move(made));
}

void FormWindow::makeWindow(int menuHeight) {
    const Scale& scale = host_.scale;
    const int clientW = scale.px(design_.clientWidth), clientH = scale.px(design_.clientHeight);
    // A window with a control box has the window menu behind its icon and a close box; the
    // others have a bare caption.
    CaptionButtons chrome;
    if (design_.controlBox) chrome = CaptionButtons{true, CloseBox::Enabled};
    native_ = std::make_unique<TopWindow>(clientW, menuHeight + clientH, host_, chrome);
    TopWindow* native = native_.get();
    native->copy_label(design_.caption.c_str());
    native->xclass("wuggle");
    native->surface = ColourOf(design_.back, look::Face());
    native->surfaceTop = native->clientTopEdge() + menuHeight;
    native->userMoves = [this] { stopSettling(); };
    native->paint = [this] {
        // What the handler gathered goes out before the controls are drawn over it, even
        // when the handler throws.
        struct Flush {
            TiledDraws& tiles;
            ~Flush() { tiles.flush(); }
        } flush{tiles_};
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
    auto* bar =
        new MenuBar(native_->clientLeft(), native_->clientTopEdge(),
                    native_->w() - native_->chromeWidth(), menuHeight, host_.fonts, host_.scale);
    bar->box(FL_FLAT_BOX);
    bar->color(look::Face());
    bar->textsize(host_.fonts.size(dialogFont, host_.scale));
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
    rowControls_.assign(design_.controls.size(), nullptr);
    rowTimers_.assign(design_.controls.size(), nullptr);
    for (const host::ControlDesign& c : design_.controls) {
        if (c.kind == host::ControlKind::Timer) {
            auto t = std::make_unique<Timer>();
            t->form = this;
            t->name = c.name;
            rowTimers_[static_cast<std::size_t>(&c - design_.controls.data())] = t.get();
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
            rowControls_[static_cast<std::size_t>(&c - design_.controls.data())] = control;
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
    const Scale& scale = host_.scale;
    const int x = origin.x + scale.px(c.left);
    const int y = origin.y + scale.px(c.top);
    const int w = scale.px(c.width), h = scale.px(c.height);
    const Look l = lookOf(c);
    Fl_RGB_Image* image = c.picture ? host_.images.image(*c.picture) : nullptr;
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
    l.fonts = &host_.fonts;
    l.scale = &host_.scale;
    l.back = ColourOf(c.back, look::Face());
    l.fore = ColourOf(c.fore, look::Text());
    l.border = c.border;
    l.align = c.align;
    l.bevel = host_.scale.metric(1);
    return l;
}

void FormWindow::makeTabOrder(std::vector<Control*> made) {
    std::stable_sort(made.begin(), made.end(),
                     [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
    for (Control* c : made)
        if (c->tabIndex() >= 0) native_->tabOrder.push_back(c);
}

}  // namespace host::fltk
