#include "host/fltk/windows/caption.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Button.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/Xlib.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/common/classic_metrics.h"
#include "host/fltk/drawing/classic_look.h"
#include "host/fltk/drawing/first_picture.h"
#include "host/fltk/x11/display.h"
#include "host/fltk/x11/in_sight.h"
#include "host/fltk/x11/loop_callbacks.h"
#include "host/fltk/x11/window_manager.h"

namespace host::fltk {

namespace {

Fl_Color Colour(const classic::Rgb& c) {
    return fl_rgb_color(c.r, c.g, c.b);
}

const host::Font kTitleFont{"", 0, 700};  // the dialog face, bold

constexpr int kCrossW = classic::kCloseCrossWidth, kCrossH = classic::kCloseCrossHeight;

void DrawCross(int x, int y, int dot, Fl_Color colour) {
    fl_color(colour);
    for (int row = 0; row < kCrossH; ++row)
        for (int col = 0; col < kCrossW; ++col)
            if (classic::kCloseCross[row][col] == 'x')
                fl_rectf(x + col * dot, y + row * dot, dot, dot);
}

// How many pixels wide the upright stem of `font` is at `size`: the ink across the middle of
// an "l" drawn once off the screen, counting each pixel more than half inked.
int StemWidth(Fl_Font font, int size) {
    static std::map<std::pair<Fl_Font, int>, int> known;
    const auto key = std::make_pair(font, size);
    if (auto it = known.find(key); it != known.end()) return it->second;
    const int side = 2 * size + 4;
    Fl_Offscreen off = fl_create_offscreen(side, side);
    if (!fl_gc) fl_gc = XCreateGC(fl_display, off, 0, nullptr);  // no window drawn yet
    fl_begin_offscreen(off);
    fl_color(FL_WHITE);
    fl_rectf(0, 0, side, side);
    fl_color(FL_BLACK);
    fl_font(font, size);
    fl_draw("l", size / 2, size + size / 2);
    uchar* rgb = fl_read_image(nullptr, 0, 0, side, side);
    fl_end_offscreen();
    fl_delete_offscreen(off);
    const auto inked = [&](int x, int y) { return rgb[3 * (y * side + x) + 1] < 128; };
    int top = -1, bottom = -1;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (inked(x, y)) {
                if (top < 0) top = y;
                bottom = y;
            }
    int stem = 0;
    if (top >= 0)
        for (int x = 0; x < side; ++x) stem += inked(x, (top + bottom) / 2) ? 1 : 0;
    delete[] rgb;
    return known[key] = stem;
}

// The passes the title is drawn in beyond the first, each a pixel further right, so that its
// upright stems are the classic bold caption's two pixels at 96 DPI, in proportion at others,
// on a face whose bold is hinted lighter at a small size.
int EmboldenPasses(Fl_Font font, int size, const Scale& scale) {
    return std::max(0, scale.metric(2) - StemWidth(font, size));
}

// The window menu as the system drew its menus: a raised window edge, the items' texts after
// the room for a check mark, a disabled one embossed. The toolkit's menu draws each through a
// box and label type of the program's own; their sizes follow the density of the menu open.
constexpr Fl_Boxtype kMenuBox = FL_FREE_BOXTYPE;
constexpr Fl_Labeltype kMenuLabel = FL_FREE_LABELTYPE;
constexpr Fl_Labeltype kDisabledMenuLabel = static_cast<Fl_Labeltype>(FL_FREE_LABELTYPE + 1);
struct MenuMetrics {
    int line = 1, checkMargin = classic::kMenuCheckMargin, textRight = classic::kMenuTextRight;
};
MenuMetrics menuMetrics;

void DrawMenuBox(int x, int y, int w, int h, Fl_Color) {
    fl_color(look::Face());
    fl_rectf(x, y, w, h);
    look::Edge(classic::kMenuEdge, x, y, w, h, menuMetrics.line);
}

// A label brighter than mid grey is on the highlight: there a disabled text is grey, flat.
void DrawMenuText(const Fl_Label* l, int x, int y, int w, int h, bool enabled) {
    const int m = menuMetrics.checkMargin;
    Fl_Color colour = l->color;
    if (!enabled) {
        uchar r = 0, g = 0, b = 0;
        Fl::get_color(l->color, r, g, b);
        if (r + g + b > 3 * 128) {
            enabled = true;
            colour = look::Shadow();
        }
    }
    look::DrawText(l->value ? l->value : "", x + m, y, w - m, h, FL_ALIGN_LEFT | FL_ALIGN_INSIDE,
                   l->font, l->size, colour, true, enabled);
}
void DrawEnabledMenuLabel(const Fl_Label* l, int x, int y, int w, int h, Fl_Align) {
    DrawMenuText(l, x, y, w, h, true);
}
void DrawDisabledMenuLabel(const Fl_Label* l, int x, int y, int w, int h, Fl_Align) {
    DrawMenuText(l, x, y, w, h, false);
}
void MeasureMenuLabel(const Fl_Label* l, int& w, int& h) {
    fl_font(l->font, l->size);
    const char saved = fl_draw_shortcut;
    fl_draw_shortcut = 1;
    w = h = 0;
    fl_measure(l->value ? l->value : "", w, h, 0);
    fl_draw_shortcut = saved;
    w += menuMetrics.checkMargin + menuMetrics.textRight;
}

// The title as far as it fits in `room` pixels, cut with "..." as the system cuts it.
std::string Fitted(const std::string& title, int room) {
    if (fl_width(title.c_str()) <= room) return title;
    std::string cut = title;
    while (!cut.empty() && fl_width((cut + "...").c_str()) > room) cut.pop_back();
    return cut + "...";
}

// The window may go before the server sees the request; that is no fault. Nothing waits for
// the server's answer.
void FocusWindow(::Window xid) {
    ForgiveNextRequest();
    XSetInputFocus(fl_display, xid, RevertToPointerRoot, CurrentTime);
}

}  // namespace

// A framed window of this host, not another's nor one of the toolkit's own (a menu).
CaptionedWindow* FocusHandOver::ours(unsigned long xid) const {
    auto* w = dynamic_cast<CaptionedWindow*>(fl_find(xid));
    return w && &w->server() == &server_ ? w : nullptr;
}

// With no window manager nobody hands the focus over: a window takes it as it appears or is
// clicked, as the newest or clicked window has it on the system, and the newest one left
// takes it back when the one with it goes.
void FocusHandOver::handOver(const XEvent& e) {
    const auto forget = [&](::Window xid) {
        mapped_.erase(std::remove(mapped_.begin(), mapped_.end(), xid), mapped_.end());
    };
    switch (e.type) {
        case MapNotify:
            if (!ours(e.xmap.window)) return;
            forget(e.xmap.window);
            mapped_.push_back(e.xmap.window);
            if (!server_.managerWindow() && !ours(e.xmap.window)->waitsForFocus())
                FocusWindow(e.xmap.window);
            break;
        case ButtonPress:
            if (!server_.managerWindow() && ours(e.xbutton.window)) FocusWindow(e.xbutton.window);
            break;
        case UnmapNotify:
        case DestroyNotify: {
            const ::Window gone = e.type == UnmapNotify ? e.xunmap.window : e.xdestroywindow.window;
            if (std::find(mapped_.begin(), mapped_.end(), gone) == mapped_.end()) return;
            forget(gone);
            if (!mapped_.empty() && !server_.managerWindow()) FocusWindow(mapped_.back());
            break;
        }
        default:
            break;
    }
}

// Each caption shows where the focus is. Focus that a grab takes for a moment (a menu, the
// manager's window switcher) is no change.
void FocusHandOver::onEvent(const XEvent& e) {
    handOver(e);
    if (e.type != FocusIn && e.type != FocusOut) return;
    if (e.xfocus.mode == NotifyGrab || e.xfocus.mode == NotifyUngrab) return;
    if (e.xfocus.detail == NotifyInferior) return;
    if (CaptionedWindow* w = ours(e.xfocus.window)) w->setActive(e.type == FocusIn);
}

ChromeLayout LayOutChrome(const Scale& s, const CaptionButtons& buttons, int w) {
    ChromeLayout c;
    c.border = s.metric(classic::kBorder);
    c.barX = c.border;
    c.barY = c.border;
    c.barW = std::max(0, w - 2 * c.border);
    c.barH = s.metric(classic::kCaptionBar);
    c.captionTop = c.barY + c.barH + s.metric(classic::kCaptionGap);
    c.iconSize = s.metric(classic::kIconSize);
    c.iconX = c.barX + s.metric(classic::kIconInset);
    c.iconY = c.barY + (c.barH - c.iconSize) / 2;
    c.closeW = s.metric(classic::kButtonWidth);
    c.closeH = s.metric(classic::kButtonHeight);
    c.closeX = c.barX + c.barW - s.metric(classic::kButtonInset) - c.closeW;
    c.closeY = c.barY + (c.barH - c.closeH) / 2;
    const int indent = s.metric(classic::kTitleIndent);
    c.titleX = buttons.systemMenu ? c.iconX + c.iconSize + indent : c.barX + indent;
    c.titleRight =
        buttons.closeBox != CloseBox::Absent ? c.closeX - indent : c.barX + c.barW - indent;
    return c;
}

int CaptionWidthFor(const std::string& title, const Scale& scale, FontTable& fonts,
                    const CaptionButtons& buttons) {
    constexpr int kAnyWidth = 10000;
    const ChromeLayout c = LayOutChrome(scale, buttons, kAnyWidth);
    const Fl_Font font = fonts.font(kTitleFont);
    const int size = fonts.size(kTitleFont, scale);
    const int passes = EmboldenPasses(font, size, scale);
    fl_font(font, size);
    const int titleW = static_cast<int>(fl_width(title.c_str()) + 0.999) + passes;
    // What the layout keeps at the left and the right of the title.
    const int left = c.titleX, right = kAnyWidth - c.titleRight;
    return left + titleW + scale.metric(classic::kTitleSlack) + right;
}

CaptionedWindow::CaptionedWindow(int clientW, int clientH, const FramedWindowParts& host,
                                 CaptionButtons buttons)
    : Fl_Double_Window(0, 0),
      scale_(host.scale),
      fonts_(host.fonts),
      server_(host.server),
      holds_(host.holds),
      buttons_(buttons) {
    chrome_ = LayOutChrome(scale_, buttons_, 0);
    size(clientW + chromeWidth(), clientH + chromeHeight());
    chrome_ = LayOutChrome(scale_, buttons_, w());
    // The toolkit then asks for no decorations before it maps the window: a manager that
    // reads the hint only as the window maps (Mutter) draws no frame either.
    clear_border();
}

CaptionedWindow::~CaptionedWindow() {
    if (Fl::grab() == this) Fl::grab(nullptr);
    RemoveCheck<FirstPictureDue>(this);
    if (firstPicture_ && fl_display) XFreePixmap(fl_display, firstPicture_);
}

void CaptionedWindow::captionIcon(const unsigned char* rgb, int w, int h, int depth) {
    Fl_RGB_Image picture(rgb, w, h, depth);
    icon_.reset(static_cast<Fl_RGB_Image*>(picture.copy()));
}

void CaptionedWindow::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    damage(FL_DAMAGE_USER1);
}

