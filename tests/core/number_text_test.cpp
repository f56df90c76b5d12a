/*
 * Checks that TextOf writes whole numbers as bare digits, with no decimal point or padding, for
 * both floats and 16-bit integers.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(TextOf, PlainDigitsForFloatsAndShortsAlike) {
    EXPECT_EQ(core::TextOf(0.0f), "0");
    EXPECT_EQ(core::TextOf(7.0f), "7");
    EXPECT_EQ(core::TextOf(56.0f), "56");
    EXPECT_EQ(core::TextOf(1234.0f), "1234");
    EXPECT_EQ(core::TextOf(9998.0f), "9998");
    EXPECT_EQ(core::TextOf(static_cast<std::int16_t>(254)), "254");
    EXPECT_EQ(core::TextOf(static_cast<std::int16_t>(0)), "0");
    // Negative zero must lose its sign.
    EXPECT_EQ(core::TextOf(-0.0f), "0");
}

}  // namespace
