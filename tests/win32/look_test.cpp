// How the three forms look and answer the keyboard on the Win32 host, read back from the
// screen: the classic colours and bevels, text without antialiasing, the crash dialog's lines
// unwrapped, and the Tab order.

#include <windows.h>
// The theme functions need the Windows types declared first.
#include <gtest/gtest.h>
#include <uxtheme.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/details_report.h"
#include "core/error_catalogue.h"
#include "core/module1.h"
#include "host/win32/drawing/dpi.h"
#include "host/win32/drawing/fonts.h"
#include "host/win32/drawing/text.h"
#include "tests/support/ink_reader.h"
#include "tests/win32/program_fixture.h"
#include "ui/layouts.h"
#include "ui/texts.h"

namespace {

using host::win32::TwipsToPixels;
using win32_testing::ClientRect;
using win32_testing::ControlHandle;
using win32_testing::ProgramOnWin32;
using win32_testing::PumpUntil;
using win32_testing::Translate;

constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kLight = RGB(223, 223, 223);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// What a window shows on the screen, its frame included with `whole`.
using Shot = testing_support::Picture<COLORREF>;
using testing_support::InkColumns;
using testing_support::InkRows;
using testing_support::InkSpan;
using testing_support::Profile;

Shot Capture(HWND hwnd, bool whole = false) {
    RECT r{};
    if (whole) {
        GetWindowRect(hwnd, &r);
        OffsetRect(&r, -r.left, -r.top);
    } else {
        GetClientRect(hwnd, &r);
    }
    Shot shot;
    shot.width = r.right;
    shot.height = r.bottom;
    HDC source = whole ? GetWindowDC(hwnd) : GetDC(hwnd);
    HDC memory = CreateCompatibleDC(source);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = shot.width;
    info.bmiHeader.biHeight = -shot.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, shot.width, shot.height, source, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* quads = static_cast<const RGBQUAD*>(bits);
    for (int i = 0; i < shot.width * shot.height; ++i)
        shot.pixels.push_back(RGB(quads[i].rgbRed, quads[i].rgbGreen, quads[i].rgbBlue));
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(hwnd, source);
    return shot;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\r', start);
        lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

int LineHeight(HWND label) {
    HDC dc = GetDC(label);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    return metrics.tmHeight;
}

int TextWidth(HWND label, const std::string& line) {
    HDC dc = GetDC(label);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    const std::wstring wide = host::win32::Widen(line);
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    return size.cx;
}

// Notes a raster size of the face being listed: a cell height and an em.
int CALLBACK NoteRasterCell(const LOGFONTW*, const TEXTMETRICW* m, DWORD type, LPARAM out) {
    if (type & RASTER_FONTTYPE)
        reinterpret_cast<std::set<std::pair<int, int>>*>(out)->insert(
            {static_cast<int>(m->tmHeight), static_cast<int>(m->tmHeight - m->tmInternalLeading)});
    return 1;
}

// The sizes a raster face holds at the screen's density, each a cell height and an em.
std::set<std::pair<int, int>> RasterCells(const wchar_t* face) {
    std::set<std::pair<int, int>> cells;
    LOGFONTW query{};
    query.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(query.lfFaceName, face, LF_FACESIZE - 1);
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &query, NoteRasterCell, reinterpret_cast<LPARAM>(&cells), 0);
    ReleaseDC(nullptr, screen);
    return cells;
}

class LookOnWin32 : public ProgramOnWin32 {
  protected:
    void repaint(const char* name) const {
        RedrawWindow(form(name), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
        win32_testing::PumpFor(100);
    }
    // Presses Tab (Shift+Tab with `back`) where the focus is, through the host's own keyboard
    // handling, and names the control that has the focus afterwards.
    std::string tab(const host::FormDesign& layout, bool back = false) const {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_SHIFT] = back ? 0x80 : 0;
        SetKeyboardState(keys);
        PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 1);
        PostMessageW(GetFocus(), WM_KEYUP, VK_TAB, 0xC0000001);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (Translate(*host_, msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
        return focused(layout);
    }
    std::string focused(const host::FormDesign& layout) const {
        for (const host::ControlDesign& c : layout.controls)
            if (HWND h = ControlHandle(*host_, layout.name, c.name); h && h == GetFocus())
                return c.name;
        return "(none)";
    }
    void expandCrashDialog() {
        start({testing_support::Tick::Match(55).program(5)});
        launch();
        ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(form("frmBADERROR")); }, 5000));
    }
};

