#include "host/fltk/host.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/common/standard_streams.h"
#include "host/fltk/boxes/box_icons.h"
#include "host/fltk/boxes/event_sounds.h"
#include "host/fltk/boxes/message_box.h"
#include "host/fltk/drawing/face_preload.h"
#include "host/fltk/fltk_host.h"
#include "host/fltk/x11/display.h"
#include "host/fltk/x11/loop_callbacks.h"
#include "host/fltk/x11/shallow_display.h"

namespace host::fltk {

namespace {

// The density the windows are made for; a display that claims one past any real display's
// gets the densest there is, and the run says so once.
double BoundedDisplayDpi() {
    const double dpi = DisplayDpi();
    if (DpiCapped(dpi)) {
        char line[128];
        std::snprintf(line, sizeof line,
                      "wuggle: the display claims %g DPI; windows are made for %g", dpi, kMostDpi);
        DiagnosticLine(line);
    }
    return dpi;
}

FramedWindowParts FramedPartsOf(HostState& state) {
    return {state.scale, state.fonts, state.server, state.holds};
}

}  // namespace

FltkHost::FltkHost(core::RandomSource& random)
    : random_(random), state_(std::make_unique<HostState>(BoundedDisplayDpi())) {
    DrawTextPlainlyWhenShallow();
    Fl::background(192, 192, 192);
    Fl::foreground(0, 0, 0);
    Fl::visible_focus(1);
    AddSystemHandler<onSystemEvent>(this);
}

std::optional<std::string> OpenDisplay() {
    return OpenToolkitDisplay();
}

std::unique_ptr<RunningHost> MakeHost(core::RandomSource& random) {
    return std::make_unique<FltkHost>(random);
}

// The windows go before what they share. Hosts end in the reverse order of their making: the
// toolkit takes a system handler away by its function alone, the newest first.
FltkHost::~FltkHost() {
    destroyWindows();
    RemoveSystemHandler<onSystemEvent>();
}

int FltkHost::run() {
    makeAhead();
    for (;;) Fl::wait(1e20);
}

// What a run would otherwise make at its first crash dialog or its first box of a kind is
// made before the loop first waits, while the control window is on its way to the screen:
// each window kept in sight, which a run brings up by itself, is drawn once (its texts fitted,
// narrowed faces opened, glyphs loaded) and each box icon's image made. Kept for the life of
// the process as they are, they are in its memory from the start instead of raising it through
// the first minutes of a run. A window the person opens (About) makes its own as it opens.
// The desktop's sound switch is read now too, so that the first alert waits for no answer.
void FltkHost::makeAhead() {
    for (const auto& f : forms())
        if (f->design().keptInSight) f->native()->drawAhead();
    for (const host::Picture* icon : {&StopIcon(), &ExclamationIcon(), &InformationIcon()})
        state_->images.image(*icon);
    state_->eventSounds.allowed();
}

// Every event may tell of a new screen, window manager or desktop setting. The watch over the
// shown windows takes the destruction of one of them for itself; the captions follow the focus.
// A window manager announces the frame it put around a window as a property of the window.
int FltkHost::onSystemEvent(void* event, void* data) {
    auto* self = static_cast<FltkHost*>(data);
    HostState& state = *self->state_;
    const XEvent& e = *static_cast<const XEvent*>(event);
    state.server.onEvent(e);
    state.eventSounds.onEvent(e);
    state.inSight.onEvent(e);
    if (state.watch.onEvent(e)) return 1;
    state.focus.onEvent(e);
    if (e.type != PropertyNotify || !IsFrameExtentsAtom(e.xproperty.atom)) return 0;
    for (auto& f : self->forms()) {
        TopWindow* native = f->native();
        if (native->shown() && fl_xid(native) == e.xproperty.window) f->frameChanged();
    }
    return 0;  // the toolkit may want it too
}

core::BoxAnswer FltkHost::messageBox(const std::string& text, core::BoxStyle style,
                                     const std::string& title) {
    HostState& s = *state_;
    BoxSurroundings box{FramedPartsOf(s), s.images,      s.inSight,    s.watch,
                        s.blankIcon,      s.eventSounds, s.frame.get()};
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
    return state_->scale.twips(state_->server.screen().w);
}

double FltkHost::screenHeight() {
    return state_->scale.twips(state_->server.screen().h);
}

WindowId FltkHost::createWindow(const FormDesign& design, WindowEvents& events) {
    state_->frame.get();  // asked of the window manager before the first window is placed
    HostState& s = *state_;
    const FormWindowParts parts{FramedPartsOf(s), s.images, s.frame, s.watch, s.inSight};
    const WindowId id = adopt(std::make_unique<FormWindow>(design, events, parts));
    if (id == 1) unopenedFaces_.push_back(BoxFont());
    for (const host::Font& f : FontsOf(design)) unopenedFaces_.push_back(f);
    if (shownOnce_) openFaces();
    return id;
}

// Every face a window or a box can draw in is opened before the run can need it. The first
// window shown opens its own before its picture is drawn, and the rest only once that picture
// is on its way to the server, which shows it while they are opened; all of it in this call,
// so before any click of the person's (Go among them) can be handled. The server's idle
// counter, which every box reads, is found then too.
void FltkHost::openFaces() {
    OpenFaces(unopenedFaces_, state_->fonts, state_->scale);
    unopenedFaces_.clear();
}

void FltkHost::show(WindowId w) {
    if (shownOnce_) {
        FormHost::show(w);
        return;
    }
    OpenFaces(FontsOf(form(w).design()), state_->fonts, state_->scale);
    FormHost::show(w);
    // The program goes on to build its hidden windows before it waits for events; the server
    // shows this one meanwhile.
    form(w).presentNow();
    shownOnce_ = true;
    openFaces();
    InSight::findIdleCounter();
}

void FltkHost::playAlert(WindowId w, AlertSound sound) {
    PlayEventSound(sound, SourceOf(*form(w).native()), state_->eventSounds);
}

void FltkHost::end() {
    // At once, from however many message boxes deep: no handler runs after this.
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace host::fltk
