#include "host/common/icon_tool/png_writer.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace host {

namespace {

void Put32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void Chunk(std::string& out, const char* type, const std::string& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    Put32(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                static_cast<uInt>(body.size()))));
}

// Each row as the filter (none, left or up) whose bytes, read as signed, add up to the least:
// the usual choice, which turns the long runs of a block-scaled picture into zeros.
std::string FilteredRows(const host::Picture& picture) {
    const std::size_t stride = static_cast<std::size_t>(picture.width) * 4;
    std::string above(stride, '\0'), raw;
    for (int y = 0; y < picture.height; ++y) {
        std::string row;
        for (int x = 0; x < picture.width; ++x)
            Put32(row, picture.rgba.at(static_cast<std::size_t>(y) * picture.width + x));
        std::array<std::string, 3> filtered = {row, row, row};
        for (std::size_t i = 0; i < stride; ++i) {
            filtered[1][i] = static_cast<char>(row[i] - (i >= 4 ? row[i - 4] : 0));
            filtered[2][i] = static_cast<char>(row[i] - above[i]);
        }
        int best = 0;
        long bestCost = -1;
        for (int f = 0; f < 3; ++f) {
            long cost = 0;
            for (char c : filtered[f]) cost += std::labs(static_cast<signed char>(c));
            if (bestCost < 0 || cost < bestCost) {
                best = f;
                bestCost = cost;
            }
        }
        raw += static_cast<char>(best);
        raw += filtered[best];
        above = row;
    }
    return raw;
}

// The rows as one zlib stream, at the best compression: the icons are made once, at build time.
std::string Compressed(const std::string& raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string out(size, '\0');
    const int status = compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                                 reinterpret_cast<const Bytef*>(raw.data()),
                                 static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION);
    if (status != Z_OK) throw std::runtime_error("zlib could not compress the image");
    out.resize(size);
    return out;
}

}  // namespace

std::string EncodePng(const host::Picture& picture) {
    const std::string zlib = Compressed(FilteredRows(picture));

    std::string header;
    Put32(header, static_cast<std::uint32_t>(picture.width));
    Put32(header, static_cast<std::uint32_t>(picture.height));
    header +=
        std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, adaptive, no interlace

    std::string png("\x89PNG\r\n\x1a\n", 8);
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", zlib);
    Chunk(png, "IEND", "");
    return png;
}

}  // namespace host
