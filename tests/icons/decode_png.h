#pragma once

#include <png.h>

#include <cstdint>
#include <string>

#include "host/host.h"

namespace icon_testing {

// The picture in a PNG file's bytes as libpng reads it, or an empty picture (with libpng's
// message in `error`) when it cannot.
inline host::Picture DecodePng(const std::string& bytes, std::string* error = nullptr) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    host::Picture p;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        if (error) *error = image.message;
        return p;
    }
    image.format = PNG_FORMAT_RGBA;
    std::string pixels(PNG_IMAGE_SIZE(image), '\0');
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        if (error) *error = image.message;
        png_image_free(&image);
        return p;
    }
    p.width = static_cast<int>(image.width);
    p.height = static_cast<int>(image.height);
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        std::uint32_t v = 0;
        for (std::size_t c = 0; c < 4; ++c) v = v << 8 | static_cast<unsigned char>(pixels[i + c]);
        p.rgba.push_back(v);
    }
    return p;
}

}  // namespace icon_testing
