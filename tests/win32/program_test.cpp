// The whole program on the Win32 host, driven and read back through Win32 itself: BM_CLICK on
// its buttons, menu commands, window rectangles, pixels, and the #32770 boxes it opens.

#include "ui/program.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/details_report.h"
#include "host/common/classic_metrics.h"
#include "host/win32/drawing/dpi.h"
#include "host/win32/drawing/fonts.h"
#include "host/win32/host.h"
#include "host/win32/icon_tool/ico_file.h"
#include "tests/support/scripted_random.h"
#include "tests/win32/driver.h"
#include "tests/win32/program_fixture.h"
#include "ui/pictures.h"
#include "ui/program_icon.h"
#include "ui/texts.h"

namespace {

using host::win32::TwipsToPixels;
using testing_support::ScriptedRandom;
using testing_support::Tick;
using testing_support::ValueFor;
using win32_testing::BoxAnswerer;
using win32_testing::ClientRect;
using win32_testing::ColourOf;
using win32_testing::OpenBoxes;
using win32_testing::ProgramOnWin32;
using win32_testing::PumpFor;
using win32_testing::PumpUntil;
using win32_testing::WindowRect;
using win32_testing::WindowText;

TEST_F(ProgramOnWin32, ControlWindowOpensCentredWithItsDesignedClientArea) {
    start();
    HWND w = form("frmWUGGLE");
    ASSERT_TRUE(IsWindowVisible(w));
    EXPECT_EQ(WindowText(w), "Wuggle Errors v1.10.970806");
    EXPECT_EQ(ClientRect(w).right, px(6690));
    EXPECT_EQ(ClientRect(w).bottom, px(5835));

    // The classic frame, caption bar and menu bar of the table every backend draws from.
    const RECT outer = WindowRect(w);
    const int d = static_cast<int>(dpi());
    using host::classic::Scaled;
    EXPECT_EQ(outer.right - outer.left, px(6690) + 2 * Scaled(host::classic::kBorder, d));
    EXPECT_EQ(outer.bottom - outer.top, px(5835) + 2 * Scaled(host::classic::kBorder, d) +
                                            Scaled(host::classic::kCaptionBar, d) +
                                            Scaled(host::classic::kCaptionGap, d) +
                                            Scaled(host::classic::kMenuBar, d));
    const POINT middle = centred(outer);
    EXPECT_NEAR(outer.left, middle.x, 1);
    EXPECT_NEAR(outer.top, middle.y, 1);

    const LONG_PTR style = GetWindowLongPtrW(w, GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    HMENU bar = GetMenu(w);
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    wchar_t item[32] = {};
    GetMenuStringW(bar, 0, item, 32, MF_BYPOSITION);
    EXPECT_STREQ(item, L"&About");
    GetMenuStringW(bar, 1, item, 32, MF_BYPOSITION);
    EXPECT_STREQ(item, L"&Help!");
    EXPECT_EQ(GetFocus(), control("frmWUGGLE", "cmdGO"));
    EXPECT_EQ(WindowText(control("frmWUGGLE", "panTITLE")),
              "Telmor's Wuggle Win 95 Error Generator\rv1.10.980130");

    // The other two exist from start-up, hidden, as dialogs without a control box; the about
    // window is centred already.
    for (const char* dialog : {"frmABOUT", "frmBADERROR"}) {
        SCOPED_TRACE(dialog);
        ASSERT_NE(form(dialog), nullptr);
        EXPECT_FALSE(IsWindowVisible(form(dialog)));
        EXPECT_FALSE(GetWindowLongPtrW(form(dialog), GWL_STYLE) &
                     (WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    }
    const RECT about = WindowRect(form("frmABOUT"));
    EXPECT_NEAR(about.left, centred(about).x, 1);
    EXPECT_NEAR(about.top, centred(about).y, 1);
    EXPECT_EQ(ClientRect(form("frmBADERROR")).bottom, px(1455)) << "collapsed at start-up";
    EXPECT_FALSE(IsWindowVisible(control("frmBADERROR", "lblDETAILS")));
}

TEST_F(ProgramOnWin32, TilesAndIconsShowThePicturesPixels) {
    start();
    // Tiles are placed in twips but compared pixel by pixel. At 96 DPI one pixel is 15 twips, so
    // the 240-twip step of Image1 is exactly the 16 pixels of the picture.
    if (dpi() != 96) GTEST_SKIP() << "pixel positions are laid out for 96 DPI";
    HWND w = form("frmWUGGLE");
    // Forces the paint to happen within this call, children included, so the pixels read below are
    // current.
    RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(100);

    // Tiles of the top strip of the client area, left and right of the title label, lie on
    // bare form surface, clear of every control.
    const host::Picture& tile = ui::TilePicture();
    HDC dc = GetDC(w);
    // At 15 twips a pixel the title label spans x 63 to 385, and the icon boxes start at y 18. The
    // origins cover x 0 to 47 and 400 to 431 in rows 0 to 15, which misses both. Each origin is a
    // multiple of 16 because tiling starts at 0.
    for (int origin : {0, 16, 32, 400, 416}) {
        for (int y = 0; y < tile.height; ++y) {
            for (int x = 0; x < tile.width; ++x) {
                // The row stride is written as 16, so the index is right only while the tile is 16
                // pixels wide.
                const COLORREF want = ColourOf(tile.rgba[static_cast<std::size_t>(y * 16 + x)]);
                ASSERT_EQ(GetPixel(dc, origin + x, y), want)
                    << "tile at " << origin << ", pixel " << x << "," << y;
            }
        }
    }
    ReleaseDC(w, dc);

    // The icon at natural size in the top-left corner of Picture2's client area, the button
    // classic grey face showing where it is transparent.
    const host::Picture& icon = ui::ErrorIcon32();
    HWND box = control("frmWUGGLE", "Picture2");
    HDC boxDc = GetDC(box);
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) {
            const std::uint32_t rgba = icon.rgba[static_cast<std::size_t>(y * icon.width + x)];
            // The lowest byte is the alpha. Where it is zero the picture's colour is not drawn and
            // the box's own grey must show.
            const COLORREF want = (rgba & 0xff) ? ColourOf(rgba) : RGB(192, 192, 192);
            ASSERT_EQ(GetPixel(boxDc, x, y), want) << "icon pixel " << x << "," << y;
        }
    }
    ReleaseDC(box, boxDc);
}

// Draws the icon on magenta at its own size and compares every pixel with the picture, the
// magenta showing through where the picture is transparent.
void ExpectIconShows(HICON icon, const host::Picture& picture) {
    const int size = picture.width;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, size, size);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, canvas);
    const COLORREF magenta = RGB(255, 0, 255);
    HBRUSH brush = CreateSolidBrush(magenta);
    RECT all{0, 0, size, size};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    bool same = true;
    for (int y = 0; y < size && same; ++y) {
        for (int x = 0; x < size && same; ++x) {
            const std::uint32_t rgba = picture.rgba[static_cast<std::size_t>(y * size + x)];
            const COLORREF want = (rgba & 0xff) ? ColourOf(rgba) : magenta;
            same = GetPixel(dc, x, y) == want;
            EXPECT_TRUE(same) << "pixel " << x << "," << y;
        }
    }
    SelectObject(dc, old);
    DeleteObject(canvas);
    DeleteDC(dc);
}

