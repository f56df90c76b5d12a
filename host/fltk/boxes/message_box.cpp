#include "host/fltk/boxes/message_box.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "host/fltk/boxes/box_icons.h"
#include "host/fltk/boxes/event_sounds.h"
#include "host/fltk/drawing/classic_look.h"
#include "host/fltk/drawing/face_preload.h"
#include "host/fltk/drawing/text.h"
#include "host/fltk/windows/box_modality.h"
#include "host/fltk/windows/widgets.h"
#include "host/fltk/x11/display.h"
#include "host/fltk/x11/frame_bounds.h"

namespace host::fltk {

BoxKind BoxKindFor(core::BoxStyle style) {
    using core::BoxAnswer;
    const BoxButton ok{"OK", core::Code(BoxAnswer::Ok)};
    BoxKind k;
    switch (style) {
        case core::BoxStyle::StopOk:
            k.icon = &StopIcon();
            k.sound = AlertSound::Error;
            k.buttons = {ok};
            k.closeAnswer = ok.answer;
            break;
        case core::BoxStyle::StopAbortRetryIgnore:
            // No close box, no Escape: one of the three must be chosen.
            k.icon = &StopIcon();
            k.sound = AlertSound::Error;
            k.buttons = {{"&Abort", core::Code(BoxAnswer::Abort)},
                         {"&Retry", core::Code(BoxAnswer::Retry)},
                         {"&Ignore", core::Code(BoxAnswer::Ignore)}};
            break;
        case core::BoxStyle::ExclamationOk:
            k.icon = &ExclamationIcon();
            k.sound = AlertSound::Warning;
            k.buttons = {ok};
            k.closeAnswer = ok.answer;
            break;
        case core::BoxStyle::InformationOk:
            k.icon = &InformationIcon();
            k.sound = AlertSound::Information;
            k.buttons = {ok};
            k.closeAnswer = ok.answer;
            break;
    }
    return k;
}

namespace {

// A box has a close box; it is greyed where the box has no answer for it.
CaptionButtons BoxChrome(int closeAnswer) {
    return CaptionButtons{false, closeAnswer != 0 ? CloseBox::Enabled : CloseBox::Disabled};
}

class BoxWindow : public CaptionedWindow {
  public:
    BoxWindow(int w, int h, BoxSurroundings& box, int closeAnswer)
        : CaptionedWindow(w, h, box, BoxChrome(closeAnswer)),
          watch_(box.watch),
          closeAnswer_(closeAnswer) {
        end();
        resizable(nullptr);
        // A close box, Alt+F4, a manager's close or Escape answers only a box that has an
        // answer for it.
        closeRequest = [this] {
            if (closeAnswer_ != 0) answer = closeAnswer_;
        };
        callback([](Fl_Widget* w, void*) { static_cast<BoxWindow*>(w)->closeRequest(); });
    }
    void drawSurface() override {
        fl_color(look::Face());
        fl_rectf(0, 0, w(), h());
    }
    ~BoxWindow() override { watch_.unwatch(this); }
    WindowWatch& watch() const { return watch_; }
    int answer = 0;

