/*
 * Checks how LineReader splits a text under its two rules for line breaks, and how it counts and
 * looks ahead. linesOf reads a text to its end for the table of cases; the last test steps through
 * one by hand, because the count and the look ahead depend on how far it has read.
 */
#include "platform/text/lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::LineReader;
using Breaks = LineReader::Breaks;

namespace {

// The loop ends when next gives no value; an empty line is a value and does not stop it.
std::vector<std::string> linesOf(std::string_view text, Breaks breaks) {
    std::vector<std::string> lines;
    LineReader reader(text, breaks);
    while (auto line = reader.next()) lines.emplace_back(*line);
    return lines;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(LineReader, EndsLinesAsTheTextWasWritten) {
    struct Case {
        std::string_view text;
        Lines lineFeed, anyBreak;
    };
    for (const Case& c : {
             Case{"", {}, {}},
             Case{"a", {"a"}, {"a"}},
             Case{"a\r\nb\r\n", {"a", "b"}, {"a", "b"}},
             Case{"a\nb", {"a", "b"}, {"a", "b"}},
             Case{"\r\n\r\n", {"", ""}, {"", ""}},
             // A lone CR ends a line only where any break does.
             Case{"a\rb\r\n", {"a\rb"}, {"a", "b"}},
             Case{"a\r\r\n", {"a\r"}, {"a", ""}},
             Case{"a\n\r", {"a", ""}, {"a", ""}},
         }) {
        // A line feed takes just one CR before it along: "a\r\r\n" keeps the other in "a\r", while
        // AnyBreak ends a line at each and gives "a" and "".
        EXPECT_EQ(linesOf(c.text, Breaks::LineFeed), c.lineFeed) << c.text;
        EXPECT_EQ(linesOf(c.text, Breaks::AnyBreak), c.anyBreak) << c.text;
    }
}

TEST(LineReader, CountsTheLinesAndSeesOnlyEmptyOnesLeft) {
    LineReader reader("one\r\ntwo\r\n\r\n\r\n");
    EXPECT_FALSE(reader.onlyEmptyLinesLeft());
    reader.next();
    EXPECT_EQ(reader.lineNumber(), 1);
    EXPECT_FALSE(reader.onlyEmptyLinesLeft());
    reader.next();
    EXPECT_EQ(reader.lineNumber(), 2);
    // Two empty lines are left after "two".
    EXPECT_TRUE(reader.onlyEmptyLinesLeft());
    // Looking ahead reads nothing away.
    EXPECT_EQ(reader.next(), "");
    EXPECT_EQ(reader.lineNumber(), 3);
}