void CaptionedWindow::show() {
    if (shown()) {
        Fl_Double_Window::show();
        return;
    }
    fl_open_display();
    if (firstPicture_) XFreePixmap(fl_display, firstPicture_);
    firstPicture_ = 0;
    drawnFocus_ = focusToCome ? focusToCome() : nullptr;
    drawnLabel_ = label() ? label() : "";
    const unsigned long picture = DrawFirstPicture(w(), h(), [this] { drawAsNew(); });
    NextWindowBackground(fl_xpixel(Colour(classic::kFace)));
    BackgroundFromTheStart(this, picture);
    Fl_Double_Window::show();
    onFirstPicture_ = BackgroundGiven();
    // Whatever is damaged from here on is what the picture does not show yet.
    clear_damage();
    if (onFirstPicture_) {
        firstPicture_ = picture;
        // The toolkit holds a new window's paint until the server tells of its exposure, and
        // sends the map on before it waits for events; what the caller sets after the show
        // (a caption, the focus) goes into the picture just before that.
        AddCheck<FirstPictureDue>(this);
    } else if (picture) {
        XFreePixmap(fl_display, picture);
    }
}

void CaptionedWindow::drawAhead() {
    if (shown()) return;
    fl_open_display();
    if (const unsigned long picture = DrawFirstPicture(w(), h(), [this] { drawAsNew(); }))
        XFreePixmap(fl_display, picture);
}

