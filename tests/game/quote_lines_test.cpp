/*
 * Checks which lines of a song record can be quoted and how one of them is drawn. The lyrics
 * follow the second backquote, and the picks run from the third line to the last and then to the
 * first, so the second line is not offered. A pick is dropped when its line holds the title or
 * three question marks, or has fewer than two spaces; the draw is then made among the picks that
 * are left.
 */
#include "game/quote_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fixed_clock.h"

namespace {

std::string song(const std::string& lyrics) { return "&FHalvard`Comments`" + lyrics; }

}  // namespace

TEST(QuoteLines, PickKShowsTheLineAfterBreakKPlusOneAndTheLastPickTheFirstLine) {
    std::string record =
        song("line one is here\r\nline two is here\r\nline three is here\r\nline four is here");
    ASSERT_EQ(game::quotePickCount(record), 3);
    EXPECT_EQ(game::quoteForPick(record, "Tide", 1), "line three is here");
    EXPECT_EQ(game::quoteForPick(record, "Tide", 2), "line four is here");
    EXPECT_EQ(game::quoteForPick(record, "Tide", 3), "line one is here");
}

TEST(QuoteLines, RefusedLinesAndUnquotableSongs) {
    struct Case {
        const char* name;
        std::string record;
        const char* title;
        std::vector<std::string> quotes;
    };
    const std::string first = "the first line of it\r\nthe second line of it\r\n";
    // The expected quotes stand in pick order, so the song's first line comes last. The record of
    // the last case has line breaks enough, but without a second backquote it has no lyrics to
    // read.
    const Case cases[] = {
        {"title in any case",
         song(first +
              "ring the SEVEN bells\r\nseven BeLLs ring out tonight\r\nthe last line of it"),
         "Seven Bells",
         {"the last line of it", "the first line of it"}},
        {"three question marks",
         song(first + "what was that ??? again\r\nthe last line of it"),
         "Tide",
         {"the last line of it", "the first line of it"}},
        {"one space refused, two kept",
         song(first + "one space\r\ntwo spaces here"),
         "Tide",
         {"two spaces here", "the first line of it"}},
        {"blanks at the end count but are not shown",
         song(first + "ahoy  \r\nahoy "),
         "Tide",
         {"ahoy", "the first line of it"}},
        {"an empty line between verses",
         song(first + "\r\nthe last line of it"),
         "Tide",
         {"the last line of it", "the first line of it"}},
        {"fewer than two counted line breaks",
         song("only two lines in here\r\nand this is the other"),
         "Tide",
         {}},
        {"a closing CR LF is not counted",
         song("only two lines in here\r\nand this is the other\r\n"),
         "Tide",
         {}},
        {"no comments field",
         "&FHalvard`no end to the comments\r\na b c\r\nd e f\r\ng h i",
         "Tide",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game::quotableLines(c.record, c.title), c.quotes);
    }
}

TEST(QuoteLines, OneDrawAmongTheLinesThatPass) {
    const std::string record = song(
        "the first line of it\r\nthe second line of it\r\nthird???line of it\r\none space\r\n"
        "the last line of it");
    testing_support::FixedClock clock;
    // Lines three and four are refused, which leaves the last and the first: 0.0 takes the former
    // and 0.99 the latter, so refused lines take no share of the draw.
    clock.fractions = {0.0, 0.99};
    EXPECT_EQ(game::pickQuote(record, "Tide", clock), "the last line of it");
    EXPECT_EQ(game::pickQuote(record, "Tide", clock), "the first line of it");
    clock.fractions = {0.5};
    EXPECT_EQ(game::pickQuote(song("one line\r\nand another"), "Tide", clock), std::nullopt);
    EXPECT_EQ(clock.fractions.size(), 1u) << "a song with nothing to quote draws nothing";
}
