/*
 * Builds a message box, runs the toolkit's loop until it is answered and returns the answer. The
 * style is first turned into an icon, a beep, a row of buttons and the answer for closing; the
 * text is then measured and the window sized around both rows and centred with its frame. The
 * buttons, the close callback and the window watch all write to one field of the window, where 0
 * means not answered yet, so every button needs a code other than 0.
 */
#include "host/fltk/message_box.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "host/fltk/box_icons.h"
#include "host/fltk/box_modality.h"
#include "host/fltk/caption_icon.h"
#include "host/fltk/classic_look.h"
#include "host/fltk/display.h"
#include "host/fltk/text.h"
#include "host/fltk/widgets.h"
#include "host/fltk/window_watch.h"

#ifdef None  // X11's macro, pulled in by the toolkit
#undef None
#endif

namespace host::fltk {

// The order of the buttons matters beyond their places: the first one takes the focus, and its
// code is the answer when the box disappears unanswered, which is Abort for the box with three.
BoxKind BoxKindFor(core::BoxStyle style) {
    using core::BoxAnswer;
    const BoxButton ok{"OK", core::Code(BoxAnswer::Ok)};
    BoxKind k;
    switch (style) {
        case core::BoxStyle::StopOk:
            k.icon = &StopIcon();
            k.beep = FL_BEEP_ERROR;
            k.buttons = {ok};
            k.closeAnswer = ok.answer;
            break;
        case core::BoxStyle::StopAbortRetryIgnore:
            // No close box, no Escape: one of the three must be chosen.
            k.icon = &StopIcon();
            k.beep = FL_BEEP_ERROR;
            k.buttons = {{"&Abort", core::Code(BoxAnswer::Abort)},
                         {"&Retry", core::Code(BoxAnswer::Retry)},
                         {"&Ignore", core::Code(BoxAnswer::Ignore)}};
            break;
        case core::BoxStyle::ExclamationOk:
            k.icon = &ExclamationIcon();
            k.beep = FL_BEEP_ERROR;
            k.buttons = {ok};
            k.closeAnswer = ok.answer;
            break;
        case core::BoxStyle::InformationOk:
            k.icon = &InformationIcon();
            k.beep = FL_BEEP_MESSAGE;
            k.buttons = {ok};
            k.closeAnswer = ok.answer;
            break;
    }
    return k;
}

namespace {

class BoxWindow : public Fl_Double_Window {
  public:
    BoxWindow(int w, int h, int closeAnswer) : Fl_Double_Window(w, h), closeAnswer_(closeAnswer) {
        end();
        resizable(nullptr);
        // Setting a callback also replaces the toolkit's default one, which would hide the window:
        // a box without a close answer simply stays open.
        callback([](Fl_Widget* w, void*) {
            auto* self = static_cast<BoxWindow*>(w);
            // A close box or Escape answers only a box that has an answer for it.
            if (self->closeAnswer_ != 0) self->answer = self->closeAnswer_;
        });
    }
    void draw() override {
        // Damage of the child kind alone means that only a child wants drawing, so the background
        // is left as it is.
        if (damage() & ~FL_DAMAGE_CHILD) {
            fl_color(look::Face());
            fl_rectf(0, 0, w(), h());
        }
        draw_children();
    }
    // The watch's handlers hold a bare pointer to this window, so they must go with it, also when
    // an exception leaves RunMessageBox early.
    ~BoxWindow() override { UnwatchWindow(this); }
    int answer = 0;