// Everything drawn, the caption as the active window's and the focus where it goes. Nothing
// handles an event while it draws, so the focus is moved for the drawing alone.
void CaptionedWindow::drawAsNew() {
    const bool wasActive = active_;
    active_ = true;
    Fl_Widget* const focus = Fl::focus_;
    if (drawnFocus_) Fl::focus_ = drawnFocus_;
    const uchar damaged = damage();
    clear_damage(FL_DAMAGE_ALL);
    draw();
    clear_damage(damaged);
    Fl::focus_ = focus;
    active_ = wasActive;
}

namespace {

// Whether a widget in `group` was damaged, other than `except`, whose damage the picture
// already shows.
bool DamagedWithin(const Fl_Group& group, const Fl_Widget* except) {
    for (int i = 0; i < group.children(); ++i) {
        const Fl_Widget* child = group.child(i);
        if (child != except && child->damage()) return true;
        if (const Fl_Group* inner = const_cast<Fl_Widget*>(child)->as_group())
            if (DamagedWithin(*inner, except)) return true;
    }
    return false;
}

}  // namespace

// The picture was drawn with the focus where it went, which damages the widget that takes it:
// that damage is shown already. A change of title, of the focus or of any other widget since
// is not.
bool CaptionedWindow::pictureIsStale() const {
    if (drawnLabel_ != (label() ? label() : "")) return true;
    if (!drawnFocus_ || Fl::focus() != drawnFocus_) return true;
    return (damage() & ~FL_DAMAGE_CHILD) != 0 || DamagedWithin(*this, drawnFocus_);
}

