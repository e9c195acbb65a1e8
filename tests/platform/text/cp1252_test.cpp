#include "platform/text/cp1252.h"

#include <gtest/gtest.h>

// Every byte: letters fold onto their capitals, everything else stays.
TEST(Cp1252Upper, FoldsEachSmallLetterOntoItsCapitalAndLeavesTheRest) {
    for (int b = 0; b < 256; ++b) {
        int expected = b;
        if (b >= 'a' && b <= 'z') expected = b - 32;
        if (b >= 0xE0 && b <= 0xFE && b != 0xF7) expected = b - 32;  // à..þ, not ÷
        if (b == 0x9A || b == 0x9C || b == 0x9E) expected = b - 16;  // š œ ž
        if (b == 0xFF) expected = 0x9F;                              // ÿ
        EXPECT_EQ(static_cast<unsigned char>(cp1252::upper(static_cast<char>(b))), expected) << b;
    }
    // The capitals themselves, ß and µ (which have none) and ÷ never change.
    EXPECT_EQ(cp1252::upper("Caf\xe9 \xdf\xb5\xf7 \x9a\x9c\x9e\xff"),
              "CAF\xc9 \xdf\xb5\xf7 \x8a\x8c\x8e\x9f");
}

TEST(Cp1252TrimEnd, RemovesOnlyTrailingBlanks) {
    EXPECT_EQ(cp1252::trimEnd("  a b  "), "  a b");
    EXPECT_EQ(cp1252::trimEnd("   "), "");
    EXPECT_EQ(cp1252::trimEnd("a\t"), "a\t");
    EXPECT_EQ(cp1252::trimEnd("a\r\n "), "a\r\n");
}
