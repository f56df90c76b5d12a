/*
 * Decides what one tick of the engine does and which box follows an answer, without showing
 * anything. RunTick reseeds, has the catalogue built, refreshes the module's program list and
 * number, then compares two drawn numbers; only when they match does the pick select a message, an
 * Abort/Retry/Ignore box or the crash dialog. FollowUpFor keeps no state, so it needs the pick of
 * that box along with the answer.
 */
#include "core/error_tick.h"

#include "core/tick_draws.h"

namespace core {

namespace {

// Picks run from 1 to 55 and the table ends at row 50, so 51 to 55 must branch off before the
// table is indexed.
constexpr int kFirstCrashPick = 51;

// A pick added here also needs a case in FollowUpFor, or its answer leads to no second box.
bool IsAbortRetryIgnorePick(int pick) {
    return pick == 8 || pick == 15 || pick == 23;
}

}  // namespace

TickDecision RunTick(Module1& module, RandomSource& random, const WindowsDirQuery& query) {
    // Every tick reseeds before its first draw.
    random.reseed();
    // Must come before drawPart below: the catalogue takes the first six values after the reseed,
    // and swapping the two would hand those values to other fields.
    const ErrorTable strERRORS = BuildErrorTable(random, query);
    FillProgramList(module.strPROGRAMS);
    // A range of 0 (no run started) still draws; the numbers are then both 1.
    const int range = module.intRANGE > 0 ? module.intRANGE : 1;
    TickDraws drawn;
    drawn.drawPart(random, false, range);
    // Stored before the match test, so the program number changes even on a tick that shows
    // nothing.
    module.intPROGRAM = static_cast<std::int16_t>(drawn[TickDraw::Program] + 1);

    TickDecision d;
    d.pick = static_cast<std::int16_t>(drawn[TickDraw::Pick] + 1);
    d.sngNUMBER1 = static_cast<float>(drawn[TickDraw::Number1] + 1);
    d.intNUMBER2 = static_cast<std::int16_t>(drawn[TickDraw::Number2] + 1);

    // With range 10, draws of 0.35 and 0.37 both floor to 3 and become 4, so the tick acts; 0.42
    // would become 5 and end it here.
    if (static_cast<double>(d.sngNUMBER1) != static_cast<double>(d.intNUMBER2)) return d;

    if (d.pick >= kFirstCrashPick) {
        d.action = TickAction::CrashDialog;
    } else if (IsAbortRetryIgnorePick(d.pick)) {
        d.action = TickAction::AbortRetryIgnore;
        d.box = {strERRORS[static_cast<std::size_t>(d.pick)], BoxStyle::StopAbortRetryIgnore,
                 kTickBoxTitle};
    } else {
        d.action = TickAction::MessageBox;
        d.box = {strERRORS[static_cast<std::size_t>(d.pick)], BoxStyle::StopOk, kTickBoxTitle};
    }
    return d;
}

std::optional<MessageBoxCall> FollowUpFor(int pick, BoxAnswer answer) {
    // This filter lets the last return in cases 8 and 15 stand for Ignore.
    if (answer != BoxAnswer::Abort && answer != BoxAnswer::Retry && answer != BoxAnswer::Ignore) {
        return std::nullopt;
    }
    switch (pick) {
        case 8:
            if (answer == BoxAnswer::Abort) {
                return MessageBoxCall{"Windows has deleted WIN32.DLL. You must re-install Windows.",
                                      BoxStyle::ExclamationOk, "Corrupt Files Deleted"};
            }
            if (answer == BoxAnswer::Retry) {
                return MessageBoxCall{"Files recovered.", BoxStyle::InformationOk,
                                      "OLE32.DLL Recovered"};
            }
            return MessageBoxCall{
                "Windows has deleted all files in \\WINDOWS\\SYSTEM. Please re-install Windows.",
                BoxStyle::ExclamationOk, "Corrupt Files Deleted"};
        case 15:
            if (answer == BoxAnswer::Abort) {
                return MessageBoxCall{"Windows has been deleted.", BoxStyle::ExclamationOk,
                                      "Windows Deleted"};
            }
            if (answer == BoxAnswer::Retry) {
                return MessageBoxCall{"Fatal Error! Please restart Windows.",
                                      BoxStyle::InformationOk, "ERROR"};
            }
            return MessageBoxCall{
                "Your computer has been infected with the TAI-PAN virus. Please see your system "
                "administrator.",
                BoxStyle::ExclamationOk, "Virus Installed"};
        case 23:
            return MessageBoxCall{"Windows has deleted all files on drive A:.",
                                  BoxStyle::ExclamationOk, "Files Deleted"};
        default:
            return std::nullopt;
    }
}

}  // namespace core