void CaptionedWindow::FirstPictureDue(void* window) {
    static_cast<CaptionedWindow*>(window)->showFirstPicture();
}

void CaptionedWindow::showFirstPicture() {
    RemoveCheck<FirstPictureDue>(this);
    if (!firstPicture_) return;
    const bool stale = pictureIsStale();
    if (stale) {
        drawnFocus_ = Fl::focus();
        DrawOver(firstPicture_, [this] { drawAsNew(); });
    }
    XFreePixmap(fl_display, firstPicture_);  // the window keeps it while it is its background
    firstPicture_ = 0;
    if (stale && shown()) ShowBackground(fl_xid(this));
    // The window's own first paint draws it all, as the toolkit has it draw a window new.
    damage(FL_DAMAGE_ALL);
}

void CaptionedWindow::flush() {
    showFirstPicture();
    const bool exposed = (damage() & FL_DAMAGE_EXPOSE) != 0;
    Fl_Double_Window::flush();
    if (exposed && onFirstPicture_ && !firstPicture_) {
        DropBackground(fl_xid(this));
        onFirstPicture_ = false;
    }
}

void CaptionedWindow::draw() {
    chrome_ = LayOutChrome(scale_, buttons_, w());
    if (damage() & ~(FL_DAMAGE_CHILD | FL_DAMAGE_USER1)) {
        drawChrome();
        fl_push_clip(clientLeft(), clientTopEdge(), w() - chromeWidth(), h() - chromeHeight());
        drawSurface();
        fl_pop_clip();
    } else if (damage() & FL_DAMAGE_USER1) {
        drawCaption();
    }
    draw_children();
}

