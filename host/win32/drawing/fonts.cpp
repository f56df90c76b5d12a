#include "host/win32/drawing/fonts.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <vector>

#include "host/win32/drawing/text.h"

namespace host::win32 {
namespace {

using Found = InstalledFaces::Found;

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW* metrics, DWORD type, LPARAM found) {
    auto* f = reinterpret_cast<Found*>(found);
    f->any = true;
    if (type & RASTER_FONTTYPE)
        f->cells.push_back({metrics->tmHeight, metrics->tmInternalLeading});
    else
        f->scalable = true;
    return 1;
}

// Faces of the same look that other systems (Wine on Linux among them) tend to have. The
// dialog font's stand-ins have its widths, but for DejaVu Sans, which runs a sixth wider (its
// condensed face, as narrow as the dialog font, Wine draws as broken as the URW faces). Faces
// with hints of their own come before the URW ones, whose outlines Wine draws without
// smoothing into broken letters at small sizes ("f" for "t", "%" for "b").
const wchar_t* const* LookAlikes(const std::wstring& face) {
    static const wchar_t* const comic[] = {L"Comic Neue", L"Comic Sans", nullptr};
    static const wchar_t* const courier[] = {L"Courier New", L"Liberation Mono",
                                             L"DejaVu Sans Mono", L"Nimbus Mono PS", nullptr};
    static const wchar_t* const dialog[] = {L"Microsoft Sans Serif", L"Arial",
                                            L"Liberation Sans",      L"DejaVu Sans",
                                            L"Nimbus Sans",          nullptr};
    static const wchar_t* const none[] = {nullptr};
    if (_wcsicmp(face.c_str(), L"Comic Sans MS") == 0) return comic;
    if (_wcsicmp(face.c_str(), L"Courier") == 0) return courier;
    if (_wcsicmp(face.c_str(), L"MS Sans Serif") == 0) return dialog;
    return none;
}

// How much wider than the dialog face's own widths `chosen` draws the alphabet at `em` pixels:
// the face and its metric twins (Arial, Liberation Sans, Nimbus Sans) give the lower-case
// letters 12.726 em together; DejaVu Sans, a look-alike of other widths, about a sixth more.
// Never below 1.
double WiderThanDialogFace(HDC dc, HFONT chosen, int em) {
    static const wchar_t kAlphabet[] = L"abcdefghijklmnopqrstuvwxyz";
    HGDIOBJ old = SelectObject(dc, chosen);
    SIZE size{};
    GetTextExtentPoint32W(dc, kAlphabet, 26, &size);
    SelectObject(dc, old);
    return std::max(1.0, size.cx / (12.726 * em));
}

bool IsCourier(const std::string& face) {
    return face == "Courier";
}

Font Normalised(const Font& asked) {
    Font font = asked;
    if (font.face.empty()) font.face = kDialogFace;
    if (font.points <= 0) font.points = kDialogPoints;
    return font;
}

// Whether a face has `font` at `em` pixels as it is: scalable, or a raster font of that em (of
// that cell, for a face that keeps its lines within the em).
bool Holds(const Found& found, const Font& font, int em) {
    if (found.scalable) return true;
    for (const InstalledFaces::Cell& cell : found.cells)
        if ((IsCourier(font.face) ? cell.height : cell.height - cell.leading) == em) return true;
    return false;
}

std::wstring Choose(InstalledFaces& faces, const Font& font, UINT dpi, bool scalableOnly) {
    const int em = EmPixels(font.points, dpi);
    const std::wstring face = Widen(font.face);
    const Found& own = faces.lookup(face);
    if (own.any && (scalableOnly ? own.scalable : Holds(own, font, em))) return face;
    for (const wchar_t* const* alike = LookAlikes(face); *alike; ++alike)
        if (faces.lookup(*alike).scalable) return *alike;
    return face;
}

}  // namespace

