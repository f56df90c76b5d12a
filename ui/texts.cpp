/*
 * Assembles the fixed texts of the windows, joining their lines with a single break character. The
 * titles take the version from the caller, and the about message ends with the contact address
 * compiled into the build.
 */
#include "ui/texts.h"

#ifndef WUGGLE_CONTACT
#error "WUGGLE_CONTACT must name the contact address of the build"
#endif

namespace ui {

namespace {

// One character, not a CR LF pair, so two in a row give exactly one empty line.
constexpr char kBreak = '\r';

}  // namespace

std::string ControlTitleText(const std::string& version) {
    // The std::string must come first: a bare literal plus a char would be pointer arithmetic, not
    // joining.
    return std::string("Telmor's Wuggle Win 95 Error Generator") + kBreak + version;
}

std::string HelpText() {
    // Every line, the empty ones included, ends with one break; the last one too.
    static const char* const kLines[] = {
        "Welcome to Wuggle Windows Error Generator v1.10!",
        "",
        "This program is the model of simplicity.  You need to make two choices and then click "
        "the GO! button.",
        "",
        "The two choices you need to make are the following:",
        "RANDOM NUMBER - Will generate two random numbers within the parameters selected (ie: "
        "1-10 etc.)",
        "TIME LAPSE - The time lapse between number generations.",
        "",
        "The values selected in the random number and time lapse generator will determine how "
        "quickly errors will appear.",
        "",
        "EXAMPLE:",
        "Setting the values to SMALL and 1/4 second will cause the program to generate two "
        "numbers every 1/4 second (very quick!)",
        "Setting the values to SUPER and 2 seconds will cause the program to generate two "
        "numbers every 2 seconds (very long time between errors!)",
    };
    // An empty entry adds only its break, so "a" followed by "" becomes a, break, break.
    std::string text;
    for (const char* line : kLines) {
        text += line;
        text += kBreak;
    }
    return text;
}

// Unlike the control window's title, this one also ends with a break after the version.
std::string AboutTitleText(const std::string& version) {
    return std::string("TELMOR'S WUGGLE WINDOWS 95 ERROR GENERATOR") + kBreak + version + kBreak;
}

std::string AboutMessageText() {
    std::string text;
    text += kBreak;  // the message opens with an empty line
    text +=
        "This program is completely harmless. It displays random (and often nonsense) error "
        "messages.";
    // The first break ends the sentence, the second leaves an empty line before the next
    // paragraph.
    text += kBreak;
    text += kBreak;
    text +=
        "The author of this program will not be held responsible for any damage, deaths, job "
        "losses, world wars or any other act caused directly or indirectly by the use of this "
        "program.";
    text += kBreak;
    text += "USE AT YOUR OWN RISK!";
    text += kBreak;
    text += "Any comments or suggestions can be sent to ";
    text += ContactAddress();
    // No break follows the address, so the message ends on its last character.
    return text;
}

// The lines are broken by hand, so their length should suit the label's fixed width of 3435. The
// opening line repeats the caption the layout gives lblBADERROR.
std::string CrashMainText() {
    std::string text = "This program has performed an illegal operation";
    text += kBreak;
    text += "and will be shut down.";
    text += kBreak;
    text += kBreak;
    text += "If the problem persists, contact the";
    text += kBreak;
    text += "program vendor.";
    return text;
}

// The one place that expands the macro; the about message gets the address through this call.
const char* ContactAddress() {
    return WUGGLE_CONTACT;
}

}  // namespace ui
