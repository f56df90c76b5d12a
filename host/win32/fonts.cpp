#include "host/win32/fonts.h"

#include <cmath>
#include <cwchar>

#include "host/win32/dpi.h"
#include "host/win32/text_convert.h"

namespace host::win32 {
namespace {

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool IsInstalled(const std::wstring& face) {
    LOGFONTW query{};
    query.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(query.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &query, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// Faces of the same look that free systems (Wine on Linux among them) tend to have.
const wchar_t* const* LookAlikes(const std::wstring& face) {
    static const wchar_t* const comic[] = {L"Comic Neue", L"Comic Sans", nullptr};
    static const wchar_t* const courier[] = {L"Courier New", L"Nimbus Mono PS", L"Liberation Mono",
                                             nullptr};
    static const wchar_t* const none[] = {nullptr};
    if (_wcsicmp(face.c_str(), L"Comic Sans MS") == 0) return comic;
    if (_wcsicmp(face.c_str(), L"Courier") == 0) return courier;
    return none;
}

}  // namespace

std::wstring InstalledFace(const std::string& face) {
    static std::map<std::string, std::wstring> known;
    auto found = known.find(face);
    if (found != known.end()) return found->second;
    std::wstring chosen = Widen(face);
    if (!IsInstalled(chosen)) {
        for (const wchar_t* const* alike = LookAlikes(chosen); *alike; ++alike) {
            if (IsInstalled(*alike)) {
                chosen = *alike;
                break;
            }
        }
    }
    known.emplace(face, chosen);
    return chosen;
}

HFONT FontSet::get(const Font& font, UINT dpi) {
    const auto key = std::make_tuple(font.face, font.points, font.weight, dpi);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    LOGFONTW logfont = MessageFont(dpi);
    if (!font.face.empty()) {
        const std::wstring face = InstalledFace(font.face);
        std::wmemset(logfont.lfFaceName, 0, LF_FACESIZE);
        wcsncpy(logfont.lfFaceName, face.c_str(), LF_FACESIZE - 1);
        logfont.lfCharSet = ANSI_CHARSET;
        logfont.lfItalic = logfont.lfUnderline = logfont.lfStrikeOut = FALSE;
        logfont.lfWeight = font.weight;
    }
    if (font.points > 0)
        logfont.lfHeight = -static_cast<LONG>(std::lround(font.points * dpi / 72.0));
    HFONT made = CreateFontIndirectW(&logfont);
    fonts_.emplace(key, made);
    return made;
}

void FontSet::clear() {
    for (auto& entry : fonts_) DeleteObject(entry.second);
    fonts_.clear();
}

}  // namespace host::win32