// The side of an icon's bitmaps.
int IconSide(HICON icon) {
    ICONINFO info{};
    if (!GetIconInfo(icon, &info)) return 0;
    BITMAP bitmap{};
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return bitmap.bmWidth;
}

// The program's own icon resource holds an image of every size the icon tool writes, no
// more, each listed at its own size in the resource's directory; every image of it (the
// largest one a PNG image) is the error icon the windows draw at that size.
TEST_F(ProgramOnWin32, ProgramIconResourceHoldsTheErrorIconsPixels) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC group =
        FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
    ASSERT_NE(group, nullptr);
    const auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(module, group)));
    ASSERT_NE(directory, nullptr);
    const int count = directory[4] | directory[5] << 8;
    std::vector<int> listed;  // each entry of 14 bytes after the 6-byte header
    for (int i = 0; i < count; ++i) {
        const int side = directory[6 + 14 * i];
        listed.push_back(side ? side : 256);
    }
    EXPECT_EQ(listed, std::vector<int>(std::begin(icon_tool::kProgramIconSizes),
                                       std::end(icon_tool::kProgramIconSizes)));

    for (const int size : icon_tool::kProgramIconSizes) {
        SCOPED_TRACE(size);
        auto* icon = static_cast<HICON>(
            LoadImageW(module, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
        ASSERT_NE(icon, nullptr);
        ExpectIconShows(icon, ui::ProgramIcon(size));
        DestroyIcon(icon);
    }
}

// Each window's big and small icon are of the sizes the system asks for at the window's
// density (16 and 32 pixels at 96 DPI, 20 and 40 at 120, 24 and 48 at 144, 32 and 64 at 192),
// and where the icon file has that size they show its own pixels, not a resampled image.
TEST_F(ProgramOnWin32, WindowIconsAreTheSizesAskedForAtTheWindowsDensity) {
    start();
    struct Asked {
        UINT dpi;
        int small, big;
    };
    const Asked table[] = {{96, 16, 32}, {120, 20, 40}, {144, 24, 48}, {192, 32, 64}};
    for (const char* name : {"frmWUGGLE", "frmABOUT", "frmBADERROR"}) {
        HWND w = form(name);
        if (!w) continue;  // made only when first shown
        SCOPED_TRACE(name);
        const UINT dpi = host::win32::WindowDpi(w);
        for (const Asked& a : table) {
            if (a.dpi != dpi) continue;
            EXPECT_EQ(host::win32::MetricAt(SM_CXSMICON, dpi), a.small);
            EXPECT_EQ(host::win32::MetricAt(SM_CXICON, dpi), a.big);
        }
        for (const auto& [which, metric] :
             {std::pair{ICON_SMALL, SM_CXSMICON}, {ICON_BIG, SM_CXICON}}) {
            const int side = host::win32::MetricAt(metric, dpi);
            SCOPED_TRACE(which == ICON_SMALL ? "small icon" : "big icon");
            auto* icon = reinterpret_cast<HICON>(SendMessageW(w, WM_GETICON, which, 0));
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(IconSide(icon), side);
            const int* end = std::end(icon_tool::kProgramIconSizes);
            if (std::find(std::begin(icon_tool::kProgramIconSizes), end, side) != end)
                ExpectIconShows(icon, ui::ProgramIcon(side));
        }
    }
}

// Option buttons group by their direct container: the range frame holds the lapse frame, yet
// choosing a range leaves the lapse alone.
TEST_F(ProgramOnWin32, OptionButtonsExcludeEachOtherOnlyWithinTheirOwnFrame) {
    start();
    click("frmWUGGLE", "optSMALL");
    click("frmWUGGLE", "optSEC2");
    click("frmWUGGLE", "optLARGE");
    EXPECT_FALSE(checked("optSMALL"));
    EXPECT_TRUE(checked("optLARGE"));
    EXPECT_TRUE(checked("optSEC2"));
    // The opposite direction: a new lapse in the inner frame replaces the old lapse and leaves the
    // range in the outer frame alone.
    click("frmWUGGLE", "optSEC4");
    EXPECT_FALSE(checked("optSEC2"));
    EXPECT_TRUE(checked("optSEC4"));
    EXPECT_TRUE(checked("optLARGE"));
}

TEST_F(ProgramOnWin32, GoWithAChoiceMissingShowsItsWarningBoxAndStays) {
    start();
    BoxAnswerer answerer;
    click("frmWUGGLE", "cmdGO");
    click("frmWUGGLE", "optSUPER");
    click("frmWUGGLE", "cmdGO");
    ASSERT_EQ(answerer.seen().size(), 2u);
    EXPECT_EQ(answerer.seen()[0].title, "No Value!");
    EXPECT_EQ(answerer.seen()[0].text, "You did not select a value!");
    EXPECT_EQ(answerer.seen()[0].buttons, std::set<int>{IDOK});
    EXPECT_EQ(answerer.seen()[1].title, "No Time Lapse Selected!");
    EXPECT_EQ(answerer.seen()[1].text, "You did not select a time lapse!");
    for (const auto& box : answerer.seen()) EXPECT_TRUE(box.topmost) << box.title;
    EXPECT_TRUE(IsWindowVisible(form("frmWUGGLE")));
    EXPECT_TRUE(checked("optSUPER"));
    PumpFor(400);
    EXPECT_EQ(random_.reseeds, 0) << "no tick may come before a run starts";
}

TEST_F(ProgramOnWin32, MenuOpensTheAboutWindowInPlaceOfTheControlWindowAndTheHelpBox) {
    start();
    menu(0);
    HWND about = form("frmABOUT");
    EXPECT_TRUE(IsWindowVisible(about));
    EXPECT_FALSE(IsWindowVisible(form("frmWUGGLE")));
    EXPECT_EQ(GetFocus(), control("frmABOUT", "cmdOK"));
    EXPECT_EQ(WindowText(control("frmABOUT", "panTITLE")),
              "TELMOR'S WUGGLE WINDOWS 95 ERROR GENERATOR\rv1.10.980130\r");
    // The handler shows the control window before hiding this one, so the two checks below cover
    // both halves of the swap.
    click("frmABOUT", "cmdOK");
    EXPECT_FALSE(IsWindowVisible(about));
    EXPECT_TRUE(IsWindowVisible(form("frmWUGGLE")));

    BoxAnswerer answerer;
    menu(1);
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].title, "HELP ME!");
    EXPECT_EQ(answerer.seen()[0].text, ui::HelpText());
    // The line above compares the box with the same function that supplies its text; the fixed
    // length also catches a change in the text itself.
    EXPECT_EQ(answerer.seen()[0].text.size(), 740u);
}