// No control of any form carries a visual style, and what they show is drawn in the classic
// scheme's colours, whatever colours the system's own scheme has.
TEST_F(LookOnWin32, FormsAreDrawnInTheClassicLookWhateverTheSystemsStyle) {
    start();
    for (const host::FormDesign* layout :
         {&ui::ControlWindowLayout(), &ui::AboutWindowLayout(), &ui::CrashDialogLayout()}) {
        EXPECT_EQ(GetWindowTheme(form(layout->name.c_str())), nullptr) << layout->name;
        for (const host::ControlDesign& c : layout->controls) {
            HWND h = ControlHandle(*host_, layout->name, c.name);
            if (h) {
                EXPECT_EQ(GetWindowTheme(h), nullptr) << layout->name << "." << c.name;
            }
        }
    }
    repaint("frmWUGGLE");

    struct Probe {
        const char* control;
        bool whole;  // frame included
        int x, y;    // negative: from the right or bottom edge
        COLORREF want;
        const char* what;
    };
    const std::vector<Probe> probes = {
        {"cmdQUIT", true, 0, 0, kWhite, "raised: lit outer edge"},
        {"cmdQUIT", true, 1, 1, kLight, "raised: lit inner edge"},
        {"cmdQUIT", true, -1, -1, kBlack, "raised: dark outer edge"},
        {"cmdQUIT", true, -2, -2, kGrey, "raised: shaded inner edge"},
        {"cmdQUIT", true, 3, 3, kFace, "button face"},
        {"cmdGO", true, 0, 0, kBlack, "focused: black outline"},
        {"cmdGO", true, 1, 1, kWhite, "focused: bevel inside the outline"},
        {"Picture1", true, 0, 0, kGrey, "sunken: shaded outer edge"},
        {"Picture1", true, 1, 1, kBlack, "sunken: dark inner edge"},
        {"Picture1", true, -1, -1, kWhite, "sunken: lit outer edge"},
        {"Picture1", true, -2, -2, kLight, "sunken: lit inner edge"},
        {"Picture2", false, -1, -1, kFace, "picture box face beside the icon"},
        {"lblWARNING", true, 0, 0, kGrey, "single border, sunken: shaded outer edge"},
        {"lblWARNING", true, 1, 1, kBlack, "single border, sunken: dark inner edge"},
        {"lblWARNING", true, -1, -1, kWhite, "single border, sunken: lit outer edge"},
        {"lblWARNING", true, -2, -2, kLight, "single border, sunken: lit inner edge"},
        {"lblWARNING", true, 2, 2, kFace, "opaque face inside the border"},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(std::string(p.control) + ": " + p.what);
        const Shot shot = Capture(control("frmWUGGLE", p.control), p.whole);
        const int x = p.x < 0 ? shot.width + p.x : p.x, y = p.y < 0 ? shot.height + p.y : p.y;
        EXPECT_EQ(shot.at(x, y), p.want) << "at " << x << "," << y;
    }

    // An option button: its caption in black, its circle in the scheme's colours, and no
    // colour in between, since nothing is smoothed.
    const Shot option = Capture(control("frmWUGGLE", "optSMALL"));
    std::set<COLORREF> colours(option.pixels.begin(), option.pixels.end());
    EXPECT_TRUE(colours.count(kBlack)) << "the caption is black, not grey";
    EXPECT_TRUE(colours.count(kWhite)) << "the circle's well";
    for (COLORREF c : colours)
        EXPECT_TRUE(c == kFace || c == kWhite || c == kLight || c == kGrey || c == kBlack)
            << std::hex << c;
}

