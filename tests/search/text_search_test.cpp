/*
 * Checks which hit a text search reports next, using small hand-made catalogues instead of real
 * data. run() turns one table row into a SearchState and makes a single textSearchStep call, which
 * answers with a Select inside a text box, an Open of a list entry, or Completed. A step depends
 * on the state it is handed: the caret, the selection and the focused area decide where reading
 * begins. A second table drives matchOnPage, which looks for the same needle in the boxes of one
 * page. Names in both tables become test names, so a failing row can be run alone.
 */
#include "search/text_search.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>

using namespace search;

namespace search {
// Readable failures for the table below.
std::ostream& operator<<(std::ostream& out, const Action& action) {
    // Action is a variant, and get_if gives null for an alternative it does not hold, so the tests
    // can simply follow one another. The operator is in namespace search because gtest finds
    // printers by argument-dependent lookup.
    if (auto* s = std::get_if<Select>(&action))
        return out << "Select{area " << s->area << ", " << s->start << ", " << s->length << "}";
    if (auto* o = std::get_if<Open>(&action))
        return out << "Open{list " << o->list << ", " << o->index << "}";
    // Neither of the two alternatives with data was held. A further alternative added to Action
    // would also print as Completed until it gets a branch here.
    return out << "Completed";
}
}  // namespace search

