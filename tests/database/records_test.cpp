/*
 * Feeds short hand-written records to the record parsers and checks the fields, kinds and
 * reference numbers that come back. A record opens with a character for its kind, and in the kinds
 * that carry fields a hex mask digit follows. Backquotes end most fields, while an album's dates
 * and chart are cut by width with no separator. The malformed cases pin down that short or odd
 * input yields empty fields, 0 or no value.
 */
#include "database/records.h"

#include <gtest/gtest.h>

using namespace database;

// Any character that is not a hex digit counts as 0, so the result alone cannot tell a bad digit
// from a real '0'.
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

// Only the first backquote separates; later ones, line breaks and tabs belong to the text.
TEST(SplitInfo, PhotoNumberThenText) {
    InfoRecord info = splitInfo("~a3`First line\r\n\tsecond `with` ticks");
    EXPECT_EQ(info.mask, 10);
    EXPECT_EQ(info.photo, 3);
    EXPECT_EQ(info.text, "First line\r\n\tsecond `with` ticks");
}

TEST(SplitAlbum, FixedWidthsBetweenBackquotedFields) {
    const std::string record =
        "|F12`281077Some950312----08100000Silver``Gold ``The album.\r\nMore.";
    // After "|F12`" come six characters of UK date, six of US date and sixteen of chart. Four
    // backquotes then end the certifications, where empty ones and the trailing space of "Gold "
    // are kept.
    AlbumRecord album = splitAlbum(record);
    EXPECT_EQ(album.mask, 15);
    EXPECT_EQ(album.cover, 12);
    EXPECT_EQ(album.ukDate, "281077");
    EXPECT_EQ(album.usDate, "Some95");
    EXPECT_EQ(album.chart, "0312----08100000");
    EXPECT_EQ(album.certifications, (std::array<std::string_view, 4>{"Silver", "", "Gold ", ""}));
    EXPECT_EQ(album.text, "The album.\r\nMore.");
}

// A date that starts with '-' is one character wide instead of six, so the 18 dashes split into 1,
// 1 and 16.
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
    // A cut date keeps what is left of it, and a one-character dash date still leaves the next six
    // characters to the US date.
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
    // A single leftover character is no lyric, but afterComments still holds it.
    EXPECT_EQ(splitSong("&0a`b`x").afterComments, "x");
    EXPECT_EQ(splitSong("&0only credits").credits, "only credits");
}

// Nothing is skipped to find the kind, so a leading space makes a song record Unknown.
TEST(RecordKind, TheFirstCharacterSaysWhatARecordIs) {
    struct Case {
        std::string_view record;
        RecordKind kind;
    };
    for (const Case& c : {Case{"#", RecordKind::NoText},
                          {"##", RecordKind::NoText},
                          {"~0`text", RecordKind::Information},
                          {"|", RecordKind::Album},
                          {"&3a`b`c", RecordKind::Song},
                          {"@", RecordKind::PageSwitch},
                          {"^017", RecordKind::Reference},
                          {"", RecordKind::Unknown},
                          {"$~0`x", RecordKind::Unknown},
                          {" &0``", RecordKind::Unknown}})
        EXPECT_EQ(recordKind(c.record), c.kind) << c.record;
}

// Stricter than recordKind, which also reports "##" as NoText.
TEST(IsNoText, OnlyTheHashAlone) {
    EXPECT_TRUE(isNoText("#"));
    for (std::string_view record : {"##", "#\r\n", "", "~0`#"})
        EXPECT_FALSE(isNoText(record)) << record;
}

// The last three characters must all be digits: "^x105" gives 105 - 2 = 103. "^001" gives -1, so
// having a value does not mean it is a usable index.
TEST(ReferenceTarget, TheLastThreeDigitsLessTwo) {
    struct Case {
        std::string_view record;
        std::optional<int> target;
    };
    for (const Case& c : {Case{"^017", 15},
                          {"^x105", 103},
                          {"^002", 0},
                          {"^001", -1},
                          {"^abc", std::nullopt},
                          {"^1x5", std::nullopt},
                          {"^12", std::nullopt},
                          {"^", std::nullopt}})
        EXPECT_EQ(referenceTarget(c.record), c.target) << c.record;
}