// An element's edge as Windows 98 lit it, outward in: the two lines of its left side (and top)
// and the two of its right side (and bottom).
struct EdgeColours {
    const char* kind;
    COLORREF outerLit, innerLit, outerShade, innerShade;
};
const EdgeColours kWindowFrame{"window frame", kLight, kWhite, kBlack, kGrey};
const EdgeColours kButton{"button", kWhite, kLight, kBlack, kGrey};
const EdgeColours kFocusedButton{"button with the focus", kBlack, kWhite, kBlack, kBlack};
const EdgeColours kSunkenField{"sunken field", kGrey, kBlack, kWhite, kLight};

// Reads an edge at the middle of each side of `shot`, its lines `t` pixels wide.
void ExpectEdge(const Shot& shot, int t, const EdgeColours& want, const std::string& where) {
    SCOPED_TRACE(where + ": " + want.kind);
    const int midX = shot.width / 2, midY = shot.height / 2;
    const int right = shot.width - 1, bottom = shot.height - 1;
    struct Read {
        const char* line;
        int x, y;
        COLORREF want;
    };
    for (const Read& r :
         {Read{"left, outer", 0, midY, want.outerLit}, Read{"left, inner", t, midY, want.innerLit},
          Read{"top, outer", midX, 0, want.outerLit}, Read{"top, inner", midX, t, want.innerLit},
          Read{"right, outer", right, midY, want.outerShade},
          Read{"right, inner", right - t, midY, want.innerShade},
          Read{"bottom, outer", midX, bottom, want.outerShade},
          Read{"bottom, inner", midX, bottom - t, want.innerShade}})
        EXPECT_EQ(shot.at(r.x, r.y), r.want)
            << r.line << " at " << r.x << "," << r.y << std::hex << ": " << shot.at(r.x, r.y);
}

// The runs of `ink` across the middle row of the title in a window's own caption bar that go
// on straight up and down (a diagonal's or a bowl's run there is not a stem), narrowest first:
// the widths of its upright stems.
std::vector<int> TitleStems(const Shot& shot, UINT dpi, COLORREF ink) {
    const int frame = MulDiv(4, static_cast<int>(dpi), 96),
              bar = MulDiv(18, static_cast<int>(dpi), 96);
    // The bar alone, inside the frame's lit lines.
    return testing_support::StemWidths(shot.crop(frame, frame, shot.width - 2 * frame, bar), ink);
}

// Every edge the program draws itself, read back in order, outward in, one row per kind of
// element: the frames of the about window and the crash dialog, buttons at rest and with the
// focus, and sunken fields (picture boxes and bordered labels). The titles of those frames are
// bold: few strokes under two pixels, and most as wide as the classic bold caption's at the
// density.
TEST_F(LookOnWin32, EveryEdgeIsLitInTheClassicOrderOfItsKindAndCaptionsAreBold) {
    expandCrashDialog();
    click("frmBADERROR", "cmdDETAILS");
    const int bold = MulDiv(2, static_cast<int>(dpi()), 96);
    const auto frame = [&](const char* name) {
        HWND window = form(name);
        ShowWindow(window, SW_SHOW);
        SetForegroundWindow(window);
        repaint(name);
        const Shot shot = Capture(window, true);
        ExpectEdge(shot, MulDiv(1, static_cast<int>(dpi()), 96), kWindowFrame, name);
        const std::vector<int> stems = TitleStems(shot, dpi(), kWhite);
        ASSERT_FALSE(stems.empty()) << name << "'s title";
        // A letter's inner strokes (the middle of an M or a W) stay one pixel in the classic
        // bold face too; its stems are two.
        const auto thin = std::count(stems.begin(), stems.end(), 1);
        EXPECT_LE(3 * thin, static_cast<long>(stems.size()))
            << name << "'s title: " << thin << " of its " << stems.size() << " stems one pixel";
        EXPECT_GE(stems[stems.size() / 2], bold) << name << "'s title: its usual stem";
    };
    struct Element {
        const char* form;
        const char* control;
        const EdgeColours& want;
    };
    frame("frmBADERROR");
    for (const Element& e : {Element{"frmBADERROR", "cmdDETAILS", kButton},
                             Element{"frmBADERROR", "lblDETAILS", kSunkenField},
                             Element{"frmBADERROR", "picRIGHT", kSunkenField}})
        ExpectEdge(Capture(control(e.form, e.control), true), 1, e.want,
                   std::string(e.form) + "." + e.control);
    menu(0);
    frame("frmABOUT");
    for (const Element& e : {Element{"frmABOUT", "cmdOK", kFocusedButton},
                             Element{"frmABOUT", "panTITLE", kSunkenField},
                             Element{"frmABOUT", "panMESSAGE", kSunkenField}})
        ExpectEdge(Capture(control(e.form, e.control), true), 1, e.want,
                   std::string(e.form) + "." + e.control);
}

