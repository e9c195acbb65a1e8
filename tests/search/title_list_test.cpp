/*
 * Compiles alphabetical-style title lists from three outline models and compares the resulting
 * texts, their order and the places they point to. modelOf() turns short item lists into models,
 * and Catalogue holds these with the list of records lacking an article and hands out pointers to
 * them. Most checks go through compileTitles in one call; the last two drive TitleCompile
 * directly, where step() is repeated until done() and takeEntries() then yields the result.
 */
#include "search/title_list.h"

#include <gtest/gtest.h>

using namespace search;
using platform::OutlineModel;

namespace {

struct Item {
    // 1 makes a heading, 2 a leaf that belongs to the latest heading before it.
    int level;
    std::string text;
    int record = 1;
};

OutlineModel modelOf(const std::vector<Item>& items) {
    OutlineModel model;
    // The items in these tests have level 1 or 2, so the third value is 0 for them all.
    for (const Item& item : items)
        model.append({item.text, item.level, item.level < 3 ? 0 : 2, item.record, false});
    return model;
}

// Three lists; the second and third empty unless given.
struct Catalogue {
    std::array<OutlineModel, 3> lists;
    // Record numbers padded to three digits, each followed by a blank, as in "007 170 ".
    std::string noTextList;

    // The result points into this object's own lists, so the Catalogue must stay alive and in
    // place while the sources are in use.
    TitleSources sources() const { return {{&lists[0], &lists[1], &lists[2]}, noTextList}; }
    std::vector<std::string> texts(std::string_view prefix, bool sorted = false) const {
        std::vector<std::string> out;
        for (const TitleEntry& entry : compileTitles(sources(), prefix, sorted))
            out.push_back(entry.text);
        return out;
    }
};

using Texts = std::vector<std::string>;

Catalogue example() {
    Catalogue c;
    c.lists[1] = modelOf({{1, "A X"}, {2, "The Y"}});
    return c;
}

TEST(TitleCompile, TurnsArticlesRoundAndNamesTheHeading) {
    const Catalogue c = example();
    const std::vector<TitleEntry> all = compileTitles(c.sources(), "", false);
    // Each title comes as it stands and then with its article moved behind a comma, both pointing
    // to the same list and index. The parentheses keep the heading unturned: "Y, The (A X)".
    const std::vector<TitleEntry> expected = {
        {"A X", {1, 0}}, {"X, A", {1, 0}}, {"The Y (A X)", {1, 1}}, {"Y, The (A X)", {1, 1}}};
    EXPECT_EQ(all, expected);
    // The other way round: "The" before a heading, "A" before a leaf.
    Catalogue other;
    other.lists[2] = modelOf({{1, "The Group"}, {2, "A Song"}});
    EXPECT_EQ(other.texts(""),
              (Texts{"The Group", "Group, The", "A Song (The Group)", "Song, A (The Group)"}));
}

TEST(TitleCompile, KeepsWhatStartsWithThePrefix) {
    const Catalogue c = example();
    const std::pair<const char*, Texts> cases[] = {
        {"X", {"X, A"}},
        {"y", {"Y, The (A X)"}},
        {"the y", {"The Y (A X)"}},
        {"a", {"A X"}},
        {"X   ", {"X, A"}},  // blanks at the end do not count
        {" X", {}},          // blanks at the start do
        {"A X (", {}},       // a heading has no parentheses
        {"The Y (A X) and more", {}},
    };
    for (const auto& [prefix, expected] : cases) EXPECT_EQ(c.texts(prefix), expected) << prefix;
}

TEST(TitleCompile, OnlyCapitalACountsAsAnArticle) {
    Catalogue c;
    // "Then" and "Anthem" begin with the letters of an article but have no blank after them, so
    // they stay whole.
    c.lists[0] = modelOf({{2, "a song"}, {2, "Then"}, {2, "Anthem"}});
    EXPECT_EQ(c.texts(""), (Texts{"a song ()", "Then ()", "Anthem ()"}));
}

TEST(TitleCompile, ALeafBeforeAnyHeadingHasEmptyParentheses) {
    Catalogue c;
    c.lists[0] = modelOf({{2, "Loose"}, {1, "Album"}, {2, "Song"}});
    // The current heading is not reset between lists, so "Album" from the first list still names
    // this leaf.
    c.lists[1] = modelOf({{2, "Carried over"}});
    EXPECT_EQ(c.texts(""), (Texts{"Loose ()", "Album", "Song (Album)", "Carried over (Album)"}));
}

TEST(TitleCompile, HeadingsWithoutArticleAreSkippedButNotTheirSongs) {
    Catalogue c;
    // Record 7 matches "007", which drops the heading in both its forms, yet it still names its
    // song. Tune is kept although 170 is listed, because only headings are checked.
    c.lists[2] = modelOf({{1, "The Group", 7}, {2, "Song", 7}, {1, "Other", 12}, {2, "Tune", 170}});
    c.noTextList = "007 170 ";
    EXPECT_EQ(c.texts(""), (Texts{"Song (The Group)", "Other", "Tune (Other)"}));
}

TEST(TitleCompile, SortedByCapitalsAndStable) {
    Catalogue c;
    // Titles equal in capitals keep their outline order, hence "beta" before "Beta". Byte C9 sorts
    // behind the plain letters.
    c.lists[0] = modelOf({{1, "beta"}, {2, "Alpha"}, {1, "Beta"}, {2, "\xC9t\xE9"}, {2, "alpha"}});
    EXPECT_EQ(c.texts("", true),
              (Texts{"Alpha (beta)", "alpha (Beta)", "beta", "Beta", "\xC9t\xE9 (Beta)"}));
}

TEST(TitleCompile, PrefixCapitalsIncludeAccentedLetters) {
    Catalogue c;
    c.lists[0] = modelOf({{1, "\xC9t\xE9"}, {1, "Ete"}});
    EXPECT_EQ(c.texts("\xE9t"), (Texts{"\xC9t\xE9 ()"}));
}

TEST(TitleCompile, ChunksGiveTheSameListAndTheBarEveryHundredItems) {
    Catalogue c;
    std::vector<Item> items;
    // Every tenth item, starting with 0, is a heading.
    for (int k = 0; k < 250; ++k) items.push_back({k % 10 ? 2 : 1, "Title " + std::to_string(k)});
    c.lists[0] = modelOf(items);
    c.lists[1] = modelOf({});
    c.lists[2] = modelOf(std::vector<Item>(51, {2, "Solo"}));

    TitleCompile compile(c.sources(), "title 1", false);
    std::vector<int> bars;
    int chunks = 0;
    while (!compile.done()) {
        // Seven items can pass at most one hundred mark, so one optional value per step loses no
        // bar position.
        if (std::optional<int> bar = compile.step(7)) bars.push_back(*bar);
        ++chunks;
    }
    // Rounded up division: 307 / 7 gives 43 steps. The empty second list costs none.
    EXPECT_EQ(chunks, (301 + 6) / 7);
    // 301 items, so a step of 2985 / 300 per item.
    EXPECT_EQ(bars, (std::vector<int>{995, 1990, 2985}));
    std::vector<TitleEntry> chunked = compile.takeEntries();
    EXPECT_EQ(chunked, compileTitles(c.sources(), "title 1", false));
    // Title 1, then 10 to 19, then 100 to 199.
    EXPECT_EQ(chunked.size(), 1u + 10 + 100);
}

TEST(TitleCompile, AnEmptyCatalogueIsDoneAtOnce) {
    Catalogue c;
    TitleCompile compile(c.sources(), "", true);
    // Done before the first step, so the loop used above would not run at all, and the entries can
    // be taken straight away.
    EXPECT_TRUE(compile.done());
    EXPECT_TRUE(compile.takeEntries().empty());
}

}  // namespace
