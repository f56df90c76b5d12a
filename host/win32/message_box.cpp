#include "host/win32/message_box.h"

#include <windows.h>

#include "host/win32/text.h"

namespace host::win32 {

core::BoxAnswer RunMessageBox(const std::string& text, core::BoxStyle style,
                              const std::string& title) {
    // Modal to whichever window of ours is active, the box of an earlier tick included, so that
    // stacked boxes are answered from the top. The styles and answers are the system's own
    // codes; 0 where the box could not be made.
    return static_cast<core::BoxAnswer>(MessageBoxW(GetActiveWindow(), DisplayText(text).c_str(),
                                                    DisplayText(title).c_str(),
                                                    static_cast<UINT>(core::Code(style))));
}

}  // namespace host::win32