// Title labels hold only their two colours, so no pixel is smoothed, and the dot of "v1.10"
// touches neither 1: the line's columns start with "v", "1", the dot and "1", each apart.
TEST_F(LookOnWin32, TextIsDrawnWithoutAntialiasingSoTheVersionDotStandsApart) {
    start();
    struct Case {
        const char* form;
        COLORREF back, ink;
    };
    for (const Case& c :
         {Case{"frmWUGGLE", kFace, kBlack}, Case{"frmABOUT", RGB(0, 0, 255), RGB(255, 255, 0)}}) {
        SCOPED_TRACE(c.form);
        if (std::string(c.form) == "frmABOUT") menu(0);
        repaint(c.form);
        const Shot title = Capture(control(c.form, "panTITLE"));
        const std::set<COLORREF> colours(title.pixels.begin(), title.pixels.end());
        EXPECT_EQ(colours, (std::set<COLORREF>{c.back, c.ink}));
        const auto rows = InkRows(title, c.ink);
        ASSERT_GE(rows.size(), 2u);
        const auto [top, bottom] = rows[1];
        const auto columns = InkColumns(title, c.ink, top, bottom);
        ASSERT_GE(columns.size(), 4u) << Profile(title, c.ink, top, bottom);
        const int firstOne = columns[1].second - columns[1].first + 1;
        const int dot = columns[2].second - columns[2].first + 1;
        const int secondOne = columns[3].second - columns[3].first + 1;
        EXPECT_EQ(firstOne, secondOne) << "both 1s whole" << Profile(title, c.ink, top, bottom);
        EXPECT_LT(2 * dot, firstOne) << "the dot alone" << Profile(title, c.ink, top, bottom);
    }
}

