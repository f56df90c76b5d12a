#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/error_catalogue.h"
#include "core/module1.h"
#include "core/random_source.h"

namespace core {

// Message-box style codes, the values of the Windows flags.
constexpr int kStyleStopOk = 16;                // MB_ICONERROR
constexpr int kStyleStopAbortRetryIgnore = 18;  // MB_ICONERROR | MB_ABORTRETRYIGNORE
constexpr int kStyleExclamationOk = 48;         // MB_ICONWARNING
constexpr int kStyleInformationOk = 64;         // MB_ICONINFORMATION

// Answer codes of the Abort, Retry and Ignore buttons.
constexpr int kAnswerAbort = 3;
constexpr int kAnswerRetry = 4;
constexpr int kAnswerIgnore = 5;

struct MessageBoxCall {
    std::string text;
    int style = 0;
    std::string title;
    bool operator==(const MessageBoxCall& o) const {
        return text == o.text && style == o.style && title == o.title;
    }
};

enum class TickAction {
    Nothing,           // the two numbers differ
    MessageBox,        // one OK box
    AbortRetryIgnore,  // a box whose answer chooses a follow-up
    CrashDialog,       // present the crash dialog
};

// What one tick decided. The window layer acts on it; the engine shows nothing itself.
struct TickDecision {
    TickAction action = TickAction::Nothing;
    std::int16_t pick = 0;
    float sngNUMBER1 = 0;
    std::int16_t intNUMBER2 = 0;
    MessageBoxCall box;  // for MessageBox and AbortRetryIgnore
};

// One whole tick of the engine: reseeds, builds the catalogue, rewrites the program list,
// draws intPROGRAM, the pick and the two numbers (ten draws in all) and decides.
TickDecision RunTick(Module1& module, RandomSource& random, const WindowsDirQuery& query);

// The box that follows an Abort/Retry/Ignore box of `pick` answered with `answer`; nothing
// for an answer other than Abort, Retry or Ignore.
std::optional<MessageBoxCall> FollowUpFor(int pick, int answer);

}  // namespace core
