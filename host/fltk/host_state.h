#pragma once

// All that one host keeps for its windows and boxes, made with the host and ended after the
// last of its windows: nothing of it outlives the host, so a host made after another starts
// as the first one did. The host hands each window and box only the parts it uses
// (FramedWindowParts, FormWindowParts, BoxSurroundings); the rest is the host's own.

#include "host/fltk/drawing/caption_icon.h"
#include "host/fltk/drawing/dpi.h"
#include "host/fltk/drawing/fonts.h"
#include "host/fltk/drawing/pictures.h"
#include "host/fltk/windows/box_modality.h"
#include "host/fltk/windows/caption.h"
#include "host/fltk/x11/in_sight.h"
#include "host/fltk/x11/server_answers.h"
#include "host/fltk/x11/window_manager.h"
#include "host/fltk/x11/window_watch.h"
#include "host/fltk/x11/xsettings.h"

namespace host::fltk {

// The display's scale, the faces, the native pictures, what the server answered this turn, the
// frame a window manager is expected to add, the watch over the shown windows, the focus
// between them, the errors kept in sight, the holds of the open boxes, the boxes' blank caption
// icon and the desktop's switch for event sounds.
struct HostState {
    explicit HostState(double dpi) : scale(dpi), images(scale.pictureFactor()) {}
    HostState(const HostState&) = delete;
    HostState& operator=(const HostState&) = delete;

    Scale scale;
    FontTable fonts;
    PictureImages images;
    ServerAnswers server;
    ExpectedFrame frame{server};
    WindowWatch watch{server};
    FocusHandOver focus{server};
    InSight inSight{server};
    BoxHolds holds;
    BlankIcon blankIcon;
    EventSoundsSwitch eventSounds;
};

}  // namespace host::fltk