// The raised edge and the face around the client area, then the bar.
void CaptionedWindow::drawChrome() {
    const int line = scale_.metric(classic::kEdgeLine);
    look::Edge(classic::kWindowEdge, 0, 0, w(), h(), line);
    fl_color(Colour(classic::kFace));
    const int edge = 2 * line, face = chrome_.border - edge;
    fl_rectf(edge, edge, w() - 2 * edge, face);                        // top
    fl_rectf(edge, h() - chrome_.border, w() - 2 * edge, face);        // bottom
    fl_rectf(edge, edge, face, h() - 2 * edge);                        // left
    fl_rectf(w() - chrome_.border, edge, face, h() - 2 * edge);        // right
    fl_rectf(chrome_.barX, chrome_.barY + chrome_.barH, chrome_.barW,  // under the bar
             chrome_.captionTop - chrome_.barY - chrome_.barH);
    drawCaption();
}

void CaptionedWindow::drawCaption() {
    const classic::CaptionColours& colours =
        active_ ? classic::kActiveCaption : classic::kInactiveCaption;
    const int span = std::max(1, chrome_.barW - 1);
    for (int i = 0; i < chrome_.barW; ++i) {
        fl_color(Colour(classic::CaptionColourAt(colours, i, span)));
        fl_rectf(chrome_.barX + i, chrome_.barY, 1, chrome_.barH);
    }
    if (buttons_.systemMenu && icon_) icon_->draw(chrome_.iconX, chrome_.iconY);
    if (buttons_.closeBox != CloseBox::Absent) drawCloseBox(closeDown_);

    const Fl_Font font = fonts_.font(kTitleFont);
    const int size = fonts_.size(kTitleFont, scale_);
    const int passes = EmboldenPasses(font, size, scale_);
    fl_font(font, size);
    const int room = chrome_.titleRight - chrome_.titleX;
    if (room <= 0 || !label()) return;
    const std::string shown = Fitted(label(), room - passes);
    const char saved = fl_draw_shortcut;
    fl_draw_shortcut = 0;
    fl_push_clip(chrome_.titleX, chrome_.barY, room, chrome_.barH);
    fl_color(Colour(colours.text));
    for (int pass = 0; pass <= passes; ++pass)
        fl_draw(shown.c_str(), chrome_.titleX + pass, chrome_.barY, room - pass, chrome_.barH,
                FL_ALIGN_LEFT | FL_ALIGN_INSIDE, nullptr, 0);
    fl_pop_clip();
    fl_draw_shortcut = saved;
}

void CaptionedWindow::drawCloseBox(bool pressed) {
    const ChromeLayout& c = chrome_;
    const int line = scale_.metric(classic::kEdgeLine);
    fl_color(Colour(classic::kFace));
    fl_rectf(c.closeX, c.closeY, c.closeW, c.closeH);
    look::Edge(pressed ? classic::kHeldCaptionButtonEdge : classic::kButtonEdge, c.closeX, c.closeY,
               c.closeW, c.closeH, line);
    const int dot = scale_.metric(1);
    const int x = c.closeX + (c.closeW - kCrossW * dot) / 2 + (pressed ? dot : 0);
    const int y = c.closeY + (c.closeH - kCrossH * dot) / 2 + (pressed ? dot : 0);
    if (buttons_.closeBox == CloseBox::Disabled) {
        DrawCross(x + dot, y + dot, dot, Colour(classic::kHighlight));
        DrawCross(x, y, dot, Colour(classic::kShadow));
    } else {
        DrawCross(x, y, dot, Colour(classic::kText));
    }
}

bool CaptionedWindow::inCaption(int x, int y) const {
    return x >= chrome_.barX && x < chrome_.barX + chrome_.barW && y >= chrome_.barY &&
           y < chrome_.barY + chrome_.barH;
}

bool CaptionedWindow::inCloseBox(int x, int y) const {
    return buttons_.closeBox != CloseBox::Absent && x >= chrome_.closeX &&
           x < chrome_.closeX + chrome_.closeW && y >= chrome_.closeY &&
           y < chrome_.closeY + chrome_.closeH;
}

void CaptionedWindow::takeFocusWhenActivated(Fl_Widget* widget, unsigned long personsWindow) {
    focusLater_ = widget;
    personsWindow_ = personsWindow;
}

