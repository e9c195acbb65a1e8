/*
 * Pins down the text an article is saved as, the file name proposed for it, and which tab a height
 * on the tab strip falls on. The ArticleText tests set the fields of an Article by hand, one page
 * at a time. ShownArticle reaches the same fields through pageView and fill, with several displays
 * poured into one Article, so that what an earlier display left behind shows in the text.
 * Comparisons are exact, down to each \r\n and trailing blank.
 */
#include "browse/article.h"

#include <gtest/gtest.h>

#include "browse/tab_strip.h"
#include "database/catalogue.h"

using namespace browse;

TEST(ProposedFileName, EightCharactersBlanksUnderscored) {
    struct Case {
        std::string_view title;
        std::string_view name;
    };
    // At most eight characters of the title are kept, and each blank among them becomes one
    // underscore: "Live at the Hall" is cut to "Live at " and gives "Live_at_". Blanks at the end
    // are not trimmed, other characters pass unchanged, and an empty title leaves just the
    // extension.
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
    // Only the title is put in capitals; the heading keeps its case. The text gets a closing line
    // break.
    EXPECT_EQ(articleText(a), "TAVRO : Welcome\r\n\r\nLine one\r\nLine two\r\n");
}

TEST(ArticleText, AlbumPageWritesOnlyTheBoxesThatHoldText) {
    Article a;
    a.page = Article::AlbumPage;
    a.title = "Wolf Hour";
    // The place in the list decides the label: UK and US date, then UK, US, Japanese and
    // Australian chart.
    a.boxes = {"28 October 1977", "", "1  (12 weeks on chart) - Gold", "", "  ", ""};
    a.albumText = "The debut.";
    EXPECT_EQ(articleText(a),
              "WOLF HOUR\r\n\r\n"
              "UK Release Date: 28 October 1977\r\n"
              "UK Chart Info: 1  (12 weeks on chart) - Gold\r\n"
              "Japanese Chart Info:   \r\n"  // blanks are text: only an empty box is skipped
              "\r\n"
              "The debut.\r\n");

    // With no box filled, the blank line that would close the boxes is left out as well.
    a.boxes = {"", "", "", "", "", ""};
    EXPECT_EQ(articleText(a), "WOLF HOUR\r\n\r\nThe debut.\r\n");

    // A different letter in each box shows up any two labels that change places.
    a.boxes = {"a", "b", "c", "d", "e", "f"};
    EXPECT_EQ(articleText(a),
              "WOLF HOUR\r\n\r\nUK Release Date: a\r\nUS Release Date: b\r\nUK Chart Info: c\r\n"
              "US Chart Info: d\r\nJapanese Chart Info: e\r\nAustralian Chart Info: f\r\n\r\n"
              "The debut.\r\n");
}

TEST(ArticleText, SongPage) {
    struct Case {
        std::string credits, comments, lyrics;
        std::string text;
    };
    // Credits and comments are written with their heading only when they hold text. The lyrics
    // have no heading, lose the blanks at their end and always get a closing line break, which is
    // why a song without lyrics ends in one more empty line.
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
    // No page was set, so infoText is left out although it holds text.
    EXPECT_EQ(articleText(a), "CAF\xc9\r\n\r\n");
}

// The article Save/Append writes after a run of displays: each page keeps what its last
// display put there, the title and heading what the last that named them did.
TEST(ShownArticle, WhatTheDisplaysLeftOnThePageShown) {
    // The number in a reference is two more than the index here, so "^003" leads to record 1.
    const std::vector<std::string> records = {
        "~A2`The article.",                                     // 0
        "|F7`281077Some9501------12------Gold````Album text.",  // 1
        "&3Word by Orlan`Taken live.`Line one\r\nline two  ",   // 2
        "@",                                                    // 3
        "#",                                                    // 4
        "^003",                                                 // 5: record 1
    };
    // The section stands before the text here, but pageView is given the text first; record is an
    // index into records.
    struct Shown {
        int list;
        std::string_view section, text;
        int record;
    };
    const Shown profile{database::Information, "Corin Halvard", "Profile", 0};
    const Shown album{database::Band, "Wolf Hour", "Wolf Hour", 1};
    // Traced from record 1: 281077 is the UK date, Some95 a US date known only by its year, 01 the
    // UK peak and 12 its weeks, with Gold added. The dashes stand for charts without a figure, so
    // those boxes stay empty and are not written.
    const std::string albumText =
        "WOLF HOUR\r\n\r\n"
        "UK Release Date: 28 October 1977\r\n"
        "US Release Date: Sometime in 1995?\r\n"
        "UK Chart Info: 1  (12 weeks on chart) - Gold\r\n\r\n"
        "Album text.\r\n";
    struct Case {
        const char* name;
        std::vector<Shown> shown;
        std::string text;
    };
    const Case cases[] = {
        {"nothing yet", {}, "\r\n\r\n"},
        {"an article", {profile}, "CORIN HALVARD : Profile\r\n\r\nThe article.\r\n"},
        {"an album over it", {profile, album}, albumText},
        {"a heading leaves the album",
         {profile, album, {database::Band, "Extras", "Extras", 4}},
         albumText},
        {"a page switch brings the article back under the album's title",
         {profile, album, {database::Information, "Switch", "Switch", 3}},
         "WOLF HOUR : Profile\r\n\r\nThe article.\r\n"},
        {"the band list's article keeps the heading",
         {profile, {database::Band, "Extras", "Band info", 0}},
         "BAND INFO : Profile\r\n\r\nThe article.\r\n"},
        {"a song",
         {album, {database::Band, "Wolf Hour", "Harbour Song", 2}},
         "HARBOUR SONG\r\n\r\nCredits:\r\nWord by Orlan\r\n\r\nComments:\r\nTaken live.\r\n\r\n"
         "Line one\r\nline two\r\n"},
        {"a reference to the album", {{database::Solo, "Corin Solo", "Wolf Hour", 5}}, albumText},
    };
    for (const Case& c : cases) {
        // A new Article for each case, but one for all displays within it: their order matters, as
        // each writes over only part of what is there.
        Article article;
        for (const Shown& s : c.shown)
            fill(article,
                 pageView({s.list, s.text, s.section, records[static_cast<std::size_t>(s.record)]},
                          records, true));
        EXPECT_EQ(articleText(article), c.text) << c.name;
    }
}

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