// One row: the pick to force, the button pressed on the stop box, and what the two boxes must then
// say. The stop box's title and buttons do not vary, so the test states them directly.
struct AnswerCase {
    int pick;
    int answer;
    std::string firstText;
    std::string followTitle;
    std::string followText;
    std::set<int> followButtons;
};

// A matching tick of pick 8 or 15 shows the stop box with Abort, Retry and Ignore, and the
// answer chooses the follow-up. Ticks keep coming while the box waits for its answer.
TEST_F(ProgramOnWin32, ForcedRunShowsTheStopBoxAndTheFollowUpForEachAnswer) {
    const std::vector<AnswerCase> cases = {
        {15,
         IDABORT,
         "Error at address 0:0.",
         "Windows Deleted",
         "Windows has been deleted.",
         {IDOK}},
        {15,
         IDRETRY,
         "Error at address 0:0.",
         "ERROR",
         "Fatal Error! Please restart Windows.",
         {IDOK}},
        {15,
         IDIGNORE,
         "Error at address 0:0.",
         "Virus Installed",
         "Your computer has been infected with the TAI-PAN virus. Please see your system "
         "administrator.",
         {IDOK}},
        {8, IDRETRY, "Error reading drive C:", "OLE32.DLL Recovered", "Files recovered.", {IDOK}},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE("pick " + std::to_string(c.pick) + ", answer " + std::to_string(c.answer));
        start({Tick::Match(c.pick).program(3)});
        BoxAnswerer answerer({c.answer, IDOK}, 700);
        int reseedsAtFirstBox = -1;
        answerer.onSeen = [&](const win32_testing::SeenBox&) {
            if (reseedsAtFirstBox < 0) reseedsAtFirstBox = random_.reseeds;
        };
        launch();
        EXPECT_FALSE(IsWindowVisible(form("frmWUGGLE")));
        EXPECT_FALSE(IsWindowVisible(form("frmABOUT")));
        ASSERT_TRUE(
            PumpUntil([&] { return answerer.seen().size() >= 2 && OpenBoxes().empty(); }, 10000));
        const auto& first = answerer.seen()[0];
        EXPECT_EQ(first.title, "Fatal Error");
        EXPECT_EQ(first.text, c.firstText);
        EXPECT_EQ(first.buttons, (std::set<int>{IDABORT, IDRETRY, IDIGNORE}));
        const auto& follow = answerer.seen()[1];
        EXPECT_EQ(follow.title, c.followTitle);
        EXPECT_EQ(follow.text, c.followText);
        EXPECT_EQ(follow.buttons, c.followButtons);
        EXPECT_TRUE(first.topmost);
        EXPECT_TRUE(follow.topmost);
        EXPECT_EQ(answerer.seen().size(), 2u) << "the ticks after the first drew no match";
        EXPECT_GT(random_.reseeds, reseedsAtFirstBox + 1)
            << "ticks ran inside the open box's own message loop";
        TearDown();
    }
}

