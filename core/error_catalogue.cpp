/*
 * Composes the fifty fake error messages of one tick and supplies the fixed program names.
 * BuildErrorTable takes six values from the random stream, asks the query it is handed for the
 * Windows directory, and splices both into rows whose numbers serve as the picks in the tick code.
 * It neither reseeds nor keeps anything between calls, so the texts depend on where the stream
 * stands when it is called. FillProgramList works apart from the stream and overwrites the
 * caller's list.
 */
#include "core/error_catalogue.h"

#include <cstdint>
#include <cstring>

#include "core/number_text.h"
#include "core/tick_draws.h"

namespace core {

namespace {

// Position decides the number: entry 0 here becomes program 1, so WIN is 1 and PLUS is 25. A
// surplus name fails to compile, but a missing one leaves a null pointer that FillProgramList
// would assign to a std::string, which is undefined.
constexpr std::array<const char*, ProgramList::kCount> kProgramNames = {
    "WIN",   "MSOFFICE", "WP",       "LOTUS",    "MSPUB",   "NETSCAPE", "EXCEL",
    "NOTES", "QMODEM",   "EXCHANGE", "IEXPLORE", "NOTEPAD", "CALC",     "WORDPRO",
    "LOGON", "WINNT",    "SCANDISK", "AGENT",    "PAINT",   "WIN95",    "ACCESS",
    "DOOM",  "TERMINAL", "THEMES",   "PLUS"};

}  // namespace

std::string GetWindowsDir(const WindowsDirQuery& query) {
    char buffer[kWindowsDirBufferSize];
    std::memset(buffer, 0, sizeof buffer);
    // Calling an empty std::function throws, so without this test a caller could not pass an empty
    // query and get the empty text.
    if (query) query(buffer, kWindowsDirBufferSize);
    // The search is bounded by the buffer because the query may leave no NUL in it. With
    // C:\WINDOWS written, the NUL is found at offset 10 and ten characters are kept.
    const void* nul = std::memchr(buffer, 0, sizeof buffer);
    const std::size_t length =
        nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - buffer) : sizeof buffer;
    return std::string(buffer, length);
}

