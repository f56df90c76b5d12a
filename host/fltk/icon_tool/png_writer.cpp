/*
 * Turns a picture into PNG bytes without a compression library. The rows are filtered into one raw
 * string, which is deflated for the image data and also checksummed uncompressed; each chunk is
 * then framed by its length and CRC. BitWriter gathers the compressed stream, so the block header,
 * the literals and matches in input order, and the end symbol must go in before Finish pads the
 * last byte. Only the CRC table outlives a call.
 */
#include "host/fltk/icon_tool/png_writer.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace host::fltk {

namespace {

std::uint32_t Crc32(const std::string& bytes) {
    // Built once, on the first call: entry n is the effect of shifting byte n through the
    // polynomial, so the loop below handles a byte per step instead of a bit.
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

std::uint32_t Adler32(const std::string& bytes) {
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : bytes) {
        // Reducing at every byte keeps both sums below 65521, so each fits its 16-bit half of the
        // result. The single byte 'a' (97) gives 98 and 98, hence 0x00620062.
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void Put32(std::string& out, std::uint32_t v) {
    // Most significant byte first, as PNG stores numbers; FilteredRows relies on the same order to
    // lay a pixel out as red, green, blue, alpha.
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void Chunk(std::string& out, const char* type, const std::string& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the type and the data but not the length. The type must have at least four
    // characters.
    const std::string body = std::string(type, 4) + data;
    out += body;
    Put32(out, Crc32(body));
}

// Deflate packs its bits from the least significant end; Huffman codes go in from their
// most significant bit, which is why Code() reverses them.
class BitWriter {
  public:
    void Bits(std::uint32_t value, int count) {
        // A count of zero writes nothing, which Match relies on for codes without extra bits.
        for (int i = 0; i < count; ++i) Bit((value >> i) & 1);
    }
    void Code(std::uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i) Bit((code >> i) & 1);
    }
    std::string Finish() {
        if (used_ != 0) out_ += static_cast<char>(pending_);
        return out_;
    }

  private:
    void Bit(std::uint32_t bit) {
        pending_ |= static_cast<unsigned>(bit << used_);
        if (++used_ == 8) {
            out_ += static_cast<char>(pending_);
            pending_ = 0;
            used_ = 0;
        }
    }
    std::string out_;
    unsigned pending_ = 0;
    int used_ = 0;
};

// The fixed literal/length code of RFC 1951, section 3.2.6.
void Symbol(BitWriter& w, int symbol) {
    if (symbol < 144)
        w.Code(0x30 + symbol, 8);
    else if (symbol < 256)
        w.Code(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        w.Code(symbol - 256, 7);
    else
        w.Code(0xC0 + symbol - 280, 8);
}

constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Needs a length of 3 to 258 and a distance of 1 to 32768; below that the searches would run off
// the front of the tables. Length 20 takes base 19 (symbol 269) and writes 1 in two extra bits;
// distance 100 takes base 97 (code 13) and writes 3 in five.
void Match(BitWriter& w, int length, int distance) {
    int l = 28;
    while (kLengthBase[l] > length) --l;
    Symbol(w, 257 + l);
    w.Bits(static_cast<std::uint32_t>(length - kLengthBase[l]), kLengthExtra[l]);
    int d = 29;
    while (kDistanceBase[d] > distance) --d;
    w.Code(static_cast<std::uint32_t>(d), 5);
    w.Bits(static_cast<std::uint32_t>(distance - kDistanceBase[d]), kDistanceExtra[d]);
}

// One fixed-code block with greedy matches found through hash chains of three-byte prefixes.
std::string Deflate(const std::string& data) {
    constexpr int kWindow = 32768, kMaxLength = 258, kMaxChain = 128;
    constexpr std::size_t kHashSize = 1 << 15;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    const std::size_t n = data.size();
    // The newest position for each hash, and for each position the one before it with the same
    // hash; -1 ends a chain. Collisions do no harm, because the search compares the bytes
    // themselves.
    std::vector<long> head(kHashSize, -1), previous(n, -1);
    auto hash = [&](std::size_t at) {
        return ((bytes[at] << 10) ^ (bytes[at + 1] << 5) ^ bytes[at + 2]) & (kHashSize - 1);
    };
    auto remember = [&](std::size_t at) {
        // A hash reads three bytes, so the last two positions never enter a chain.
        if (at + 2 >= n) return;
        const std::size_t h = hash(at);
        previous[at] = head[h];
        head[h] = static_cast<long>(at);
    };

    BitWriter w;
    w.Bits(1, 1);  // the last block
    w.Bits(1, 2);  // fixed codes
    std::size_t at = 0;
    while (at < n) {
        int bestLength = 0, bestDistance = 0;
        if (at + 2 < n) {
            long candidate = head[hash(at)];
            for (int chain = 0; candidate >= 0 && chain < kMaxChain; ++chain) {
                const auto from = static_cast<std::size_t>(candidate);
                // Chains run from newest to oldest, so everything further along is out of the
                // window too.
                if (at - from > kWindow) break;
                int length = 0;
                // The source may overlap the bytes being matched: eight equal bytes become one
                // literal and a match of length 7 at distance 1.
                while (length < kMaxLength && at + length < n &&
                       bytes[from + length] == bytes[at + length])
                    ++length;
                // On equal lengths the nearer candidate stays, since a shorter distance never
                // needs more extra bits.
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = static_cast<int>(at - from);
                    if (length == kMaxLength) break;
                }
                candidate = previous[from];
            }
        }
        if (bestLength >= 3) {
            Match(w, bestLength, bestDistance);
            // Positions inside the match are remembered too, so later matches can start there.
            for (int i = 0; i < bestLength; ++i) remember(at + i);
            at += static_cast<std::size_t>(bestLength);
        } else {
            Symbol(w, bytes[at]);
            remember(at);
            ++at;
        }
    }
    // The end-of-block symbol, needed even when there was no data.
    Symbol(w, 256);
    return w.Finish();
}

// Each row as the filter (none, left or up) whose bytes, read as signed, add up to the least:
// the usual choice, which turns the long runs of a block-scaled picture into zeros.
std::string FilteredRows(const host::Picture& picture) {
    const std::size_t stride = static_cast<std::size_t>(picture.width) * 4;
    // The row above the first counts as zeros, so there the up filter equals none, and the tie
    // goes to none.
    std::string above(stride, '\0'), raw;
    for (int y = 0; y < picture.height; ++y) {
        std::string row;
        for (int x = 0; x < picture.width; ++x)
            Put32(row, picture.rgba.at(static_cast<std::size_t>(y) * picture.width + x));
        std::array<std::string, 3> filtered = {row, row, row};
        for (std::size_t i = 0; i < stride; ++i) {
            // The left neighbour is the same channel one pixel back, four bytes. Differences wrap
            // modulo 256, which the decoder's addition undoes.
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
        // The index doubles as PNG's filter type: 0 none, 1 left, 2 up.
        raw += static_cast<char>(best);
        raw += filtered[best];
        // The unfiltered row is kept, because the decoder adds to restored bytes.
        above = row;
    }
    return raw;
}

}  // namespace

std::string EncodePng(const host::Picture& picture) {
    const std::string raw = FilteredRows(picture);
    std::string zlib("\x78\x01", 2);
    zlib += Deflate(raw);
    Put32(zlib, Adler32(raw));

    std::string header;
    Put32(header, static_cast<std::uint32_t>(picture.width));
    Put32(header, static_cast<std::uint32_t>(picture.height));
    // The explicit length keeps the zero bytes, which would otherwise end the string early.
    header +=
        std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, adaptive, no interlace

    std::string png("\x89PNG\r\n\x1a\n", 8);
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", zlib);
    Chunk(png, "IEND", "");
    return png;
}

}  // namespace host::fltk
