#include "host/pixel_rows.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace host {

Picture PictureFromRows(std::initializer_list<PixelColour> palette,
                        std::initializer_list<const char*> rows) {
    Picture p;
    p.height = static_cast<int>(rows.size());
    if (rows.size() > 0) p.width = static_cast<int>(std::strlen(*rows.begin()));
    p.rgba.reserve(static_cast<std::size_t>(p.width) * rows.size());
    for (const char* row : rows) {
        if (static_cast<int>(std::strlen(row)) != p.width) {
            throw std::logic_error("ragged picture: a row of " + std::to_string(std::strlen(row)) +
                                   " pixels where the first has " + std::to_string(p.width));
        }
        for (const char* c = row; *c != '\0'; ++c) {
            const PixelColour* entry = nullptr;
            for (const PixelColour& e : palette) {
                if (e.key == *c) {
                    entry = &e;
                    break;
                }
            }
            if (entry == nullptr) {
                throw std::logic_error(std::string("picture character '") + *c +
                                       "' without a colour");
            }
            p.rgba.push_back(entry->rgba);
        }
    }
    return p;
}

}  // namespace host
