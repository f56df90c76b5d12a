#pragma once

// The message boxes' styles and answers, as the engine decides them and every host shows
// them. The values are those of the Windows flags and answer codes, so the Windows host
// passes them through unchanged.

namespace core {

enum class BoxStyle : int {
    StopOk = 16,                // MB_ICONERROR
    StopAbortRetryIgnore = 18,  // MB_ICONERROR | MB_ABORTRETRYIGNORE
    ExclamationOk = 48,         // MB_ICONWARNING
    InformationOk = 64,         // MB_ICONINFORMATION
};

enum class BoxAnswer : int {
    NotShown = 0,  // the box could not be shown
    Ok = 1,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
};

constexpr int Code(BoxStyle s) {
    return static_cast<int>(s);
}
constexpr int Code(BoxAnswer a) {
    return static_cast<int>(a);
}

}  // namespace core
