#include "browse/record_fields.h"

#include <gtest/gtest.h>

using namespace browse;

TEST(MaskValue, ReadsOneHexDigitInEitherCase) {
    struct Case {
        char digit;
        int value;
    };
    for (Case c : {Case{'0', 0},
                   {'7', 7},
                   {'9', 9},
                   {'A', 10},
                   {'a', 10},
                   {'F', 15},
                   {'f', 15},
                   {'G', 0},
                   {'g', 0},
                   {'-', 0},
                   {' ', 0},
                   {'`', 0}})
        EXPECT_EQ(maskValue(c.digit), c.value) << c.digit;
}

TEST(LitThumbnails, MaskBitsLightTheirMembers) {
    // Bits 8, 4, 2, 1 belong to MemberPic4, MemberPic3, MemberPic1, MemberPic2.
    struct Case {
        char digit;
        std::array<bool, 4> lit;
    };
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

TEST(SplitInfo, PhotoNumberThenText) {
    InfoRecord info = splitInfo("~a3`First line\r\n\tsecond `with` ticks");
    EXPECT_EQ(info.mask, 10);
    EXPECT_EQ(info.photo, 3);
    EXPECT_EQ(info.text, "First line\r\n\tsecond `with` ticks");
}

TEST(SplitAlbum, FixedWidthsBetweenBackquotedFields) {
    const std::string record =
        "|F12`281077Some950312----08100000Silver``Gold ``The album.\r\nMore.";
    AlbumRecord album = splitAlbum(record);
    EXPECT_EQ(album.mask, 15);
    EXPECT_EQ(album.cover, 12);
    EXPECT_EQ(album.ukDate, "281077");
    EXPECT_EQ(album.usDate, "Some95");
    EXPECT_EQ(album.chart, "0312----08100000");
    EXPECT_EQ(album.certifications, (std::array<std::string_view, 4>{"Silver", "", "Gold ", ""}));
    EXPECT_EQ(album.text, "The album.\r\nMore.");
}

TEST(SplitAlbum, DashDatesTakeOneCharacter) {
    AlbumRecord album = splitAlbum("|2`------------------````Solo debut.");
    EXPECT_EQ(album.cover, 0);  // an empty cover field counts as 0
    EXPECT_EQ(album.ukDate, "-");
    EXPECT_EQ(album.usDate, "-");
    EXPECT_EQ(album.chart, "----------------");
    EXPECT_EQ(album.text, "Solo debut.");
}

TEST(SplitAlbum, ARecordCutShortGivesEmptyFieldsAndNoCrash) {
    for (std::string_view record : {"|", "|3", "|3`", "|3`2810", "|3`281077-01", "|3`-050385"}) {
        AlbumRecord album = splitAlbum(record);
        EXPECT_TRUE(album.text.empty()) << record;
        EXPECT_LE(album.chart.size(), 16u) << record;
    }
    EXPECT_EQ(splitAlbum("|3`2810").ukDate, "2810");
    EXPECT_EQ(splitAlbum("|3`-050385").usDate, "050385");
}

TEST(SplitSong, CreditsCommentsAndLyrics) {
    SongRecord song =
        splitSong("&3Word by Orlan`Sung live.`Down at the quay\r\nthe boats come home");
    EXPECT_EQ(song.mask, 3);
    EXPECT_EQ(song.credits, "Word by Orlan");
    EXPECT_EQ(song.comments, "Sung live.");
    EXPECT_EQ(song.lyrics, "Down at the quay\r\nthe boats come home");
}

TEST(SplitSong, LyricsNeedAtLeastTwoCharacters) {
    struct Case {
        std::string_view record;
        std::string_view lyrics;
    };
    for (Case c : {Case{"&0a`b`xy", "xy"},
                   {"&0a`b`x", ""},
                   {"&0a`b`", ""},
                   {"&0a`b", ""},
                   {"&0", ""},
                   {"&", ""}})
        EXPECT_EQ(splitSong(c.record).lyrics, c.lyrics) << c.record;
    EXPECT_EQ(splitSong("&0only credits").credits, "only credits");
}

TEST(WordByOrlan, AnyMixOfCaseButNothingElse) {
    for (std::string_view credits : {"Word by Orlan", "WORD BY ORLAN", "word BY orlan"})
        EXPECT_TRUE(wordByOrlan(credits)) << credits;
    for (std::string_view credits : {"Word by Orlan ", "Words by Orlan", "Halvard", ""})
        EXPECT_FALSE(wordByOrlan(credits)) << credits;
}
