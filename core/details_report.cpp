/*
 * Composes the text of a made-up page-fault report around a program name given by the caller.
 * BuildDetailsReport first draws a module number, sixteen byte values, a CS value and a small pool
 * of digit and letter characters, then Spell arranges that pool into the address and register
 * fields. Fields therefore share characters: one drawn digit turns up in several registers of the
 * same report.
 */
#include "core/details_report.h"

#include <array>

#include "core/number_text.h"

namespace core {

namespace {

constexpr std::array<const char*, 15> kModules = {
    "MSPRINT2.DLL", "MFCO40.DLL",   "MF3216.DLL",   "SYSTHUNK.DLL", "WIN32S16.DLL",
    "MAILNEWS.DLL", "OIUI400.DLL",  "WSOCK32N.DLL", "SVCPROP.DLL",  "AVIFIL32.DLL",
    "MSVIDC32.DLL", "OLE2DISP.DLL", "SYSCLASS.DLL", "SHELL32.DLL",  "TAPI32.DLL"};

constexpr char kBreak = '\r';

// One character per piece; the register and address layouts are written as these strings.
struct Pieces {
    std::array<char, 5> D{};  // D1..D4 at 1..4
    std::array<char, 7> H{};  // H1..H6 at 1..6
    std::array<char, 5> N{};  // N1..N4 at 1..4
};

// Spells a layout such as "H6D1D2D4" from the pieces.
std::string Spell(const Pieces& p, const char* layout) {
    std::string out;
    // Reads the layout as pairs of a letter and a digit, so a leftover single character at the end
    // is dropped. With D1 to D4 as 1, 2, 3, 4 and H6 as f, "H6D1D2D4D1D3D4D2" becomes f1241342.
    for (const char* c = layout; c[0] != '\0' && c[1] != '\0'; c += 2) {
        const std::size_t i = static_cast<std::size_t>(c[1] - '0');
        switch (c[0]) {
            case 'D':
                out += p.D[i];
                break;
            case 'H':
                out += p.H[i];
                break;
            case 'N':
                out += p.N[i];
                break;
            default:
                break;
        }
    }
    return out;
}

char Digit(int value) {
    return static_cast<char>('0' + value);
}

}  // namespace

std::string BuildDetailsReport(const std::string& program, RandomSource& random) {
    // All 32 draws come first, in their fixed order; composing the text draws nothing.
    const float sngMODULE = static_cast<float>(Draw(random, 15) + 1);
    // Slot 0 in each array stays a null character, so layouts have to number their pieces from 1.
    Pieces p;
    for (int i = 1; i <= 4; ++i) p.D[static_cast<std::size_t>(i)] = Digit(Draw(random, 10));
    for (int i = 1; i <= 6; ++i) {
        p.H[static_cast<std::size_t>(i)] = "abcdef"[Draw(random, 6)];
    }
    std::array<float, 16> sngBYTES{};
    for (float& b : sngBYTES) b = static_cast<float>(Draw(random, 99));
    const float sngCS = static_cast<float>(Draw(random, 9999));
    for (int i = 1; i <= 4; ++i) p.N[static_cast<std::size_t>(i)] = Digit(Draw(random, 9));

    // The module number runs from 1: a draw of 0 becomes 1 and picks entry 0, MSPRINT2.DLL, and a
    // draw of 14 picks TAPI32.DLL.
    const std::string module = kModules[static_cast<std::size_t>(sngMODULE) - 1];
    std::string bytes;
    for (std::size_t i = 0; i < sngBYTES.size(); ++i) {
        if (i > 0) bytes += ' ';
        bytes += TextOf(sngBYTES[i]);
    }

    auto r = [&p](const char* layout) { return Spell(p, layout); };
    std::string s;
    s += program + " has caused an invalid page fault in" + kBreak;
    s += "module " + module + " at " + r("D1D2D3D4") + ":" + r("H1H2H3D2D3D1H4D1") + "." + kBreak;
    // The std::string makes this a concatenation; a bare literal plus a char would move the
    // pointer by 13 instead.
    s += std::string("Registers:") + kBreak;
    s += "EAX=" + r("H6D1D2D4D1D3D4D2") + " CS=" + TextOf(sngCS) + " EIP=" + r("H1H2H3N1N2N3H4N4") +
         " EFLGS=" + r("D4D3D2D1N1N4N2N3") + kBreak;
    s += "EBX=" + r("N1N2N3H3H5H1N2N4") + " SS=" + r("D2N4D3H3") + " ESP=" + r("D4D2N3H2H3H1N3D4") +
         " EBP=" + r("D3D1N1H3N2D3N3D1") + kBreak;
    s += "ECX=" + r("D1D3D2D4N3N1H1N4") + " DS=" + r("D3D2D1H1") + " ESI=" + r("N1N2D3H3N1N2D1D2") +
         " FS=" + r("D1H4H5H6") + kBreak;
    s += "EDX=" + r("H4H2H1D1D2D3D4H4") + " ES=" + r("N1N3D1H5") + " EDI=" + r("D4N1D3H2D2D1H6D3") +
         " GS=" + r("D4N1D3D1") + kBreak;
    s += std::string("Bytes at CS:EIP:") + kBreak;
    s += bytes + kBreak;
    s += "Stack dump:";
    return s;
}

}  // namespace core