const InstalledFaces::Found& InstalledFaces::lookup(const std::wstring& face) {
    if (auto it = known_.find(face); it != known_.end()) return it->second;
    LOGFONTW query{};
    query.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(query.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    Found found;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &query, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return known_.emplace(face, found).first->second;
}

double MostOverrun(const Font& font, UINT dpi, InstalledFaces& faces) {
    const Font f = Normalised(font);
    if (f.face != kDialogFace) return kMostOverrun;
    FontSet fonts{faces};
    HDC screen = GetDC(nullptr);
    const double wider = WiderThanDialogFace(screen, fonts.get(f, dpi), EmPixels(f.points, dpi));
    ReleaseDC(nullptr, screen);
    // Only a face of other widths: the face itself and its twins measure within a tenth.
    return wider >= 1.1 ? kMostOverrun * wider : kMostOverrun;
}

bool KeepsLinesWithinEm(const Font& font) {
    return IsCourier(font.face);
}

int EmPixels(double points, UINT dpi) {
    const double at96 = std::floor(points * 96.0 / 72.0 + 0.5);
    return std::max(1, static_cast<int>(std::floor(at96 * dpi / 96.0 + 1e-6)));
}

HFONT FontSet::make(const Font& asked, UINT dpi, int charWidth, bool scalable) {
    const Font font = Normalised(asked);
    const auto key = std::make_tuple(font.face, font.points, font.weight, dpi, charWidth, scalable);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    LOGFONTW logfont{};
    const std::wstring face = Choose(faces_, font, dpi, scalable);
    wcsncpy(logfont.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    logfont.lfCharSet = ANSI_CHARSET;
    logfont.lfWeight = font.weight;
    logfont.lfQuality = NONANTIALIASED_QUALITY;
    logfont.lfOutPrecision = OUT_DEFAULT_PRECIS;
    logfont.lfWidth = charWidth;
    const int em = EmPixels(font.points, dpi);
    if (!KeepsLinesWithinEm(font) || !faces_.lookup(face).scalable) {
        // A raster Courier is chosen only with a cell of exactly the em: asked by its cell.
        logfont.lfHeight = KeepsLinesWithinEm(font) ? em : -em;  // negative: the em itself
        HFONT made = CreateFontIndirectW(&logfont);
        fonts_.emplace(key, made);
        return made;
    }
    // The whole cell, leading included, may not pass the em, so that the lines add up to no
    // more than the label was made for; the face's own rounding decides, so it is measured.
    const LONG most = em;
    HDC screen = GetDC(nullptr);
    HFONT made = nullptr;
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
    // The widest of the lines meant to fit; a paragraph that the label wraps is left out by what
    // it measures in `plain`, the face as it is.
    std::vector<bool> fitting;
    double overrun = kMostOverrun;
    auto widest = [&](HFONT f, bool sort) {
        HGDIOBJ old = SelectObject(screen, f);
        int most = 0;
        std::size_t index = 0;
        for (std::size_t start = 0; start <= text.size(); ++index) {
            std::size_t end = text.find(L'\r', start);
            if (end == std::wstring::npos) end = text.size();
            SIZE size{};
            GetTextExtentPoint32W(screen, text.c_str() + start, static_cast<int>(end - start),
                                  &size);
            if (sort) fitting.push_back(size.cx <= width * overrun);
            if (index < fitting.size() && fitting[index]) most = std::max<int>(most, size.cx);
            start = end + (end + 1 < text.size() && text[end + 1] == L'\n' ? 2 : 1);
        }
        SelectObject(screen, old);
        return most;
    };
    HFONT chosen = get(font, dpi);
    overrun = MostOverrun(font, dpi, faces_);
    if (widest(chosen, true) > width) {
        // A raster face cannot be narrowed: its scalable look-alike is.
        chosen = make(font, dpi, 0, true);
        if (widest(chosen, false) > width) {
            TEXTMETRICW metrics{};
            HGDIOBJ old = SelectObject(screen, chosen);
            GetTextMetricsW(screen, &metrics);
            SelectObject(screen, old);
            for (int w = metrics.tmAveCharWidth - 1; w >= 1; --w) {
                chosen = make(font, dpi, w, true);
                if (widest(chosen, false) <= width) break;
            }
        }
    }
    ReleaseDC(nullptr, screen);
    return chosen;
}

void FontSet::clear() {
    for (auto& entry : fonts_) DeleteObject(entry.second);
    fonts_.clear();
}

}  // namespace host::win32