// The crash dialog's main text in the dialog font of its time, its five lines each on a line
// of its own; the report's ten lines all shown and none wrapped.
TEST_F(LookOnWin32, CrashDialogShowsItsFiveLinesAndTheWholeReportUnwrapped) {
    expandCrashDialog();
    HWND main = control("frmBADERROR", "lblBADERROR");
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(main, WM_GETFONT, 0, 0)), sizeof font, &font);
    const std::wstring face = font.lfFaceName;
    const std::set<std::wstring> dialogFaces = {L"MS Sans Serif", L"Microsoft Sans Serif",
                                                L"Arial",         L"Liberation Sans",
                                                L"DejaVu Sans",   L"Nimbus Sans"};
    EXPECT_TRUE(dialogFaces.count(face)) << host::win32::Narrow(face);
    // 8 points: 11 pixels at 96 DPI, and in proportion at every other density.
    EXPECT_EQ(font.lfHeight, -std::lround(8 * 96 / 72.0) * static_cast<LONG>(dpi()) / 96);
    const int em = -font.lfHeight;
    // The raster face where the system has it at this em, else a scalable one: never the
    // raster one stretched or shrunk to another size.
    const auto held = RasterCells(L"MS Sans Serif");
    EXPECT_EQ(face == L"MS Sans Serif",
              std::any_of(held.begin(), held.end(), [&](auto c) { return c.second == em; }));

    // Four lines of ink: the third line is empty, so the fourth starts two lines down.
    repaint("frmBADERROR");
    const int line = LineHeight(main);
    const auto mainRows = InkRows(Capture(main), kBlack);
    ASSERT_EQ(mainRows.size(), 4u);
    EXPECT_EQ(mainRows[1].first - mainRows[0].first, line);
    EXPECT_EQ(mainRows[2].first - mainRows[1].first, 2 * line);
    EXPECT_EQ(mainRows[3].first - mainRows[2].first, line);

    click("frmBADERROR", "cmdDETAILS");
    repaint("frmBADERROR");
    HWND details = control("frmBADERROR", "lblDETAILS");
    // Where the system has the raster Courier with a cell of the report's em, the report is
    // drawn in it.
    const int reportEm =
        static_cast<int>(std::lround(9.75 * 96 / 72.0)) * static_cast<int>(dpi()) / 96;
    const auto courier = RasterCells(L"Courier");
    if (std::any_of(courier.begin(), courier.end(), [&](auto c) { return c.first == reportEm; })) {
        HDC dc = GetDC(details);
        HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(details, WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        wchar_t drawn[LF_FACESIZE] = {};
        GetTextFaceW(dc, LF_FACESIZE, drawn);
        SelectObject(dc, old);
        ReleaseDC(details, dc);
        EXPECT_EQ(std::wstring(drawn), L"Courier");
        EXPECT_EQ(metrics.tmHeight, reportEm);
        EXPECT_FALSE(metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) << "the raster one";
    }
    const std::vector<std::string> report = Lines(win32_testing::WindowText(details));
    ASSERT_EQ(report.size(), 10u);
    const Shot shot = Capture(details);
    const int pitch = LineHeight(details);
    const auto rows = InkRows(shot, kBlack);
    ASSERT_EQ(rows.size(), report.size()) << "every line shown, each on one row";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(report[i]);
        // Each row a line's pitch below the one before; where its ink starts depends on its
        // letters.
        EXPECT_NEAR(rows[i].first - rows[0].first, static_cast<int>(i) * pitch, pitch / 3);
        EXPECT_LE(rows[i].second, shot.height - 1);
        // Drawn whole on its row: its ink reaches as far right as the whole line measures.
        const int width = TextWidth(details, report[i]);
        EXPECT_LE(width, shot.width);
        EXPECT_GT(InkSpan(shot, kBlack, rows[i].first, rows[i].second).second, width - pitch);
    }
}

