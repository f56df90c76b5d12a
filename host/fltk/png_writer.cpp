/*
 * Builds a PNG in memory: the picture's rows become one raw string, that string is wrapped in a
 * zlib stream of stored blocks, and the stream goes into the chunk between the header and the end
 * mark. Put32 writes both the big-endian numbers and the pixels, whose top byte is red.
 */
#include "host/fltk/png_writer.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace host::fltk {

namespace {

std::uint32_t Crc32(const std::string& bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Both sums are reduced at each byte, so each fits its 16 bits of the result. The single byte 97
// gives a = 98 and b = 98, hence 0x00620062; no bytes give 1.
std::uint32_t Adler32(const std::string& bytes) {
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : bytes) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void Put32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

// The length counts the data alone, while the checksum covers the type and the data.
void Chunk(std::string& out, const char* type, const std::string& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    Put32(out, Crc32(body));
}

}  // namespace

std::string EncodePng(const host::Picture& picture) {
    std::string raw;  // each row: filter type 0, then RGBA
    for (int y = 0; y < picture.height; ++y) {
        raw += '\0';
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t p =
                picture.rgba.at(static_cast<std::size_t>(y) * picture.width + x);
            Put32(raw, p);
        }
    }

    std::string zlib("\x78\x01", 2);
    constexpr std::size_t kBlock = 65535;
    // A stored block's length has 16 bits, hence the limit. A 32 x 32 picture has 32 * 129 = 4128
    // raw bytes, one final block with length bytes 20 10 and complement DF EF (hex). The test for
    // at == 0 lets an empty picture still write its one final, empty block.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += kBlock) {
        const std::size_t n = std::min(kBlock, raw.size() - at);
        const bool last = at + n >= raw.size();
        zlib += static_cast<char>(last ? 1 : 0);
        zlib += static_cast<char>(n & 0xFF);
        zlib += static_cast<char>(n >> 8);
        zlib += static_cast<char>(~n & 0xFF);
        zlib += static_cast<char>((~n >> 8) & 0xFF);
        zlib += raw.substr(at, n);
        if (last) break;
    }
    Put32(zlib, Adler32(raw));

    std::string header;
    Put32(header, static_cast<std::uint32_t>(picture.width));
    Put32(header, static_cast<std::uint32_t>(picture.height));
    header +=
        std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace

    std::string png("\x89PNG\r\n\x1a\n", 8);
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", zlib);
    Chunk(png, "IEND", "");
    return png;
}

}  // namespace host::fltk
