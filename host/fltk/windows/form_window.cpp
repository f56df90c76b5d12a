#include "host/fltk/windows/form_window.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xlib.h>

#include <algorithm>

#include "host/fltk/drawing/classic_look.h"
#include "host/fltk/drawing/text.h"
#include "host/fltk/x11/display.h"
#include "host/fltk/x11/frame_bounds.h"
#include "host/fltk/x11/loop_callbacks.h"

namespace host::fltk {

FormWindow::~FormWindow() {
    host_.watch.unwatch(native_.get());
    RemoveTimeout<settlePosition>(this);
    for (auto& t : timers_) RemoveTimeout<onTimer>(t.second.get());
}

Control& FormWindow::control(int row, NameKind wanted) const {
    host::RowFor(wanted, design_, row);
    return *rowControls_[static_cast<std::size_t>(row)];
}

// Measured now: a window manager may start, stop, restart or change its frames at any time.
FrameExtents FormWindow::frameOf() {
    const ScreenArea screen = host_.server.screen();
    const FrameExtents expected =
        BoundedFrame(host_.frame.get(), native_->w(), native_->h(), screen.w, screen.h);
    if (!host_.server.managerWindow()) return expected;
    if (auto seen = ReadFrameExtents(native_.get(), host_.server)) {
        host_.frame.seen(*seen);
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
    const std::optional<FrameExtents> now = ReadFrameExtents(native, host_.server);
    if (!now || (before && *before == *now)) return;
    lastSeen_ = now;
    host_.frame.seen(*now);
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
    const bool takeKeyboard = !design_.keptInSight || host_.inSight.mayTakeKeyboard();
    native->focusToCome = [this] { return focusToCome(); };
    if (design_.keptInSight) host_.inSight.prepare(native, takeKeyboard);
    native->show();
    KeepInTaskbar(native);
    WatchFrameExtents(native);
    if (design_.keptInSight) host_.inSight.present(native, takeKeyboard);
    // The toolkit maps a window that would stick out of the screen at a place inside it, yet
    // keeps the asked place as the window's own; the windows go where the program put them,
    // negative edges included.
    XMoveWindow(fl_display, fl_xid(native), native->x(), native->y());
    ApplyWindowFunctions(native, design_.controlBox);
    if (!design_.controlBox) MarkAsDialog(native);
    takeFirstFocus(takeKeyboard);
    // The map goes to the server with the window's picture as the background; the picture is
    // drawn again with what the caller sets next (a caption, the focus) as the window first
    // paints, or at presentNow, and the window's own paint puts the same pixels.
    lastSeen_.reset();  // a window mapped anew may get another frame
    if (host_.server.managerWindow() && (wantLeft_ || wantTop_)) settleSoon();
    watch();
}

void FormWindow::presentNow() {
    native_->showFirstPicture();
    XFlush(fl_display);
}

void FormWindow::watch() {
    const auto destroyed = [this] { events_.onDestroyed(); };
    const auto screenChanged = [this] { host_.watch.bringOntoScreen(native_.get(), frameOf()); };
    host_.watch.watch(native_.get(), WatchHandlers{destroyed, screenChanged});
}

void FormWindow::settleSoon() {
    RemoveTimeout<settlePosition>(this);
    settleTries_ = 0;
    AddTimeout<settlePosition>(0.02, this);
}

// The user moves the window: the place the program gave it yields at once.
void FormWindow::stopSettling() {
    RemoveTimeout<settlePosition>(this);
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
    TopWindow* native = f.native_.get();
    if (!native->shown()) return;
    if (f.pointerHeld()) {
        f.stopSettling();
        return;
    }
    // A window manager may change its mind about the frame while it decorates a new window,
    // or place it elsewhere while it starts up itself; for a second the outer edges asked
    // for win over both.
    if (const std::optional<FrameExtents> seen = ReadFrameExtents(native, f.host_.server)) {
        f.host_.frame.seen(*seen);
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
        RepeatTimeout<settlePosition>(0.02, data);
    } else {
        f.wantLeft_.reset();
        f.wantTop_.reset();
    }
}

void FormWindow::hide() {
    host_.watch.unwatch(native_.get());
    host_.inSight.putAway(native_.get());
    keepPlaceWhileHidden();
    native_->hide();
}

// A manager that takes a window back from its frame puts it where its own idea of the frame
// says, which is not always where the client area was; the toolkit keeps that place and maps
// the window there again. The outer edges the window had on the screen are what it comes back
// to, held as a place the program gave.
void FormWindow::keepPlaceWhileHidden() {
    TopWindow* native = native_.get();
    if (!native->shown() || !host_.server.managerWindow() || wantLeft_ || wantTop_) return;
    const auto origin = ClientOrigin(native);
    if (!origin) return;
    const FrameExtents f = lastSeen_.value_or(host_.frame.get());
    wantLeft_ = origin->first - f.left;
    wantTop_ = origin->second - f.top;
    placedWith_ = f;
    RemoveTimeout<settlePosition>(this);
    native->position(origin->first, origin->second);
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
    wantLeft_ = host_.server.screen().x + host_.scale.px(twips);
    placedWith_ = f;
    native_->position(*wantLeft_ + f.left, native_->y());
}

void FormWindow::setTop(double twips) {
    const FrameExtents f = frameOf();
    wantTop_ = host_.server.screen().y + host_.scale.px(twips);
    placedWith_ = f;
    native_->position(native_->x(), *wantTop_ + f.top);
}

void FormWindow::setHeight(double twips) {
    const FrameExtents f = frameOf();
    const int outer =
        std::max(native_->chromeHeight() + 1, host_.scale.px(twips) - f.top - f.bottom);
    native_->size(native_->w(), outer);
    ApplyWindowFunctions(native_.get(), design_.controlBox);
}

double FormWindow::left() {
    return host_.scale.twips(native_->x() - frameOf().left - host_.server.screen().x);
}

double FormWindow::top() {
    return host_.scale.twips(native_->y() - frameOf().top - host_.server.screen().y);
}

double FormWindow::width() {
    const FrameExtents f = frameOf();
    return host_.scale.twips(native_->w() + f.left + f.right);
}

double FormWindow::height() {
    const FrameExtents f = frameOf();
    return host_.scale.twips(native_->h() + f.top + f.bottom);
}

void FormWindow::setControlCaption(int row, const std::string& caption) {
    Control& c = control(row);
    c.look().caption = caption;
    c.widget()->copy_label(caption.c_str());
    c.widget()->redraw();
}

void FormWindow::setEnabled(int row, bool enabled) {
    Control& c = control(row);
    const bool hadFocus = Fl::focus() == c.widget();
    if (enabled)
        c.widget()->activate();
    else
        c.widget()->deactivate();
    c.widget()->redraw();
    // A control that loses the focus by being disabled hands it on along the tab order.
    if (hadFocus && !enabled && native_->shown()) native_->cycleFocus(false);
}

void FormWindow::setControlVisible(int row, bool visible) {
    Control& c = control(row);
    if (visible)
        c.widget()->show();
    else
        c.widget()->hide();
    native_->redraw();
}

bool FormWindow::isSelected(int row) const {
    return static_cast<OptionWidget&>(control(row, NameKind::OptionButton)).value() != 0;
}

double FormWindow::controlWidth(int row) const {
    return host_.scale.twips(control(row).widget()->w());
}

double FormWindow::controlHeight(int row) const {
    return host_.scale.twips(control(row).widget()->h());
}

FormWindow::Timer& FormWindow::timer(int row) {
    host::RowFor(NameKind::Timer, design_, row);
    return *rowTimers_[static_cast<std::size_t>(row)];
}

void FormWindow::arm(Timer& t) {
    RemoveTimeout<onTimer>(&t);
    if (t.interval > 0 && t.enabled) AddTimeout<onTimer>(t.interval / 1000.0, &t);
}

void FormWindow::onTimer(void* data) {
    Timer& t = *static_cast<Timer*>(data);
    // Re-armed before the handler runs: a box the handler opens keeps the ticks coming, and
    // a handler that stops the timer removes this very timeout again.
    RepeatTimeout<onTimer>(t.interval / 1000.0, data);
    t.form->events_.onTick(t.name);
}

void FormWindow::setTimerInterval(int row, int milliseconds) {
    Timer& t = timer(row);
    milliseconds = std::max(0, milliseconds);
    if (t.interval == milliseconds) return;
    t.interval = milliseconds;
    arm(t);
}

void FormWindow::setTimerEnabled(int row, bool enabled) {
    Timer& t = timer(row);
    if (t.enabled == enabled) return;
    t.enabled = enabled;
    arm(t);
}

}  // namespace host::fltk
