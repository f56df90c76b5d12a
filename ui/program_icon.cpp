#include "ui/program_icon.h"

#include <cstddef>
#include <stdexcept>

#include "ui/pictures.h"

namespace ui {

host::Picture ProgramIcon(int size) {
    if (size < 16) throw std::invalid_argument("no icon image fits in fewer than 16 pixels");
    const host::Picture* source = nullptr;
    int scale = 0;
    for (const host::Picture* image : ErrorIconImages()) {  // smallest first: ties go larger
        const int s = size / image->width;
        if (s > 0 && (!source || s * image->width >= scale * source->width)) {
            source = image;
            scale = s;
        }
    }
    const int border = (size - scale * source->width) / 2;

    host::Picture icon;
    icon.width = icon.height = size;
    icon.rgba.assign(static_cast<std::size_t>(size) * size, 0x00000000);
    for (int y = 0; y < source->height * scale; ++y)
        for (int x = 0; x < source->width * scale; ++x)
            icon.rgba[static_cast<std::size_t>(y + border) * size + x + border] =
                source->rgba[static_cast<std::size_t>(y / scale) * source->width + x / scale];
    return icon;
}

}  // namespace ui
