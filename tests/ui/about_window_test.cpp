/*
 * Checks the texts and the centred position the about window has right after start-up, and the
 * form of the contact string the build sets.
 */
#include <gtest/gtest.h>

#include <string>

#include "program_fixture.h"

namespace ui_testing {
namespace {

TEST_F(ProgramTest, AboutWindowHoldsTitleVersionAndNoticeFromStartUp) {
    EXPECT_EQ(ctl("frmABOUT", "panTITLE").caption,
              "TELMOR'S WUGGLE WINDOWS 95 ERROR GENERATOR\rv1.10.980130\r");
    EXPECT_EQ(ctl("frmABOUT", "panMESSAGE").caption, ExpectedAboutMessage());
    EXPECT_EQ(win("frmABOUT").caption, "About Wuggle Errors . . .");
    // 6690 + 90 by 6225 + 405 outer, on 15360 x 11520.
    EXPECT_EQ(win("frmABOUT").left, 4290);
    // Half the space left over: (11520 - 6630) / 2 = 2445, and across (15360 - 6780) / 2 = 4290.
    EXPECT_EQ(win("frmABOUT").top, 2445);
}

TEST(AboutWindowContact, IsAReservedExampleAddressUnlessTheBuildSaysOtherwise) {
    const std::string contact = WUGGLE_CONTACT;
    EXPECT_NE(contact.find('@'), std::string::npos);
    EXPECT_EQ(contact.find_first_of("\r\n"), std::string::npos);
}

}  // namespace
}  // namespace ui_testing
