/*
 * Checks the table of fake error texts, the directory lookup that feeds one of its rows, and the
 * list of program names. The table tests hand BuildErrorTable a scripted random source and a
 * directory query, then look at the finished rows or at the calls made. The first two draws become
 * the halves of the x:y address and the next four the parts of the IP address, so a changed draw
 * order shows up as wrong text.
 */
#include "core/error_catalogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/scripted_random.h"

namespace {

using testing_support::kMaxNext;
using testing_support::ScriptedRandom;
using testing_support::ValueFor;

// Returns the length of the path, not the number of bytes written. strncpy pads the rest of the
// buffer with NULs, but adds none if the path fills it, so the path must be shorter than size.
unsigned WindowsDirIs(const char* path, char* buffer, unsigned size) {
    std::strncpy(buffer, path, size);
    return static_cast<unsigned>(std::strlen(path));
}

const core::WindowsDirQuery kCWindows = [](char* b, unsigned n) {
    return WindowsDirIs("C:\\WINDOWS", b, n);
};
const core::WindowsDirQuery kFailing = [](char*, unsigned) { return 0u; };

TEST(BuildErrorTable, AllZeroSourceGivesZeroFields) {
    ScriptedRandom r(0.0f);
    const core::ErrorTable t = core::BuildErrorTable(r, kCWindows);
    EXPECT_EQ(t[0], "");
    EXPECT_EQ(t[15], "Error at address 0:0.");
    EXPECT_EQ(t[5],
              "Windows has detected an IP conflict at address 0.0.0.0. Please shut down and "
              "restart Windows.");
    EXPECT_EQ(t[1], "Error starting OLE32.DLL! Please consult your manual.");
    EXPECT_EQ(t[50],
              "Module MSCFRT20.OCX has been replaced by PROGMAN.INI. You must reinstall Windows!");
}

TEST(BuildErrorTable, LargestValueBelowOneNeverReachesTheMultiplier) {
    // A value given in parentheses answers every draw, so all six fields sit at their top: 9999
    // choices end at 9998 and 255 choices at 254.
    ScriptedRandom r(kMaxNext);
    const core::ErrorTable t = core::BuildErrorTable(r, kCWindows);
    EXPECT_EQ(t[15], "Error at address 9998:9998.");
    EXPECT_EQ(t[5],
              "Windows has detected an IP conflict at address 254.254.254.254. Please shut down "
              "and restart Windows.");
}

TEST(BuildErrorTable, FieldsAreDrawnInOrderAndSharedByEveryAddressRow) {
    // The six values differ, so two swapped draws cannot cancel out. 7 and 56 must come back in
    // each address row below, because they are drawn once per table and not once per row.
    ScriptedRandom r{ValueFor(7, 9999), ValueFor(56, 9999), ValueFor(1, 255),
                     ValueFor(2, 255),  ValueFor(3, 255),   ValueFor(200, 255)};
    const core::ErrorTable t = core::BuildErrorTable(r, kCWindows);
    EXPECT_EQ(t[15], "Error at address 7:56.");
    EXPECT_EQ(t[4], "Error in module VBA32.DLL as address 7:56. Please restart Windows.");
    EXPECT_EQ(t[6],
              "An error has occurred in module pukepod.dll at address 7:56. Please shut down "
              "Windows.");
    EXPECT_EQ(t[9], "Windows has detected a virus at address 7:56. Please consult your manual.");
    EXPECT_EQ(t[14],
              "SCANDISK.EXE has caused an error in FAT32.DLL at address 7:56. Please restart "
              "Windows.");
    EXPECT_EQ(t[46], "Windows has caused a page fault at 7:56. You must reinstall Windows.");
    EXPECT_EQ(t[5],
              "Windows has detected an IP conflict at address 1.2.3.200. Please shut down and "
              "restart Windows.");
}

TEST(BuildErrorTable, DrawsExactlySixAndAsksForTheDirectoryOnce) {
    ScriptedRandom r(0.25f);
    int queries = 0;
    const core::WindowsDirQuery counting = [&queries](char* b, unsigned n) {
        ++queries;
        return WindowsDirIs("C:\\WINDOWS", b, n);
    };
    core::BuildErrorTable(r, counting);
    EXPECT_EQ(r.draws, 6);
    // Reseeding is left to the caller; RunTick does it before its first draw.
    EXPECT_EQ(r.reseeds, 0);
    EXPECT_EQ(queries, 1);
}

TEST(BuildErrorTable, FixedRowsKeepTheirDoubleSpacesAndTypos) {
    ScriptedRandom r(0.0f);
    const core::ErrorTable t = core::BuildErrorTable(r, kCWindows);
    EXPECT_EQ(t[10], "Windows has shut down module WIN32.DLL.  Please re-start Windows.");
    EXPECT_EQ(t[36],
              "You system clock has been adjusted for Bogota time. Please consult your manual.");
    EXPECT_EQ(t[44],
              "Module SECURITY.DLL has been compromised.  Please power down immediatley to save "
              "data.");
    EXPECT_EQ(t[17], "?");
    EXPECT_EQ(t[19], "7");
    EXPECT_EQ(t[21], "Windows has det..............ERROR!");
    // Row 0 is blank, as the first test shows, so the loop starts at 1.
    for (int i = 1; i <= 50; ++i) EXPECT_FALSE(t[static_cast<std::size_t>(i)].empty()) << i;
}

TEST(BuildErrorTable, RowThirteenQuotesTheWindowsDirectory) {
    ScriptedRandom r(0.0f);
    EXPECT_EQ(core::BuildErrorTable(r, kCWindows)[13],
              "All files in C:\\WINDOWS have been deleted. Please reinstall Windows.");
    // A query that returns 0 leaves an empty name between the two spaces; the row is still built.
    EXPECT_EQ(core::BuildErrorTable(r, kFailing)[13],
              "All files in  have been deleted. Please reinstall Windows.");
}

TEST(GetWindowsDir, CutsAtTheFirstNulOrTakesTheWholeBuffer) {
    EXPECT_EQ(core::GetWindowsDir(kCWindows), "C:\\WINDOWS");
    EXPECT_EQ(core::GetWindowsDir(kFailing), "");
    EXPECT_EQ(core::GetWindowsDir(nullptr), "");

    unsigned seenSize = 0;
    // Fills the whole buffer and returns its size, so there is no NUL to stop at and the length
    // alone must bound the result.
    const core::WindowsDirQuery full = [&seenSize](char* b, unsigned n) {
        seenSize = n;
        std::memset(b, 'X', n);
        return n;
    };
    EXPECT_EQ(core::GetWindowsDir(full), std::string(145, 'X'));
    EXPECT_EQ(seenSize, 145u);

    const core::WindowsDirQuery embedded = [](char* b, unsigned) {
        std::memcpy(b, "C:\\W\0IN", 7);
        return 7u;
    };
    EXPECT_EQ(core::GetWindowsDir(embedded), "C:\\W");
}

TEST(FillProgramList, EmptyBeforeAndTheFixedNamesAfter) {
    core::ProgramList programs;
    for (int i = 1; i <= 25; ++i) EXPECT_EQ(programs(i), "");
    core::FillProgramList(programs);
    EXPECT_EQ(programs(1), "WIN");
    EXPECT_EQ(programs(5), "MSPUB");
    EXPECT_EQ(programs(25), "PLUS");
    // Slots run from 1 to 25; reading just outside them gives an empty string.
    EXPECT_EQ(programs(0), "");
    EXPECT_EQ(programs(26), "");
}

}  // namespace
