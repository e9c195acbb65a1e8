/*
 * Compares the plain text made from an article, and the file name proposed for it, with complete
 * expected strings, so blank lines and the final CRLF count as much as the words. Each article
 * case fills the fields of one page kind, and the page value decides which of them are written.
 * The last test maps a vertical position to one of four tabs.
 */
#include "browse/article.h"

#include <gtest/gtest.h>

#include "browse/tab_strip.h"

using namespace browse;

// The title is cut to eight characters and its blanks become underscores: "Live at the Hall" is
// cut to "Live at ", giving "Live_at_". Shorter titles are not padded.
TEST(ProposedFileName, EightCharactersBlanksUnderscored) {
    struct Case {
        std::string_view title;
        std::string_view name;
    };
    for (Case c : {Case{"Live at the Hall", "Live_at_.txt"},
                   {"A B", "A_B.txt"},
                   {"Tavro", "Tavro.txt"},
                   {"Northbound", "Northbou.txt"},
                   {"Wolf Hour", "Wolf_Hou.txt"},
                   {"", ".txt"},
                   {"AB  ", "AB__.txt"},
                   {"Q&A: it?", "Q&A:_it?.txt"}})
        EXPECT_EQ(proposedFileName(c.title), c.name) << c.title;
}

TEST(ArticleText, InformationPage) {
    Article a;
    a.page = Article::InfoPage;
    a.title = "Tavro";
    a.heading = "Welcome";
    a.infoText = "Line one\r\nLine two";
    EXPECT_EQ(articleText(a), "TAVRO : Welcome\r\n\r\nLine one\r\nLine two\r\n");
}

TEST(ArticleText, AlbumPageWritesOnlyTheBoxesThatHoldText) {
    Article a;
    a.page = Article::AlbumPage;
    a.title = "Wolf Hour";
    // A box gets its label from its position, so an empty box must still keep its slot in the
    // list.
    a.boxes = {"28 October 1977", "", "1  (12 weeks on chart) - Gold", "", "  ", ""};
    a.albumText = "The debut.";
    EXPECT_EQ(articleText(a),
              "WOLF HOUR\r\n\r\n"
              "UK Release Date: 28 October 1977\r\n"
              "UK Chart Info: 1  (12 weeks on chart) - Gold\r\n"
              "Japanese Chart Info:   \r\n"  // blanks are text: only an empty box is skipped
              "\r\n"
              "The debut.\r\n");

    a.boxes = {"", "", "", "", "", ""};
    EXPECT_EQ(articleText(a), "WOLF HOUR\r\n\r\nThe debut.\r\n");

    a.boxes = {"a", "b", "c", "d", "e", "f"};
    EXPECT_EQ(articleText(a),
              "WOLF HOUR\r\n\r\nUK Release Date: a\r\nUS Release Date: b\r\nUK Chart Info: c\r\n"
              "US Chart Info: d\r\nJapanese Chart Info: e\r\nAustralian Chart Info: f\r\n\r\n"
              "The debut.\r\n");
}

// The line break after the lyrics is written even when there are none, so the last two cases end
// in one more blank line. Blanks at the end of the lyrics are dropped.
TEST(ArticleText, SongPage) {
    struct Case {
        std::string credits, comments, lyrics;
        std::string text;
    };
    const Case cases[] = {
        {"Halvard", "Live take.", "Down at the quay\r\nthe tide  ",
         "NORTHBOUND\r\n\r\nCredits:\r\nHalvard\r\n\r\nComments:\r\nLive take.\r\n\r\n"
         "Down at the quay\r\nthe tide\r\n"},
        {"", "", "La la  ", "NORTHBOUND\r\n\r\nLa la\r\n"},
        {"Halvard", "", "", "NORTHBOUND\r\n\r\nCredits:\r\nHalvard\r\n\r\n\r\n"},
        {"", "Only this.", "", "NORTHBOUND\r\n\r\nComments:\r\nOnly this.\r\n\r\n\r\n"},
    };
    for (const Case& c : cases) {
        Article a;
        a.page = Article::SongPage;
        a.title = "Northbound";
        a.credits = c.credits;
        a.comments = c.comments;
        a.lyrics = c.lyrics;
        EXPECT_EQ(articleText(a), c.text) << c.credits << "|" << c.comments;
    }
}

TEST(ArticleText, NoPageGivesOnlyTheTitle) {
    Article a;
    a.title = "caf\xe9";  // capitals of the Windows character set
    a.infoText = "not shown";
    EXPECT_EQ(articleText(a), "CAF\xc9\r\n\r\n");
}

// The quarter is cut to a whole 1458, which matters at 2917: it is past 2 * 1458 = 2916 and so in
// tab 2, while an exact quarter of 1458.75 would leave it in tab 1. Positions outside the strip go
// to the nearest end tab.
TEST(TabAt, QuarterBoundariesBelongToTheTabAbove) {
    struct Case {
        int y, tab;
    };
    // 5835 / 4 = 1458 twips per tab.
    for (Case c : {Case{0, 0},
                   {1458, 0},
                   {1459, 1},
                   {2916, 1},
                   {2917, 2},
                   {4374, 2},
                   {4375, 3},
                   {5835, 3},
                   {-5, 0},
                   {9000, 3}})
        EXPECT_EQ(tabAt(5835, c.y), c.tab) << c.y;
}