// Whether the pointer lies on the window, where a click that focused it would be.
bool CaptionedWindow::pointerOver() const {
    ::Window root = 0, child = 0;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned int mask = 0;
    return XQueryPointer(fl_display, fl_xid(this), &root, &child, &rx, &ry, &wx, &wy, &mask) &&
           wx >= 0 && wy >= 0 && wx < w() && wy < h();
}

// While the window waits for the person, it keeps no keys: they were meant for another
// program. The first click on it gives it the keyboard.
bool CaptionedWindow::waitForPerson(int event) {
    if (!focusLater_) return false;
    switch (event) {
        case FL_PUSH: {
            Fl_Widget* later = focusLater_;
            focusLater_ = nullptr;
            later->take_focus();
            return false;  // the click goes on to what it lands on
        }
        case FL_FOCUS: {
            const int mode =
                fl_xevent && fl_xevent->type == FocusIn ? fl_xevent->xfocus.mode : NotifyNormal;
            switch (JudgeWaitingFocus(personsWindow_, pointerOver(), mode)) {
                case WaitingFocus::HandBack:
                    FocusWindow(personsWindow_);
                    break;
                case WaitingFocus::Take: {
                    Fl_Widget* later = focusLater_;
                    focusLater_ = nullptr;
                    Fl_Double_Window::handle(event);
                    later->take_focus();
                    break;
                }
                case WaitingFocus::WaitForClick:
                    break;
            }
            return true;
        }
        case FL_KEYBOARD:
        case FL_KEYUP:
        case FL_SHORTCUT:
            return true;
        default:
            return false;
    }
}

int CaptionedWindow::handle(int event) {
    const int ex = Fl::event_x(), ey = Fl::event_y();
    if (waitForPerson(event)) return 1;
    switch (event) {
        case FL_PUSH:
            if (moving_) {  // a click ends a move begun from the window menu
                moving_ = keyboardMove_ = false;
                Fl::grab(nullptr);
                return 1;
            }
            if (Fl::event_button() != FL_LEFT_MOUSE || !inCaption(ex, ey)) break;
            if (inCloseBox(ex, ey)) {
                if (buttons_.closeBox == CloseBox::Enabled) {
                    closeHeld_ = closeDown_ = true;
                    damage(FL_DAMAGE_USER1);
                }
                return 1;
            }
            if (buttons_.systemMenu && ex < chrome_.iconX + chrome_.iconSize) {
                openSystemMenu();
                return 1;
            }
            startMove();
            return 1;
        case FL_DRAG:
        case FL_MOVE:
            if (closeHeld_) {
                const bool down = inCloseBox(ex, ey);
                if (down != closeDown_) {
                    closeDown_ = down;
                    damage(FL_DAMAGE_USER1);
                }
                return 1;
            }
            if (moving_) {
                moveBy(Fl::event_x_root(), Fl::event_y_root());
                return 1;
            }
            break;
        case FL_RELEASE:
            if (closeHeld_) {
                const bool close = closeDown_;
                closeHeld_ = closeDown_ = false;
                damage(FL_DAMAGE_USER1);
                if (close && closeRequest) closeRequest();
                return 1;
            }
            if (moving_ && !keyboardMove_) {
                moving_ = false;
                return 1;
            }
            break;
        case FL_KEYBOARD:
        case FL_SHORTCUT:
            if (moving_ && keyboardMove_ &&
                (Fl::event_key() == FL_Enter || Fl::event_key() == FL_Escape)) {
                moving_ = keyboardMove_ = false;
                Fl::grab(nullptr);
                return 1;
            }
            if (!(Fl::event_state() & FL_ALT)) break;
            if (Fl::event_key() == FL_F + 4) {
                // Alt+F4 closes what a close box would close, and nothing else.
                if (buttons_.closeBox == CloseBox::Enabled && closeRequest) closeRequest();
                return 1;
            }
            if (Fl::event_key() == ' ' && buttons_.systemMenu) {
                openSystemMenu();
                return 1;
            }
            break;
        default:
            break;
    }
    return Fl_Double_Window::handle(event);
}