TEST_F(ProgramOnWin32, CrashDialogCollapsedThenExpandedWithTheReport) {
    start({Tick::Match(55).program(5)});
    launch();
    HWND dialog = form("frmBADERROR");
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(dialog); }, 5000));
    const auto topmost = [](HWND w) {
        return (GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    };
    EXPECT_TRUE(topmost(dialog)) << "above every other window while presented";
    EXPECT_FALSE(topmost(form("frmWUGGLE")));
    EXPECT_FALSE(topmost(form("frmABOUT")));
    EXPECT_EQ(WindowText(dialog), "MSPUB");
    EXPECT_EQ(ClientRect(dialog).right, px(5955));
    EXPECT_EQ(ClientRect(dialog).bottom, px(1455));
    const RECT collapsed = WindowRect(dialog);
    EXPECT_NEAR(collapsed.left, centred(collapsed).x, 1);
    EXPECT_NEAR(collapsed.top, centred(collapsed).y, 1);
    EXPECT_EQ(GetFocus(), control("frmBADERROR", "cmdCLOSE"));
    EXPECT_FALSE(IsWindowVisible(control("frmBADERROR", "lblDETAILS")));
    EXPECT_EQ(WindowText(control("frmBADERROR", "lblBADERROR")),
              "This program has performed an illegal operation\rand will be shut down.\r\r"
              "If the problem persists, contact the\rprogram vendor.");
    EXPECT_EQ(WindowText(control("frmBADERROR", "cmdDETAILS")), "&Details>>");

    const int reseeds = random_.reseeds;
    PumpFor(600);
    EXPECT_EQ(random_.reseeds, reseeds) << "no tick while the dialog is up";

    click("frmBADERROR", "cmdDETAILS");
    const RECT expanded = WindowRect(dialog);
    EXPECT_EQ(ClientRect(dialog).bottom, px(3630));
    EXPECT_EQ(expanded.top, collapsed.top) << "the dialog grows downward";
    EXPECT_EQ(expanded.left, collapsed.left);
    EXPECT_FALSE(IsWindowEnabled(control("frmBADERROR", "cmdDETAILS")));
    HWND details = control("frmBADERROR", "lblDETAILS");
    EXPECT_TRUE(IsWindowVisible(details));
    ScriptedRandom sameDraws;  // the stream after the tick: nothing queued, so zeros
    EXPECT_EQ(WindowText(details), core::BuildDetailsReport("MSPUB", sameDraws));
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(details, WM_GETFONT, 0, 0)), sizeof font,
               &font);
    EXPECT_EQ(font.lfHeight, host::win32::EmPixels(9.75, dpi()))
        << "lines within the em of 9.75 points at this DPI";
    EXPECT_EQ(font.lfWeight, 400);

    click("frmBADERROR", "cmdCLOSE");
    EXPECT_FALSE(IsWindowVisible(dialog));
    EXPECT_FALSE(topmost(dialog)) << "topmost given up once put away";
    EXPECT_EQ(ClientRect(dialog).bottom, px(1455));
    EXPECT_TRUE(IsWindowEnabled(control("frmBADERROR", "cmdDETAILS")));
    EXPECT_TRUE(PumpUntil([&] { return random_.reseeds > reseeds; }, 3000))
        << "the ticks resume once the dialog is closed";
}

}  // namespace
