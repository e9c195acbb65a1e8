/*
 * Pins down how the packed text of an album record turns into the texts shown for it: release
 * dates, and chart peaks with their weeks and certifications. The formatting functions are tried
 * on single fields first, then splitAlbum and albumTexts on records as a whole. A result is a
 * Figure, a text with a flag that says whether the value is known, and that flag also decides the
 * label colour. Much of the input is odd or cut short, because such records must still format.
 */
#include "browse/album_text.h"

#include <gtest/gtest.h>

using namespace browse;
using database::splitAlbum;

TEST(ReleaseDate, FormatsDayMonthNameAndCentury) {
    struct Case {
        std::string_view date;
        bool sometime;
        Figure figure;
    };
    // Six digits are day, month and a two-digit year, always taken as 19xx: "010100" is 1 January
    // 1900, with the leading zero of the day dropped. A lone "-" stands for no date, whether or
    // not the "Some" form is allowed.
    for (const Case& c : {Case{"281077", false, {"28 October 1977", true}},
                          {"050385", false, {"5 March 1985", true}},
                          {"010100", false, {"1 January 1900", true}},
                          {"311299", true, {"31 December 1999", true}},
                          {"-", false, {"", false}},
                          {"-", true, {"", false}},
                          {"Some95", true, {"Sometime in 1995?", true}},
                          {"", false, {"", false}}}) {
        Figure got = releaseDate(c.date, c.sometime);
        EXPECT_EQ(got, c.figure) << c.date;
        EXPECT_EQ(got.labelColour(),
                  c.figure.known ? platform::colours::kGreen : platform::colours::kDarkGreen);
    }
}

TEST(ReleaseDate, OddDatesAreShownAsWritten) {
    // Only the US date knows "Some95"; a bad month is no month at all.
    EXPECT_EQ(releaseDate("Some95").text, "Some95");
    // Months 13 and 00 have no name, so the digits come back unchanged.
    EXPECT_EQ(releaseDate("011377").text, "011377");
    EXPECT_EQ(releaseDate("000077").text, "000077");
}

TEST(ReleaseDate, ADateCutShortByTheRecordEndIsNoDate) {
    // All are shorter than the six characters of a date. Unlike a bad month they are not shown as
    // written but give an empty figure, with the "Some" form allowed or not.
    for (std::string_view shortDate : {"2", "28", "281", "2810", "28107", "So", "Some9"}) {
        EXPECT_EQ(releaseDate(shortDate), Figure{}) << shortDate;
        EXPECT_EQ(releaseDate(shortDate, true), Figure{}) << shortDate;
    }
}

// Records cut short anywhere in their head, as fuzzing the formatting found them: each
// formats without throwing, and the fields it lacks are empty.
TEST(AlbumTexts, RecordsCutShortFormatWithEmptyFields) {
    for (std::string_view record : {"|0`1", "|0`12", "|0`123", "|0`-1", "|0`-12", "|0`-Some", "|",
                                    "|0", "|0`", "|0`281077-0", "|0`2810771"}) {
        const AlbumTexts texts = albumTexts(splitAlbum(record));
        EXPECT_EQ(texts.usDate, Figure{}) << record;
        for (const Figure& chart : texts.charts) EXPECT_EQ(chart, Figure{}) << record;
    }
    EXPECT_EQ(albumTexts(splitAlbum("|0`1")).ukDate, Figure{});
    // What is complete before the cut survives: the UK date is whole here, "-" fills the place of
    // the US date, and the chart block breaks off after one digit.
    EXPECT_EQ(albumTexts(splitAlbum("|0`281077-0")).ukDate.text, "28 October 1977");
}

TEST(ChartFigures, PeaksWeeksAndCertifications) {
    // The chart block is 16 characters: four two-digit peaks, then four two-digit weeks in the
    // same order, with "--" for none. In "0312----08100000" the first figure has peak 3 and 8
    // weeks. Only a peak makes a figure known; weeks or a certification without one still give
    // text. A certification of blanks counts as none.
    struct Case {
        std::string_view chart;
        std::array<std::string_view, 4> certifications;
        std::array<Figure, 4> figures;
    };
    const Case cases[] = {
        {"01------12------",
         {"Gold", "", "", ""},
         {{{"1  (12 weeks on chart) - Gold", true}, {"", false}, {"", false}, {"", false}}}},
        {"------------05--",
         {"", "", "  ", ""},
         {{{"", false}, {"", false}, {"  (5 weeks on chart)", false}, {"", false}}}},
        {"----------------",
         {"", "", "", ""},
         {{{"", false}, {"", false}, {"", false}, {"", false}}}},
        {"0312----08100000",
         {"Silver", "Platinum", "", "Gold"},
         {{{"3  (8 weeks on chart) - Silver", true},
           {"12  (10 weeks on chart) - Platinum", true},
           {"  (0 weeks on chart)", false},
           {"  (0 weeks on chart) - Gold", false}}}},
        {"----------------",
         {"Gold", " ", "", "Triple Gold "},
         {{{" - Gold", false}, {"", false}, {"", false}, {" - Triple Gold ", false}}}},
        {"40--------------",
         {"", "", "", ""},
         {{{"40", true}, {"", false}, {"", false}, {"", false}}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chartFigures(c.chart, c.certifications), c.figures) << c.chart;
}

TEST(ChartFigures, ABlockCutShortLeavesTheMissingFiguresEmpty) {
    // Holds peaks 01 and 02 and half of a third, which counts as missing. With no weeks in the
    // block, the whole peaks stand alone.
    std::array<Figure, 4> figures = chartFigures("01020", {"", "", "", ""});
    EXPECT_EQ(figures[0], (Figure{"1", true}));
    EXPECT_EQ(figures[1], (Figure{"2", true}));
    EXPECT_EQ(figures[2], (Figure{"", false}));
    EXPECT_EQ(figures[3], (Figure{"", false}));
}

TEST(AlbumTexts, ComposesAWholeRecord) {
    // After the backquote come the UK date 120370, the US date Some95, the 16 characters of the
    // chart block and the first certification.
    AlbumTexts texts = albumTexts(splitAlbum("|F0`120370Some950312----08100000Silver````Text"));
    EXPECT_EQ(texts.ukDate.text, "12 March 1970");
    EXPECT_EQ(texts.usDate.text, "Sometime in 1995?");
    EXPECT_EQ(texts.charts[0].text, "3  (8 weeks on chart) - Silver");
}
