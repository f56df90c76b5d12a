#pragma once

#include <string>

namespace ui {

// The fixed texts of the three windows, byte for byte; a line break is character 13.

std::string ControlTitleText(const std::string& version);  // frmWUGGLE's panTITLE
std::string HelpText();                                    // the mnuHELP box
std::string AboutTitleText(const std::string& version);    // frmABOUT's panTITLE
std::string AboutMessageText();                            // frmABOUT's panMESSAGE
std::string CrashMainText();                               // frmBADERROR's lblBADERROR

// The titles of the boxes the control window brings up itself.
inline constexpr const char* kNoValueTitle = "No Value!";  // Go with no range or no lapse
inline constexpr const char* kHelpTitle = "HELP ME!";      // the mnuHELP box

// The address that ends the about message: fixed when the program is built.
const char* ContactAddress();

}  // namespace ui