// Every label of the control window, the about window and the crash dialog shows, read back
// from the screen, as many lines as its text makes at 96 DPI in its own face there: a line of
// the text is one line unless it is a paragraph that wraps, and then it wraps as at 96 DPI.
TEST_F(LookOnWin32, EveryLabelShowsTheLinesItShowsAt96Dpi) {
    expandCrashDialog();
    click("frmBADERROR", "cmdDETAILS");
    struct Shown {
        const char* form;
        const char* control;
        host::Font font;
        COLORREF ink;
    };
    const host::Font comic12{"Comic Sans MS", 12, 400};
    const std::vector<Shown> labels = {
        {"frmWUGGLE", "panTITLE", {"Comic Sans MS", 12, 700}, kBlack},
        {"frmWUGGLE", "lblWARNING", {"Comic Sans MS", 14.25, 700}, kBlack},
        {"frmABOUT", "panTITLE", comic12, RGB(255, 255, 0)},
        {"frmABOUT", "panMESSAGE", comic12, RGB(255, 255, 0)},
        {"frmBADERROR", "lblBADERROR", {}, kBlack},
        {"frmBADERROR", "lblDETAILS", {"Courier", 9.75, 400}, kBlack},
    };
    host::win32::InstalledFaces faces;
    host::win32::FontSet at96{faces};
    HDC screen = GetDC(nullptr);
    for (const Shown& l : labels) {
        SCOPED_TRACE(std::string(l.form) + "." + l.control);
        HWND label = control(l.form, l.control);
        ShowWindow(form(l.form), SW_SHOWNOACTIVATE);
        repaint(l.form);
        const Shot shot = Capture(label);
        const int width96 = static_cast<int>(std::lround(shot.width * 96.0 / dpi()));
        HGDIOBJ old = SelectObject(screen, at96.get(l.font, 96));
        TEXTMETRICW metrics{};
        GetTextMetricsW(screen, &metrics);
        int lines = 0;
        for (const std::string& line : Lines(win32_testing::WindowText(label))) {
            const std::wstring wide = host::win32::Widen(line.substr(0, line.find('\n')));
            if (wide.find_first_not_of(L" \n") == std::wstring::npos) continue;
            SIZE size{};
            GetTextExtentPoint32W(screen, wide.c_str(), static_cast<int>(wide.size()), &size);
            if (size.cx <= width96 * host::win32::MostOverrun(l.font, 96, faces)) {
                ++lines;
                continue;
            }
            RECT r{0, 0, width96, 0};
            DrawTextW(screen, wide.c_str(), static_cast<int>(wide.size()), &r,
                      DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
            lines += r.bottom / metrics.tmHeight;
        }
        SelectObject(screen, old);
        EXPECT_EQ(InkRows(shot, l.ink).size(), static_cast<std::size_t>(lines));
    }
    ReleaseDC(nullptr, screen);
}

// The rows at the bottom of `text`'s cell in `font` that none of its letters inks.
int BlankRowsBelowInk(HFONT font, const std::wstring& text) {
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ oldFont = SelectObject(memory, font);
    SIZE size{};
    GetTextExtentPoint32W(memory, text.c_str(), static_cast<int>(text.size()), &size);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = std::max<LONG>(1, size.cx);
    info.bmiHeader.biHeight = -std::max<LONG>(1, size.cy);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    const RECT all{0, 0, info.bmiHeader.biWidth, -info.bmiHeader.biHeight};
    SetBkColor(memory, RGB(255, 255, 255));
    SetTextColor(memory, RGB(0, 0, 0));
    ExtTextOutW(memory, 0, 0, ETO_OPAQUE, &all, text.c_str(), static_cast<UINT>(text.size()),
                nullptr);
    GdiFlush();
    const auto* quads = static_cast<const RGBQUAD*>(bits);
    int blank = 0;
    for (LONG y = all.bottom - 1; y >= 0; --y, ++blank) {
        bool inked = false;
        for (LONG x = 0; x < all.right && !inked; ++x)
            inked = quads[y * all.right + x].rgbGreen < 128;
        if (inked) break;
    }
    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
    SelectObject(memory, oldFont);
    DeleteDC(memory);
    return blank;
}

// At every density the fitted Courier keeps each report line within the label's width and the
// ten lines within its height. (The dialog font is a raster font that the system picks for the
// density it runs at, so only the screen at hand can show how it fits.)
TEST(Win32Fonts, CrashDialogTextsFitTheirLabelsAtEveryDensity) {
    core::ProgramList programs;
    core::FillProgramList(programs);
    std::string longest;
    for (int i = 1; i <= core::ProgramList::kCount; ++i)
        if (programs(i).size() > longest.size()) longest = programs(i);
    testing_support::ScriptedRandom highest(testing_support::kMaxNext);
    const std::string report = core::BuildDetailsReport(longest, highest);

    HDC screen = GetDC(nullptr);
    for (UINT dpi : {96u, 120u, 144u, 168u, 192u}) {
        SCOPED_TRACE("dpi " + std::to_string(dpi));
        host::win32::InstalledFaces faces;
        host::win32::FontSet fonts{faces};
        // Inside the sunken edge of two pixels on each side.
        const int width = TwipsToPixels(5625, dpi) - 4, height = TwipsToPixels(1995, dpi) - 4;
        HFONT courier = fonts.fitted(host::Font{"Courier", 9.75, 400}, dpi, width,
                                     host::win32::DisplayText(report));
        HGDIOBJ old = SelectObject(screen, courier);
        TEXTMETRICW metrics{};
        GetTextMetricsW(screen, &metrics);
        // The tenth line may lose the bottom of its cell to the sunken edge, as in the classic
        // label, only where that part holds no ink of its letters.
        const std::vector<std::string> lines = Lines(report);
        ASSERT_EQ(lines.size(), 10u);
        const int cut = 10 * metrics.tmHeight - height;
        if (cut > 0) {
            EXPECT_LE(cut, BlankRowsBelowInk(courier, host::win32::Widen(lines.back())))
                << "the last report line is cut into its letters";
        }
        for (const std::string& line : lines) {
            SIZE size{};
            const std::wstring wide = host::win32::Widen(line);
            GetTextExtentPoint32W(screen, wide.c_str(), static_cast<int>(wide.size()), &size);
            EXPECT_LE(size.cx, width) << line;
        }
        SelectObject(screen, old);
    }
    ReleaseDC(nullptr, screen);
}

// The dialog face at the screen's density, regular and bold (the windows' own captions): its em
// is 96 DPI's 11 pixels in proportion (1.5 times at 192 DPI where the raster face's largest
// size is taken), whether the system has it as a raster font of that size
// or not, and bold stays bold.
TEST(Win32Fonts, TheDialogFaceKeepsItsProportionAndWeightAtTheScreensDensity) {
    const UINT dpi = host::win32::SystemDpi();
    SCOPED_TRACE("dpi " + std::to_string(dpi));
    host::win32::InstalledFaces faces;
    host::win32::FontSet fonts{faces};
    HDC screen = GetDC(nullptr);
    for (LONG weight : {400L, 700L}) {
        HGDIOBJ old = SelectObject(screen, fonts.get(host::Font{"", 0, weight}, dpi));
        TEXTMETRICW metrics{};
        GetTextMetricsW(screen, &metrics);
        wchar_t face[LF_FACESIZE] = {};
        GetTextFaceW(screen, LF_FACESIZE, face);
        SelectObject(screen, old);
        SCOPED_TRACE(host::win32::Narrow(face));
        // A scalable face's own rounding may give a pixel more; a raster one stretched from
        // another size, or the next smaller raster size, is further off.
        EXPECT_NEAR(metrics.tmHeight - metrics.tmInternalLeading, static_cast<LONG>(11 * dpi / 96),
                    1);
        EXPECT_GE(metrics.tmWeight, weight);
    }
    ReleaseDC(nullptr, screen);
}

// Tab goes by the tab indexes: labels and frames are passed over, a group of options is
// entered once, and picture boxes take the focus; Shift+Tab goes back.
TEST_F(LookOnWin32, TabVisitsTheControlsInTheOrderOfTheirTabIndexes) {
    start();
    const host::FormDesign& control = ui::ControlWindowLayout();
    ASSERT_EQ(focused(control), "cmdGO");
    std::vector<std::string> visited;
    for (int i = 0; i < 8; ++i) visited.push_back(tab(control));
    EXPECT_EQ(visited, (std::vector<std::string>{"cmdQUIT", "optSEC1", "optSMALL", "Picture1",
                                                 "Picture2", "Picture3", "Picture4", "cmdGO"}));
    EXPECT_EQ(tab(control, true), "Picture4");
    EXPECT_EQ(tab(control, true), "Picture3");

    menu(0);
    const host::FormDesign& about = ui::AboutWindowLayout();
    EXPECT_EQ(focused(about), "cmdOK");
    EXPECT_EQ(tab(about), "cmdOK") << "the labels take no focus";
    TearDown();

    expandCrashDialog();
    const host::FormDesign& crash = ui::CrashDialogLayout();
    EXPECT_EQ(focused(crash), "cmdCLOSE");
    visited.clear();
    for (int i = 0; i < 3; ++i) visited.push_back(tab(crash));
    EXPECT_EQ(visited, (std::vector<std::string>{"cmdDETAILS", "picRIGHT", "cmdCLOSE"}));
}

}  // namespace