// A manager that can move windows does it, as it would by its own frame: the user sees the
// moves its own frames make. Without one the window follows the pointer until released.
void CaptionedWindow::startMove() {
    if (userMoves) userMoves();
    if (server_.managerSupports("_NET_WM_MOVERESIZE")) {
        AskManagerToMove(this, Fl::event_x_root(), Fl::event_y_root(), false);
        return;
    }
    moving_ = true;
    keyboardMove_ = false;
    grabX_ = Fl::event_x_root() - x();
    grabY_ = Fl::event_y_root() - y();
}

void CaptionedWindow::moveBy(int rootX, int rootY) {
    const int nx = rootX - grabX_, ny = rootY - grabY_;
    if (nx != x() || ny != y()) position(nx, ny);
}

// The window menu of a fixed-size window: only Move and Close do anything.
void CaptionedWindow::openSystemMenu() {
    const int size = fonts_.size(host::Font{}, scale_);
    const Fl_Font face = fonts_.font(host::Font{});
    const Fl_Font bold = fonts_.font(kTitleFont);
    const Fl_Labeltype on = kMenuLabel, off = kDisabledMenuLabel;
    // clang-format off
    Fl_Menu_Item items[] = {
        {"&Restore",   0,              nullptr, nullptr, FL_MENU_INACTIVE, off, face, size, 0},
        {"&Move",      0,              nullptr, nullptr, 0,                on,  face, size, 0},
        {"&Size",      0,              nullptr, nullptr, FL_MENU_INACTIVE, off, face, size, 0},
        {"Mi&nimize",  0,              nullptr, nullptr, FL_MENU_INACTIVE, off, face, size, 0},
        {"Ma&ximize",  0,              nullptr, nullptr, FL_MENU_INACTIVE | FL_MENU_DIVIDER,
                                                                           off, face, size, 0},
        {"&Close",     FL_ALT + FL_F + 4, nullptr, nullptr, 0,             on,  bold, size, 0},
        {nullptr,      0,              nullptr, nullptr, 0,                0,   0,    0,    0},
    };
    // clang-format on
    const int line = scale_.metric(classic::kEdgeLine);
    menuMetrics = MenuMetrics{line, scale_.metric(classic::kMenuCheckMargin),
                              scale_.metric(classic::kMenuTextRight)};
    Fl::set_boxtype(kMenuBox, DrawMenuBox, static_cast<uchar>(2 * line),
                    static_cast<uchar>(2 * line), static_cast<uchar>(4 * line),
                    static_cast<uchar>(4 * line));
    Fl::set_labeltype(kMenuLabel, DrawEnabledMenuLabel, MeasureMenuLabel);
    Fl::set_labeltype(kDisabledMenuLabel, DrawDisabledMenuLabel, MeasureMenuLabel);
    Fl_Group* const current = Fl_Group::current();
    Fl_Group::current(nullptr);
    Fl_Menu_Button style(0, 0, 0, 0);
    Fl_Group::current(current);
    style.box(kMenuBox);
    style.color(look::Face());
    style.selection_color(Colour(classic::kMenuHighlight));
    style.textfont(face);
    style.textsize(size);
    const Fl_Menu_Item* picked =
        items->popup(chrome_.barX, chrome_.barY + chrome_.barH, nullptr, nullptr, &style);
    if (picked == &items[1]) {
        if (userMoves) userMoves();
        if (server_.managerSupports("_NET_WM_MOVERESIZE")) {
            AskManagerToMove(this, x() + w() / 2, y() + chrome_.barY + chrome_.barH / 2, true);
            return;
        }
        // The pointer goes to the caption's middle and the window follows it until a click,
        // Enter or Escape.
        grabX_ = w() / 2;
        grabY_ = chrome_.barY + chrome_.barH / 2;
        XWarpPointer(fl_display, 0, fl_xid(this), 0, 0, 0, 0, grabX_, grabY_);
        moving_ = keyboardMove_ = true;
        Fl::grab(this);
    } else if (picked == &items[5] && closeRequest) {
        closeRequest();
    }
}

}  // namespace host::fltk