  private:
    WindowWatch& watch_;
    int closeAnswer_;
};

// A box that someone else destroys counts as answered with its first button, as Enter would
// answer it; one that a smaller screen leaves out of sight is centred on it again.
void WatchBox(BoxWindow* box, int firstAnswer, const FrameExtents& frame) {
    WindowWatch& watch = box->watch();
    watch.watch(box, WatchHandlers{[box, firstAnswer] { box->answer = firstAnswer; },
                                   [box, frame, &watch] { watch.bringOntoScreen(box, frame); }});
}

// Where everything of a box goes, in pixels: the icon and the text side by side in one band,
// the buttons centred below.
struct BoxLayout {
    int margin = 0, gap = 0;
    int iconW = 0, iconH = 0;
    int textLeft = 0, textW = 0, textH = 0, bandH = 0;
    int buttonW = 0, buttonH = 0, buttonGap = 0, buttonsW = 0, buttonTop = 0;
    int width = 0, height = 0;
};

Look TextLook(const std::string& text, BoxSurroundings& box) {
    Look l;
    l.caption = text;
    l.face = BoxFont();
    l.fonts = &box.fonts;
    l.scale = &box.scale;
    l.back = look::Face();
    l.fore = look::Text();
    l.bevel = box.scale.metric(1);
    return l;
}

BoxLayout LayOut(const BoxKind& kind, const Fl_RGB_Image* icon, const Look& textLook,
                 const Scale& s, int screenWidth, int captionWidth) {
    BoxLayout l;
    l.margin = s.metric(11);
    l.gap = s.metric(12);
    l.buttonW = s.metric(75);
    l.buttonH = s.metric(23);
    l.buttonGap = s.metric(6);
    l.iconW = icon ? icon->w() : 0;
    l.iconH = icon ? icon->h() : 0;
    // Long lines wrap at words within most of the screen's width, as the system's boxes do.
    fl_font(textLook.font(), textLook.size());
    int textW = std::max(s.metric(40), screenWidth * 5 / 8 - 2 * l.margin - l.iconW - l.gap);
    int textH = 0;
    const std::string shown = DisplayText(textLook.caption);
    fl_measure(shown.c_str(), textW, textH, 0);
    l.textW = textW + 2 * textLook.bevel;
    l.textH = std::max(textH, fl_height());

    const int n = static_cast<int>(kind.buttons.size());
    l.buttonsW = n * l.buttonW + (n - 1) * l.buttonGap;
    l.textLeft = l.margin + (icon ? l.iconW + l.gap : 0);
    l.bandH = std::max(l.iconH, l.textH);
    // As wide as the text, the buttons and the caption's title need.
    l.width = std::max({l.textLeft + l.textW + l.margin, l.buttonsW + 2 * l.margin, captionWidth});
    l.buttonTop = l.margin + l.bandH + l.gap;
    l.height = l.buttonTop + l.buttonH + l.margin;
    return l;
}

// The icon, the text and the buttons, each button answering with its code; returns the first
// button, the one that has the focus and answers a close request.
ButtonWidget* AddContents(BoxWindow& win, const BoxKind& kind, Fl_RGB_Image* icon,
                          const Look& textLook, const BoxLayout& l) {
    const int ox = win.clientLeft(), oy = win.clientTopEdge();
    if (icon)
        win.add(new ImageWidget(ox + l.margin, oy + l.margin + (l.bandH - l.iconH) / 2, l.iconW,
                                l.iconH, "", icon));
    win.add(new LabelWidget(ox + l.textLeft, oy + l.margin + (l.bandH - l.textH) / 2, l.textW,
                            l.textH, "", textLook));
    ButtonWidget* first = nullptr;
    int x = ox + (l.width - l.buttonsW) / 2;
    for (const BoxButton& b : kind.buttons) {
        Look bl = textLook;
        bl.caption = b.caption;
        bl.accessKey = true;
        auto* button =
            new ButtonWidget(x, oy + l.buttonTop, l.buttonW, l.buttonH, b.caption, 0, bl);
        button->copy_label(b.caption);  // the toolkit finds the access key in the label
        button->callback(
            [](Fl_Widget* w, void* answer) {
                static_cast<BoxWindow*>(w->window())->answer =
                    static_cast<int>(reinterpret_cast<std::intptr_t>(answer));
            },
            reinterpret_cast<void*>(static_cast<std::intptr_t>(b.answer)));
        win.add(button);
        if (!first) first = button;
        x += l.buttonW + l.buttonGap;
    }
    return first;
}

}  // namespace

core::BoxAnswer RunMessageBox(const std::string& text, core::BoxStyle style,
                              const std::string& title, BoxSurroundings& box) {
    const BoxKind kind = BoxKindFor(style);
    Fl_RGB_Image* icon = kind.icon ? box.images.image(*kind.icon) : nullptr;
    const ScreenArea screen = box.server.screen();
    const Look textLook = TextLook(text, box);
    const CaptionButtons chrome = BoxChrome(kind.closeAnswer);
    const int captionW = CaptionWidthFor(title, box.scale, box.fonts, chrome) -
                         2 * LayOutChrome(box.scale, chrome, 0).border;
    const BoxLayout l = LayOut(kind, icon, textLook, box.scale, screen.w, captionW);

    Fl_Group::current(nullptr);
    auto win = std::make_unique<BoxWindow>(l.width, l.height, box, kind.closeAnswer);
    win->copy_label(title.c_str());
    ButtonWidget* first = AddContents(*win, kind, icon, textLook, l);

    const FrameExtents frame = BoundedFrame(box.frame, win->w(), win->h(), screen.w, screen.h);
    const int outerW = win->w() + frame.left + frame.right;
    const int outerH = win->h() + frame.top + frame.bottom;
    win->position(screen.x + (screen.w - outerW) / 2 + frame.left,
                  screen.y + (screen.h - outerH) / 2 + frame.top);
    const bool takeKeyboard = box.inSight.mayTakeKeyboard();
    win->focusToCome = [first]() -> Fl_Widget* { return first; };
    box.inSight.prepare(win.get(), takeKeyboard);
    win->show();
    KeepInTaskbar(win.get());
    box.inSight.present(win.get(), takeKeyboard);
    const BoxModality modal(win.get(), box.holds);
    ApplyWindowFunctions(win.get(), kind.closeAnswer != 0);
    MarkAsDialog(win.get());
    box.blankIcon.give(win.get());
    WatchBox(win.get(), kind.buttons.front().answer, frame);
    if (takeKeyboard)
        first->take_focus();
    else
        win->takeFocusWhenActivated(first, box.inSight.personsWindow());
    win->showFirstPicture();
    PlayEventSound(kind.sound, SourceOf(*win), box.eventSounds);

    while (win->answer == 0 && win->shown()) Fl::wait();
    const int answer = win->answer != 0 ? win->answer : kind.buttons.front().answer;
    box.watch.unwatch(win.get());
    box.inSight.putAway(win.get());
    win->hide();
    return static_cast<core::BoxAnswer>(answer);
}

}  // namespace host::fltk
