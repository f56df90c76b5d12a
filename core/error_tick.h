#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/error_catalogue.h"
#include "core/message_box_codes.h"
#include "core/module1.h"
#include "core/random_source.h"

namespace core {

struct MessageBoxCall {
    std::string text;
    BoxStyle style = BoxStyle::StopOk;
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

// The title of every box a tick itself brings up.
inline constexpr const char* kTickBoxTitle = "Fatal Error";

// One whole tick of the engine: reseeds, builds the catalogue, rewrites the program list,
// draws intPROGRAM, the pick and the two numbers (ten draws in all) and decides.
TickDecision RunTick(Module1& module, RandomSource& random, const WindowsDirQuery& query);

// The box that follows an Abort/Retry/Ignore box of `pick` answered with `answer`; nothing
// for an answer other than Abort, Retry or Ignore.
std::optional<MessageBoxCall> FollowUpFor(int pick, BoxAnswer answer);

}  // namespace core
