#pragma once

#include "host/host.h"

namespace host::fltk {

// The three icons of the classic message boxes, 32 x 32, transparent around the shape.
const host::Picture& StopIcon();
const host::Picture& ExclamationIcon();
const host::Picture& InformationIcon();

}  // namespace host::fltk
