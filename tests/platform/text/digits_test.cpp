/*
 * Checks how text fields become numbers and back, with tables of inputs. digitsValue is strict and
 * gives no value for a field it refuses, leadingNumber takes what it can and falls back to 0, and
 * threeDigits writes a number with zeros in front.
 */
#include "platform/text/digits.h"

#include <gtest/gtest.h>

using platform::digitsValue;
using platform::leadingNumber;

TEST(DigitsValue, OnlyAFieldOfDigitsIsANumber) {
    struct Case {
        std::string_view field;
        std::optional<int> value;
    };
    // 2147483647 is the largest int; one more gives no value instead of wrapping round.
    for (const Case& c : {Case{"007", 7},
                          {"600", 600},
                          {"0", 0},
                          {"2147483647", 2147483647},
                          {"", std::nullopt},
                          {"-3", std::nullopt},
                          {"+3", std::nullopt},
                          {" 3", std::nullopt},
                          {"3 ", std::nullopt},
                          {"1x", std::nullopt},
                          {"2147483648", std::nullopt}})
        EXPECT_EQ(digitsValue(c.field), c.value) << c.field;
}

TEST(LeadingNumber, TheNumberBeforeAnythingElse) {
    struct Case {
        std::string_view field;
        int value;
    };
    // A result of 0 may mean a real zero, no number in front, a minus sign or a number too large
    // for an int.
    for (const Case& c : {Case{"12", 12},
                          {" 7x", 7},
                          {"01", 1},
                          {"", 0},
                          {"x1", 0},
                          {"--", 0},
                          {"-5", 0},
                          {"99999999999", 0}})
        EXPECT_EQ(leadingNumber(c.field), c.value) << c.field;
}

// Three is the least width, not a limit: 1000 keeps its four digits, and -1 gets no zeros.
TEST(ThreeDigits, ZerosInFrontUpToThreeDigits) {
    for (const auto& [number, text] :
         {std::pair{7, "007"}, {42, "042"}, {600, "600"}, {1000, "1000"}, {0, "000"}, {-1, "-1"}})
        EXPECT_EQ(platform::threeDigits(number), text) << number;
}
