/*
 * Checks how a record's mask digit picks the member thumbnails to light, and how a credits line is
 * matched against one fixed phrase.
 */
#include "browse/record_fields.h"

#include <gtest/gtest.h>

#include "database/records.h"

using namespace browse;
using database::maskValue;

TEST(LitThumbnails, MaskBitsLightTheirMembers) {
    // Bits 8, 4, 2, 1 belong to MemberPic4, MemberPic3, MemberPic1, MemberPic2.
    struct Case {
        char digit;
        std::array<bool, 4> lit;
    };
    // The array runs from MemberPic1 to MemberPic4. A is 10, or 8 + 2, so the fourth and the first
    // light up; x is no hex digit and lights none.
    for (Case c : {Case{'A', {true, false, false, true}},
                   {'F', {true, true, true, true}},
                   {'0', {false, false, false, false}},
                   {'x', {false, false, false, false}},
                   {'1', {false, true, false, false}},
                   {'2', {true, false, false, false}},
                   {'4', {false, false, true, false}},
                   {'8', {false, false, false, true}}})
        EXPECT_EQ(litThumbnails(maskValue(c.digit)), c.lit) << c.digit;
}

TEST(WordByOrlan, AnyMixOfCaseButNothingElse) {
    for (std::string_view credits : {"Word by Orlan", "WORD BY ORLAN", "word BY orlan"})
        EXPECT_TRUE(wordByOrlan(credits)) << credits;
    // The whole text has to match, so a single trailing blank is enough to fail.
    for (std::string_view credits : {"Word by Orlan ", "Words by Orlan", "Halvard", ""})
        EXPECT_FALSE(wordByOrlan(credits)) << credits;
}