namespace {

using Entry = std::pair<int, int>;  // list, index

// Lists of 18, 4 and 3 entries; every record not named is a heading without text.
struct Case {
    const char* name;
    // Raw records. The first character decides the kind: records starting with ~, | or & can
    // match, and only in their text parts. "~needle`text" therefore ends in Completed, because the
    // needle stands before the backquote that begins the text.
    std::map<Entry, std::string> records;
    int visible = 0;  // the list on screen
    // Index in the visible list, with -1 for no selection.
    int selected = -1;
    // When false, the selection is ignored: the first case has entry 2 of list 1 selected and
    // still opens entry 1 of list 0.
    bool fromSelection = true;
    // With Lists, the selected entry itself is read first. From a text box the search goes on
    // behind it, so with entry 2 selected the album case opens entry 3.
    int area = Lists;
    std::map<int, std::pair<std::string, int>> boxes;  // area: text, caret
    std::string needle = "needle";
    Action expected;
};

// Builds the state from scratch for each case, so no case depends on the one before.
Action run(const Case& c) {
    SearchState state;
    const std::array<int, 3> counts = {18, 4, 3};
    // Only the visible list receives the selection; the other two get -1.
    for (int k = 0; k < 3; ++k)
        state.lists[k] = {counts[k], k == c.visible ? c.selected : -1, k == c.visible};
    // The view points into the map of c, which outlives the call below. Both branches of the
    // conditional become a string_view, so no temporary string is made that the view could
    // outlast.
    state.record = [&c](int list, int index) -> std::string_view {
        auto found = c.records.find({list, index});
        return found == c.records.end() ? std::string_view("#") : found->second;
    };
    state.area = c.area;
    // Areas the case does not name keep a default Box.
    for (const auto& [area, box] : c.boxes) state.boxes[area] = {box.first, box.second};
    state.needle = c.needle;
    state.fromSelection = c.fromSelection;
    return textSearchStep(state);
}

// Reading starts one character behind the caret: in "abc needle needle" with the caret at 4, the
// match at 4 is passed over and 11 is selected. The same rule finds overlapping matches: "aa" in
// "aaaa" gives 1 from caret 0, 2 from caret 1 and nothing from caret 2, where a single letter is
// left. Boxes reached later are read from their start whatever their caret, so the comments with
// caret 3 still give 0.
const Case kCases[] = {
    {"ClearedCheckStartsAtIndexOneOfTheFirstList",
     {{{0, 0}, "~0`needle"}, {{0, 1}, "~0`a needle"}},
     1,
     2,
     false,
     Lists,
     {},
     "needle",
     Open{0, 1}},
    {"NothingSelectedStartsThereToo",
     {{{0, 0}, "~0`needle"}, {{0, 1}, "~0`a needle"}},
     1,
     -1,
     true,
     Lists,
     {},
     "needle",
     Open{0, 1}},
    {"EntrySixteenOfTheFirstListIsNeverVisited",
     {{{0, 16}, "~0`needle"}, {{0, 17}, "~0`needle"}},
     0,
     -1,
     false,
     Lists,
     {},
     "needle",
     Open{0, 17}},
    {"FromEntrySixteenTheSearchGoesOnAtSeventeen",
     {{{0, 16}, "~0`needle"}, {{1, 2}, "~0`needle"}},
     0,
     16,
     true,
     Lists,
     {},
     "needle",
     Open{1, 2}},
    {"FromTheListsTheSelectedEntryItselfIsRead",
     {{{1, 2}, "~0`needle"}},
     1,
     2,
     true,
     Lists,
     {},
     "needle",
     Open{1, 2}},
    {"FromABoxTheSelectedEntryIsNotReadAgain",
     {{{1, 2}, "~0`needle"}, {{1, 3}, "~0`needle"}},
     1,
     2,
     true,
     AlbumArea,
     {{AlbumArea, {"no match", 0}}},
     "needle",
     Open{1, 3}},
    {"InsideTheBoxAfterTheCaret",
     {},
     0,
     3,
     true,
     InfoArea,
     {{InfoArea, {"abc needle needle", 4}}},
     "needle",
     Select{InfoArea, 11, 6}},
    {"BeforeTheCaretIsNotFoundAgain",
     {{{2, 1}, "|1`281077281077ABCDEFGHIJKLMNOP````needle"}},
     0,
     3,
     true,
     InfoArea,
     {{InfoArea, {"needle abc", 0}}},
     "needle",
     Open{2, 1}},
    {"OverlappingMatchesOneByOne",
     {},
     0,
     3,
     true,
     InfoArea,
     {{InfoArea, {"aaaa", 0}}},
     "aa",
     Select{InfoArea, 1, 2}},
    {"OverlappingMatchesNext",
     {},
     0,
     3,
     true,
     InfoArea,
     {{InfoArea, {"aaaa", 1}}},
     "aa",
     Select{InfoArea, 2, 2}},
    {"OverlappingMatchesEnd",
     {},
     0,
     3,
     true,
     InfoArea,
     {{InfoArea, {"aaaa", 2}}},
     "aa",
     Completed{}},
    {"TheAlbumBoxSearchesOnlyItself",
     {},
     1,
     0,
     true,
     AlbumArea,
     {{AlbumArea, {"x", 0}}, {CommentsArea, {"needle", 0}}, {CreditsArea, {"needle", 0}}},
     "needle",
     Completed{}},
    {"LyricsCarryOnThroughTheCommentsFromTheirStart",
     {},
     1,
     1,
     true,
     LyricsArea,
     {{LyricsArea, {"needle here", 0}}, {CommentsArea, {"needle", 3}}},
     "needle",
     Select{CommentsArea, 0, 6}},
    {"LyricsCarryOnToTheCredits",
     {},
     1,
     1,
     true,
     LyricsArea,
     {{LyricsArea, {"x", 0}}, {CommentsArea, {"y", 0}}, {CreditsArea, {"by needle", 5}}},
     "needle",
     Select{CreditsArea, 3, 6}},
    {"CommentsGoOnToTheCreditsNotTheLyrics",
     {},
     1,
     1,
     true,
     CommentsArea,
     {{LyricsArea, {"x needle", 0}}, {CommentsArea, {"needle", 0}}, {CreditsArea, {"needle", 0}}},
     "needle",
     Select{CreditsArea, 0, 6}},
    {"CommentsAfterTheirCaretFirst",
     {},
     1,
     1,
     true,
     CommentsArea,
     {{CommentsArea, {"needle, needle", 0}}},
     "needle",
     Select{CommentsArea, 8, 6}},
    {"TheCreditsSearchOnlyThemselves",
     {},
     1,
     1,
     true,
     CreditsArea,
     {{LyricsArea, {"needle", 0}}, {CommentsArea, {"needle", 0}}, {CreditsArea, {"x", 0}}},
     "needle",
     Completed{}},
    {"OtherKindsNeverMatch",
     {{{0, 1}, "#needle"},
      {{0, 2}, "@needle"},
      {{0, 3}, "^needle"},
      {{0, 4}, "$needle"},
      {{0, 5}, ""},
      {{1, 0}, " ~0`needle"}},
     0,
     -1,
     false,
     Lists,
     {},
     "needle",
     Completed{}},
    {"NotInThePhotoNumberOfAnArticle",
     {{{0, 1}, "~needle`text"}},
     0,
     -1,
     false,
     Lists,
     {},
     "needle",
     Completed{}},
    {"NotInTheFieldsBeforeAnAlbumText",
     {{{0, 1}, "|1`needle281077ABCDEFGHIJKLMNOPGold`needle```text"}},
     0,
     -1,
     false,
     Lists,
     {},
     "needle",
     Completed{}},
    {"AnAlbumText",
     {{{1, 3}, "|1`281077281077ABCDEFGHIJKLMNOPGold```` the Needle"}},
     0,
     -1,
     false,
     Lists,
     {},
     "needle",
     Open{1, 3}},
    {"SongCredits", {{{0, 2}, "&1needle``"}}, 0, -1, false, Lists, {}, "needle", Open{0, 2}},
    {"SongComments", {{{0, 2}, "&1`needle`"}}, 0, -1, false, Lists, {}, "needle", Open{0, 2}},
    {"SongLyrics", {{{0, 2}, "&1``x\r\nneedle"}}, 0, -1, false, Lists, {}, "needle", Open{0, 2}},
    {"NotInTheMaskDigitOfASong", {{{0, 2}, "&1X``"}}, 0, -1, false, Lists, {}, "1x", Completed{}},
    {"NoWrapAfterTheLastList",
     {{{0, 3}, "~0`needle"}, {{2, 0}, "~0`needle"}},
     2,
     1,
     true,
     Lists,
     {},
     "needle",
     Completed{}},
    {"CapitalsOfAccentedLetters",
     {{{1, 1}, "~0`LE CAF\xC9"}},
     0,
     -1,
     false,
     Lists,
     {},
     "caf\xe9",
     Open{1, 1}},
};

class TextSearchStep : public ::testing::TestWithParam<Case> {};

TEST_P(TextSearchStep, Acts) { EXPECT_EQ(run(GetParam()), GetParam().expected); }

// gtest accepts only letters, digits and underscores here and needs each name to be unique, so new
// rows must keep to that.
INSTANTIATE_TEST_SUITE_P(Cases, TextSearchStep, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain TEST can share this name because the table's suite is registered as
// "Cases/TextSearchStep". Accented letters are single bytes: E9 becomes C9.
TEST(TextSearchStep, TheStatusLineShowsTheNeedleInCapitals) {
    EXPECT_EQ(searchingFor("caf\xe9 noir"), "Searching for CAF\xC9 NOIR...");
}

struct PageCase {
    const char* name;
    // 0 shows the information box, 1 the album box, 2 the lyrics, comments and credits in that
    // order; -1 stands for no page.
    int page;
    std::map<int, std::string> boxes;
    // Empty when no box of the page holds the needle, even if a box of another page does.
    std::optional<Select> expected;
};

const PageCase kPages[] = {
    {"Information", 0, {{InfoArea, "an Needle"}, {AlbumArea, "needle"}}, Select{InfoArea, 3, 6}},
    {"Album", 1, {{InfoArea, "needle"}, {AlbumArea, "x needle"}}, Select{AlbumArea, 2, 6}},
    {"LyricsFirst",
     2,
     {{LyricsArea, "needle"}, {CommentsArea, "needle"}, {CreditsArea, "needle"}},
     Select{LyricsArea, 0, 6}},
    {"ThenComments",
     2,
     {{LyricsArea, "x"}, {CommentsArea, "a needle"}},
     Select{CommentsArea, 2, 6}},
    {"ThenCredits", 2, {{CommentsArea, "x"}, {CreditsArea, "a needle"}}, Select{CreditsArea, 2, 6}},
    // The match lay in a part of the record the page does not show.
    {"NotOnThePage", 2, {{InfoArea, "needle"}, {AlbumArea, "needle"}}, std::nullopt},
    {"NoPage", -1, {{InfoArea, "needle"}}, std::nullopt},
};

class MatchOnPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(MatchOnPage, FindsTheFirstBoxOfThePage) {
    std::array<Box, 6> boxes;
    // The caret of 40 lies beyond the end of each text, yet matches from position 0 on are
    // expected: here the caret must not set the start. The area serves as index, so it has to stay
    // below 6.
    for (const auto& [area, text] : GetParam().boxes) boxes[area] = {text, 40};
    // The needle comes in capitals while the texts do not, so a hit such as "Needle" at 3 in "an
    // Needle" depends on ignoring case.
    EXPECT_EQ(matchOnPage(GetParam().page, boxes, "NEEDLE"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MatchOnPage, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
