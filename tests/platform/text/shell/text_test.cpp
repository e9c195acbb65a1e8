/*
 * Checks the conversions between Windows-1252 bytes, whose lines end in CR LF, and the Qt strings
 * a text box holds, where a break is one character. The first tests cover the character set in
 * both directions, the later ones line breaks and the positions that shift because of them.
 */
#include "platform/text/shell/text.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Cp1252Text, EveryByteIsOneCharacterAndComesBackTheSame) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const QString text = fromCp1252(all);
    // Stops here on a wrong length, since the checks below index up to 0xFF.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toCp1252(text), all);
    // The upper half as Windows-1252 draws it; its five unassigned codes pass through.
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x92], QChar(0x2019));
    EXPECT_EQ(text[0x9F], QChar(0x0178));
    EXPECT_EQ(text[0xA0], QChar(0x00A0));
    EXPECT_EQ(text[0xE9], QChar(0x00E9));
    for (int unassigned : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(text[unassigned], QChar(unassigned)) << unassigned;
}

TEST(Cp1252Text, CharactersOutsideTheSetBecomeAQuestionMark) {
    EXPECT_EQ(toCp1252(QString::fromUtf8("a\u0100b\u4e2d\u20ac")), "a?b?\x80");
}

TEST(Cp1252Text, FitsTellsWhetherNothingWouldBecomeAQuestionMark) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_TRUE(fitsCp1252(fromCp1252(all)));
    // A real question mark fits, so looking for "?" in the converted bytes would not do as the
    // test.
    EXPECT_TRUE(fitsCp1252(u"?"));
    // U+0080 does not fit because byte 0x80 is the euro sign; the last is half a surrogate pair,
    // hence the explicit length of 1.
    for (const char16_t* outside : {u"\u0100", u"\u0080", u"\u4e2d", u"\xd83c"})
        EXPECT_FALSE(fitsCp1252(QString(reinterpret_cast<const QChar*>(outside), 1)))
            << int(outside[0]);
}

TEST(BoxText, RecordLineBreaksAreOneBreakInABoxAndBack) {
    struct Case {
        std::string bytes;
        QString box;
    };
    for (const Case& c : {Case{"one\r\ntwo", "one\ntwo"},
                          {"a\r\n\r\nb\r\n", "a\n\nb\n"},
                          {"\ttab", "\ttab"},
                          {"", ""}}) {
        EXPECT_EQ(boxText(c.bytes), c.box) << c.bytes;
        EXPECT_EQ(boxBytes(c.box), c.bytes) << c.bytes;
    }
    EXPECT_EQ(boxBytes(QString("a") + QChar::ParagraphSeparator + "b"), "a\r\nb");
    // Text pasted from elsewhere may break its lines otherwise.
    EXPECT_EQ(boxBytes("a\r\nb\rc"), "a\r\nb\r\nc");
}

TEST(BoxText, PositionsInTheBoxAndOffsetsInTheBytes) {
    const std::string bytes = "ab\r\ncd\r\n\r\ne";
    struct Case {
        int offset, position;
    };
    // Each CR LF passed takes one off: offset 10 lies behind three pairs, so its position is 7.
    for (const Case& c : {Case{0, 0}, {2, 2}, {4, 3}, {5, 4}, {8, 6}, {10, 7}, {11, 8}}) {
        EXPECT_EQ(boxPosition(bytes, c.offset), c.position) << c.offset;
        EXPECT_EQ(byteOffset(bytes, c.position), c.offset) << c.position;
    }
    EXPECT_EQ(boxPosition(bytes, 3), 3);  // inside a pair: the break itself
    // A position past the end gives the length of the bytes.
    EXPECT_EQ(byteOffset(bytes, 99), 11);
}