// Long on purpose: the fifty rows stand in one list, in the order of the picks that choose
// them, so that row n is the n-th entry a reader counts; only the six draws come before them.
ErrorTable BuildErrorTable(RandomSource& random, const WindowsDirQuery& query) {
    TickDraws drawn;
    // The range of 1 is only a filler: ChoicesOf uses it for the two numbers, which this part does
    // not draw.
    drawn.drawPart(random, true, 1);
    // A float holds whole numbers up to 2^24 exactly, so values up to 9998 reach TextOf unchanged.
    const float sngADDR1 = static_cast<float>(drawn[TickDraw::Address1]);
    const float sngADDR2 = static_cast<float>(drawn[TickDraw::Address2]);
    const float sngIP1 = static_cast<float>(drawn[TickDraw::Ip1]);
    const float sngIP2 = static_cast<float>(drawn[TickDraw::Ip2]);
    const float sngIP3 = static_cast<float>(drawn[TickDraw::Ip3]);
    const std::int16_t intIP4 = static_cast<std::int16_t>(drawn[TickDraw::Ip4]);

    // Composed once, so the rows that cite an address all show the same one within a tick. Draws
    // of 0.5 and 0.25 give floor(4999.5) and floor(2499.75), hence 4999:2499.
    const std::string address = TextOf(sngADDR1) + ":" + TextOf(sngADDR2);
    const std::string windowsDir = GetWindowsDir(query);

    ErrorTable t;
    t[1] = "Error starting OLE32.DLL! Please consult your manual.";
    t[2] = "Windows has performed an illegal operation and must be shut down.";
    t[3] = "Browse.";
    // The parts of the address in row 5 run from 0 to 254; four draws of 0.5 give floor(127.5)
    // each, so 127.127.127.127.
    t[4] = "Error in module VBA32.DLL as address " + address + ". Please restart Windows.";
    t[5] = "Windows has detected an IP conflict at address " + TextOf(sngIP1) + "." +
           TextOf(sngIP2) + "." + TextOf(sngIP3) + "." + TextOf(intIP4) +
           ". Please shut down and restart Windows.";
    t[6] = "An error has occurred in module pukepod.dll at address " + address +
           ". Please shut down Windows.";
    t[7] = "Your FAT has been corrupted! Files may be lost!";
    // Rows 8, 15 and 23 are asked with Abort, Retry and Ignore, and FollowUpFor chooses its texts
    // by the same numbers, so moving one of them means changing both places in error_tick.cpp.
    t[8] = "Error reading drive C:";
    t[9] = "Windows has detected a virus at address " + address + ". Please consult your manual.";
    t[10] = "Windows has shut down module WIN32.DLL.  Please re-start Windows.";
    t[11] =
        "REGSERV.EXE has detected a registry error at HKEY_ROOT_WIN32. Please delete the Windows "
        "registry.";
    t[12] = "The file MFC20.DLL has been overwritten with MFC10.DLL. Please restart Windows.";
    // An empty directory text still gives a sentence, only with two spaces where the path would
    // stand.
    t[13] = "All files in " + windowsDir + " have been deleted. Please reinstall Windows.";
    t[14] = "SCANDISK.EXE has caused an error in FAT32.DLL at address " + address +
            ". Please restart Windows.";
    t[15] = "Error at address " + address + ".";
    t[16] = "Drive C: has been formatted.";
    t[17] = "?";
    t[18] = "!ERROR!";
    t[19] = "7";
    t[20] = "Error formatting drive F:";
    t[21] = "Windows has det..............ERROR!";
    t[22] = "Your program has now been erased.";
    t[23] = "Disk detected in drive A:";
    t[24] =
        "Windows has detected module NOVELL.DLL is conflicting with WIN95.DLL.  Module NOVELL.DLL "
        "has been deleted.";
    t[25] = "WARNING! System resources are extremely low!";
    t[26] = "Your mailbox is full.";
    t[27] = "A virus has been detected in FAT.DLL! Some files may have been lost!";
    t[28] =
        "WIN.COM has been infected with the Stoned virus.  Please delete this file and restart "
        "Windows.";
    t[29] = "OLE32.DLL has been modified!";
    t[30] = "Your program has corrupted Windows! Please shut down and restart.";
    t[31] = "Your RAM has static charge. Please consult your hardware manufacturer.";
    t[32] = "Drive C: is being misreported as Drive Q:";
    t[33] = "Your monitor has been damaged. Please consult your manual.";
    t[34] = "Windows can no longer detect Plug and Play devices. Please reinstall Windows.";
    t[35] = "Your computer's CMOS has been erased. Please reboot.";
    t[36] = "You system clock has been adjusted for Bogota time. Please consult your manual.";
    t[37] = "Module ~~~~~~~~.~~~ has been replaced with ZORP.DLL. Please restart Windows.";
    t[38] =
        "Windows has detected a software conflict with your mouse and WIN32.DLL. Please replace "
        "your mouse.";
    t[39] = "Your keyboard has a stuck key. Please consult your manual.";
    t[40] = "Internal system error! Please remove disk from Drive C:";
    t[41] = "Power surge detected. Please shut down your computer.";
    t[42] = "You must exit Windows to recover your FAT.";
    t[43] = "Severe memory error! Please shut down Windows immediately!";
    t[44] =
        "Module SECURITY.DLL has been compromised.  Please power down immediatley to save data.";
    t[45] = "A bug has been detected in module MPFC40.DLL. Please contact your vendor.";
    t[46] = "Windows has caused a page fault at " + address + ". You must reinstall Windows.";
    t[47] = "Critical system error! Please press RESET to continue.";
    t[48] = "SYSTEM.INI has been corrupted by WIN.INI. Please consult your manual.";
    t[49] =
        "Drive C: has suffered a severe data crash.  Please reset the computer immediately to "
        "save any remaining data!";
    // A row after this one would need a larger ErrorTable and a higher kFirstCrashPick, since
    // picks from 51 on never read the table.
    t[50] = "Module MSCFRT20.OCX has been replaced by PROGMAN.INI. You must reinstall Windows!";
    return t;
}

void FillProgramList(ProgramList& programs) {
    for (int i = 1; i <= ProgramList::kCount; ++i) {
        programs.at(i) = kProgramNames[static_cast<std::size_t>(i - 1)];
    }
}

}  // namespace core
