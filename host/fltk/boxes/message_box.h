#pragma once

#include <string>
#include <vector>

#include "host/fltk/boxes/box_icons.h"
#include "host/fltk/drawing/caption_icon.h"
#include "host/fltk/drawing/dpi.h"
#include "host/fltk/drawing/fonts.h"
#include "host/fltk/drawing/pictures.h"
#include "host/fltk/windows/caption.h"
#include "host/fltk/x11/in_sight.h"
#include "host/fltk/x11/window_manager.h"
#include "host/fltk/x11/window_watch.h"
#include "host/fltk/x11/xsettings.h"
#include "host/host.h"

namespace host::fltk {

struct BoxButton {
    const char* caption;  // "&" marks the access key
    int answer;           // the Windows answer code
};

// What a message-box style asks for: the icon, the buttons left to right, the answer a
// close request gives (0: the box cannot be closed, it must be answered) and the sound it plays.
struct BoxKind {
    const host::Picture* icon = nullptr;
    std::vector<BoxButton> buttons;
    int closeAnswer = 0;
    AlertSound sound = AlertSound::Error;
};
BoxKind BoxKindFor(core::BoxStyle style);

// What a box needs from its host to look and behave like the other windows: besides its
// frame's parts, the pictures, the windows kept in sight, the watch over shown windows, the
// blank caption icon, the desktop's switch for event sounds, and the frame a window manager is
// expected to add.
struct BoxSurroundings : FramedWindowParts {
    PictureImages& images;
    InSight& inSight;
    WindowWatch& watch;
    BlankIcon& blankIcon;
    EventSoundsSwitch& eventSounds;
    FrameExtents frame;
};

// Shows a modal box centred on the screen, runs the event loop (timers included) until it is
// answered and returns the answer.
core::BoxAnswer RunMessageBox(const std::string& text, core::BoxStyle style,
                              const std::string& title, BoxSurroundings& box);

}  // namespace host::fltk
