#pragma once

// All that one host keeps for its windows and boxes, made with the host and ended after the
// last of its windows: nothing of it outlives the host, so a host made after another starts
// as the first one did. What lasts the process stays with the process: the window classes,
// the face brush and the system's functions looked up once.

#include "host/win32/boxes/message_box.h"
#include "host/win32/drawing/fonts.h"
#include "host/win32/drawing/pictures.h"

namespace host::win32 {

// The native pictures, what the system has of each face asked for, and the boxes' activation
// context. Each window keeps its own fonts at its own DPI, and the system keeps the DPI.
struct HostState {
    HostState() = default;
    HostState(const HostState&) = delete;
    HostState& operator=(const HostState&) = delete;

    PictureCache pictures;
    InstalledFaces faces;
    BoxActivation boxes;
};

}  // namespace host::win32