  private:
    int closeAnswer_;
};

// A box that someone else destroys counts as answered with its first button, as Enter would
// answer it; one that a smaller screen leaves out of sight is centred on it again.
void WatchBox(BoxWindow* box, int firstAnswer, const FrameExtents& frame) {
    WatchWindow(box, WatchHandlers{[box, firstAnswer] { box->answer = firstAnswer; },
                                   [box, frame] { BringOntoScreen(box, frame); }});
}

}  // namespace

core::BoxAnswer RunMessageBox(const std::string& text, core::BoxStyle style,
                              const std::string& title, BoxContext& box) {
    const BoxKind kind = BoxKindFor(style);
    const Scale& s = box.scale;
    const int margin = s.metric(11), gap = s.metric(12), bevel = s.metric(1);
    const int buttonW = s.metric(75), buttonH = s.metric(23), buttonGap = s.metric(6);

    Fl_RGB_Image* icon = kind.icon ? box.images.image(*kind.icon) : nullptr;
    const int iconW = icon ? icon->w() : 0, iconH = icon ? icon->h() : 0;

    const ScreenArea screen = ProgramScreen();
    const int sx = screen.x, sy = screen.y, sw = screen.w, sh = screen.h;

    const host::Font dialogFont{};
    Look textLook;
    textLook.caption = text;
    textLook.face = dialogFont;
    textLook.fonts = &box.fonts;
    textLook.scale = &s;
    textLook.back = look::Face();
    textLook.fore = look::Text();
    textLook.bevel = bevel;

    // Long lines wrap at words within most of the screen's width, as the system's boxes do.
    fl_font(textLook.font(), textLook.size());
    // Going into fl_measure, textW is the width to wrap at; coming out, it is the width used. With
    // a screen 1024 wide, a margin of 11, an icon of 32 and a gap of 12, lines wrap at 640 - 22 -
    // 32 - 12 = 574.
    int textW = std::max(s.metric(40), sw * 5 / 8 - 2 * margin - iconW - gap);
    int textH = 0;
    const std::string shown = DisplayText(text);
    fl_measure(shown.c_str(), textW, textH, 0);
    textW += 2 * bevel;
    // An empty text measures 0 high; the box still keeps room for one line.
    textH = std::max(textH, fl_height());

    const int n = static_cast<int>(kind.buttons.size());
    const int buttonsW = n * buttonW + (n - 1) * buttonGap;
    const int textLeft = margin + (icon ? iconW + gap : 0);
    const int bandH = std::max(iconH, textH);
    // The wider of the two rows decides. Three buttons of 75 with gaps of 6 take 237, or 259 with
    // margins of 11, so a short text leaves the width to the buttons.
    const int width = std::max(textLeft + textW + margin, buttonsW + 2 * margin);
    const int buttonTop = margin + bandH + gap;
    const int height = buttonTop + buttonH + margin;

    Fl_Group::current(nullptr);
    auto win = std::make_unique<BoxWindow>(width, height, kind.closeAnswer);
    win->copy_label(title.c_str());
    // The window owns the widgets added from here on and deletes them when it is destroyed.
    if (icon)
        win->add(new ImageWidget(margin, margin + (bandH - iconH) / 2, iconW, iconH, "", icon));
    win->add(new LabelWidget(textLeft, margin + (bandH - textH) / 2, textW, textH, "", textLook));
    std::vector<ButtonWidget*> buttons;
    int x = (width - buttonsW) / 2;
    for (const BoxButton& b : kind.buttons) {
        Look l = textLook;
        l.caption = b.caption;
        l.accessKey = true;
        auto* button = new ButtonWidget(x, buttonTop, buttonW, buttonH, b.caption, 0, l);
        button->copy_label(b.caption);  // the toolkit finds the access key in the label
        // The answer travels as a number inside the user data pointer, so nothing is allocated for
        // it.
        button->callback(
            [](Fl_Widget* w, void* answer) {
                static_cast<BoxWindow*>(w->window())->answer =
                    static_cast<int>(reinterpret_cast<std::intptr_t>(answer));
            },
            reinterpret_cast<void*>(static_cast<std::intptr_t>(b.answer)));
        win->add(button);
        buttons.push_back(button);
        x += buttonW + buttonGap;
    }

    const int outerW = width + box.frame.left + box.frame.right;
    const int outerH = height + box.frame.top + box.frame.bottom;
    // The frame is what gets centred, while position() places the client area inside it. On a
    // screen 1000 wide, a box of 300 with 4 on each side is 308 across: its frame starts at 346
    // and its client area at 350.
    win->position(sx + (sw - outerW) / 2 + box.frame.left, sy + (sh - outerH) / 2 + box.frame.top);
    win->show();
    const BoxModality modal(win.get());
    ApplyWindowFunctions(win.get(), kind.closeAnswer != 0);
    MarkAsDialog(win.get());
    BlankCaptionIcon(win.get());
    WatchBox(win.get(), kind.buttons.front().answer, box.frame);
    buttons.front()->take_focus();
    fl_beep(kind.beep);

    while (win->answer == 0 && win->shown()) Fl::wait();
    // The loop also ends when the window is no longer shown, perhaps with no answer set; the first
    // button's code is returned then.
    const int answer = win->answer != 0 ? win->answer : kind.buttons.front().answer;
    // The watch is dropped first, so that hiding the window here is not taken for its destruction
    // by someone else.
    UnwatchWindow(win.get());
    win->hide();
    return static_cast<core::BoxAnswer>(answer);
}

}  // namespace host::fltk
