/*
 * Finds an installed face for each font asked for and creates the GDI fonts, keeping them for
 * reuse. FontSet::make is where fonts are created: get asks it for the natural width, and fitted
 * asks again with ever smaller character widths until the text fits. The set owns the handles, so
 * callers only borrow them until clear. The choice of face is remembered for the whole process,
 * since finding it means enumerating the system's fonts.
 */
#include "host/win32/fonts.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "host/win32/text_convert.h"

namespace host::win32 {
namespace {

struct Found {
    bool any = false;
    bool scalable = false;
};

// Runs once for each font the enumeration reports; returning 1 keeps it going, so that a face with
// both raster and scalable forms ends up marked scalable.
int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD type, LPARAM found) {
    auto* f = reinterpret_cast<Found*>(found);
    f->any = true;
    f->scalable = f->scalable || !(type & RASTER_FONTTYPE);
    return 1;
}

Found Lookup(const std::wstring& face) {
    LOGFONTW query{};
    query.lfCharSet = DEFAULT_CHARSET;
    // The structure starts zeroed and the last place is left alone, so a name cut to length still
    // ends in a null.
    wcsncpy(query.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    Found found;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &query, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// Faces of the same look that other systems (Wine on Linux among them) tend to have. The
// dialog font's stand-ins are as narrow as it is, so that dialog texts keep their lines.
const wchar_t* const* LookAlikes(const std::wstring& face) {
    // Each list is in order of preference, since InstalledFace takes the first face it finds
    // installed, and the null ends the walk.
    static const wchar_t* const comic[] = {L"Comic Neue", L"Comic Sans", nullptr};
    static const wchar_t* const courier[] = {L"Courier New", L"Nimbus Mono PS", L"Liberation Mono",
                                             L"DejaVu Sans Mono", nullptr};
    static const wchar_t* const dialog[] = {L"Microsoft Sans Serif", L"Arial", L"Liberation Sans",
                                            L"Nimbus Sans", nullptr};
    static const wchar_t* const none[] = {nullptr};
    if (_wcsicmp(face.c_str(), L"Comic Sans MS") == 0) return comic;
    if (_wcsicmp(face.c_str(), L"Courier") == 0) return courier;
    if (_wcsicmp(face.c_str(), L"MS Sans Serif") == 0) return dialog;
    return none;
}

bool IsCourier(const std::string& face) {
    return face == "Courier";
}

}  // namespace

bool KeepsLinesWithinEm(const Font& font) {
    return IsCourier(font.face);
}

std::wstring InstalledFace(const std::string& face) {
    static std::map<std::string, std::wstring> known;
    auto found = known.find(face);
    if (found != known.end()) return found->second;
    std::wstring chosen = Widen(face);
    const Found own = Lookup(chosen);
    // Courier present only as a raster font counts as missing and gives way to a look-alike. If no
    // look-alike is installed either, the name asked for stays and GDI picks a substitute by
    // itself.
    if (!own.any || (IsCourier(face) && !own.scalable)) {
        for (const wchar_t* const* alike = LookAlikes(chosen); *alike; ++alike) {
            if (Lookup(*alike).any) {
                chosen = *alike;
                break;
            }
        }
    }
    known.emplace(face, chosen);
    return chosen;
}

HFONT FontSet::make(const Font& asked, UINT dpi, int charWidth) {
    Font font = asked;
    if (font.face.empty()) font.face = kDialogFace;
    if (font.points <= 0) font.points = kDialogPoints;
    // The key is built after the defaults are filled in, so an empty face and the dialog face
    // named outright share one font. A charWidth of 0 stands for the face's natural width.
    const auto key = std::make_tuple(font.face, font.points, font.weight, dpi, charWidth);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    LOGFONTW logfont{};
    const std::wstring face = InstalledFace(font.face);
    wcsncpy(logfont.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    logfont.lfCharSet = ANSI_CHARSET;
    logfont.lfWeight = font.weight;
    logfont.lfQuality = NONANTIALIASED_QUALITY;
    logfont.lfOutPrecision = OUT_DEFAULT_PRECIS;
    logfont.lfWidth = charWidth;
    const double em = font.points * dpi / 72.0;
    if (!KeepsLinesWithinEm(font)) {
        // 8 points at 96 DPI are 10.67 pixels, asked for as -11.
        logfont.lfHeight = -static_cast<LONG>(std::lround(em));  // negative: the em itself
        HFONT made = CreateFontIndirectW(&logfont);
        fonts_.emplace(key, made);
        return made;
    }
    // The whole cell, leading included, may not pass the em, so that the lines add up to no
    // more than the label was made for; the face's own rounding decides, so it is measured.
    const LONG most = static_cast<LONG>(std::floor(em));
    HDC screen = GetDC(nullptr);
    HFONT made = nullptr;
    // Takes the tallest cell whose measured height fits: 10 points at 96 DPI are 13.33 pixels, so
    // the search starts at 13, and should that come out 14 high, 12 is tried next. Each rejected
    // font is deleted once it is no longer selected into the context.
    for (LONG cell = most; cell >= 1; --cell) {
        logfont.lfHeight = cell;  // positive: the whole cell
        if (made) DeleteObject(made);
        made = CreateFontIndirectW(&logfont);
        HGDIOBJ old = SelectObject(screen, made);
        TEXTMETRICW metrics{};
        GetTextMetricsW(screen, &metrics);
        SelectObject(screen, old);
        if (metrics.tmHeight <= most) break;
    }
    ReleaseDC(nullptr, screen);
    fonts_.emplace(key, made);
    return made;
}

HFONT FontSet::get(const Font& font, UINT dpi) {
    return make(font, dpi, 0);
}

HFONT FontSet::fitted(const Font& font, UINT dpi, int width, const std::wstring& text) {
    HDC screen = GetDC(nullptr);
    auto widest = [&](HFONT f) {
        HGDIOBJ old = SelectObject(screen, f);
        int most = 0;
        // Running while start equals the size lets an empty text or last line be measured as well.
        // In "ab\r\ncd" the lines start at 0 and 4; the next start is 7, past the size of 6, and
        // ends the loop.
        for (std::size_t start = 0; start <= text.size();) {
            std::size_t end = text.find(L'\r', start);
            if (end == std::wstring::npos) end = text.size();
            SIZE size{};
            GetTextExtentPoint32W(screen, text.c_str() + start, static_cast<int>(end - start),
                                  &size);
            most = std::max<int>(most, size.cx);
            start = end + (end + 1 < text.size() && text[end + 1] == L'\n' ? 2 : 1);
        }
        SelectObject(screen, old);
        return most;
    };
    HFONT chosen = get(font, dpi);
    if (widest(chosen) > width) {
        TEXTMETRICW metrics{};
        HGDIOBJ old = SelectObject(screen, chosen);
        GetTextMetricsW(screen, &metrics);
        SelectObject(screen, old);
        // Counts down one pixel at a time from just under the natural average width, so the first
        // fit is the widest one. Every width tried stays in the set's cache, which owns it. If not
        // even a width of 1 fits, that narrowest font is returned.
        for (int w = metrics.tmAveCharWidth - 1; w >= 1; --w) {
            chosen = make(font, dpi, w);
            if (widest(chosen) <= width) break;
        }
    }
    ReleaseDC(nullptr, screen);
    return chosen;
}

// Handles given out by get and fitted are dead after this, so nothing may still be drawing with
// them; emptying the map makes the next request create its font anew.
void FontSet::clear() {
    for (auto& entry : fonts_) DeleteObject(entry.second);
    fonts_.clear();
}

}  // namespace host::win32
