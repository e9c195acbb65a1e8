#include "browse/navigation.h"

#include <gtest/gtest.h>

#include <map>

using namespace browse;
using platform::OutlineModel;

namespace {

constexpr bool H = true;   // a heading
constexpr bool L = false;  // a leaf

struct Line {
    int level;
    bool heading;
    std::string record;
};

// A list as the walks see it: the model, drawn closed, and which of its entries are headings.
struct List {
    OutlineModel model;
    std::vector<bool> headings;

    IsHeading heading() const {
        return [this](int i) {
            return i >= 0 && i < static_cast<int>(headings.size()) && headings[i];
        };
    }
};

List listOf(const std::vector<Line>& lines) {
    List list;
    for (const Line& l : lines) {
        list.model.append(
            {l.record, l.level, l.heading ? OutlineModel::Closed : OutlineModel::Leaf, 0, false});
        list.headings.push_back(l.heading);
    }
    return list;
}

// The entry text stands in for its record, so a test reads as the list looks.
RecordOf recordsOf(const OutlineModel& model) {
    return [&model](int i) { return std::string_view(model.text(i)); };
}

// A solo list: two groups, the second ending in an album without songs, the last entry.
List soloList() {
    return listOf({{1, H, "#Group one"},
                   {2, H, "|Album A"},
                   {3, L, "&a1"},
                   {3, L, "&a2"},
                   {1, H, "#Group two"},
                   {2, H, "|Album B"},
                   {3, L, "&b1"},
                   {2, H, "|Album C"},
                   {3, L, "&c1"},
                   {2, H, "|Album D"}});
}

}  // namespace

TEST(ToggleEntry, OpensAndClosesAFolder) {
    List list = soloList();
    OutlineModel& model = list.model;
    model.setCurrent(1);
    EXPECT_EQ(toggleEntry(model, 1, list.heading()), Toggle::Expanded);
    EXPECT_TRUE(model.expanded(1));
    EXPECT_EQ(model.picture(1), OutlineModel::Open);
    EXPECT_EQ(toggleEntry(model, 1, list.heading()), Toggle::Collapsed);
    EXPECT_FALSE(model.expanded(1));
    EXPECT_EQ(model.picture(1), OutlineModel::Closed);
}

TEST(ToggleEntry, LeavesAndEmptyFoldersStayAsTheyAre) {
    List list =
        listOf({{1, H, "Empty"}, {1, H, "Open but empty"}, {1, H, "Songs"}, {2, L, "Leaf"}});
    OutlineModel& model = list.model;
    model.setPicture(1, OutlineModel::Open);
    for (int number : {0, 2, 3}) {
        model.setCurrent(3);
        EXPECT_EQ(toggleEntry(model, number, list.heading()), Toggle::Nothing);
        model.setCurrent(0);
        EXPECT_EQ(toggleEntry(model, number, list.heading()), Toggle::Empty);
        EXPECT_FALSE(model.expanded(0));
        model.setCurrent(1);
        EXPECT_EQ(toggleEntry(model, number, list.heading()), Toggle::Empty);
        EXPECT_EQ(model.picture(1), OutlineModel::Open);  // keeps its picture
    }
    model.setCurrent(-1);
    EXPECT_EQ(toggleEntry(model, 0, list.heading()), Toggle::Nothing);
}

TEST(ToggleEntry, ClosingASoloGroupClosesItsAlbumsUpToTheEndOfTheList) {
    List list = soloList();
    OutlineModel& model = list.model;
    for (int i : {0, 1, 4, 5, 7}) {
        model.setCurrent(i);
        ASSERT_EQ(toggleEntry(model, 2, list.heading()), Toggle::Expanded);
    }
    model.setPicture(9, OutlineModel::Open);  // as GoToItem leaves an album without songs
    model.setCurrent(4);
    EXPECT_EQ(toggleEntry(model, 2, list.heading()), Toggle::Collapsed);
    model.setCurrent(4);
    EXPECT_EQ(toggleEntry(model, 2, list.heading()), Toggle::Expanded);
    for (int album : {5, 7, 9}) {  // 9 ends the list
        EXPECT_EQ(model.picture(album), OutlineModel::Closed) << album;
        EXPECT_FALSE(model.expanded(album)) << album;
    }
    EXPECT_EQ(model.shownEntries(), (std::vector<int>{0, 1, 2, 3, 4, 5, 7, 9}));
    // The first group was not touched.
    EXPECT_EQ(model.picture(1), OutlineModel::Open);
    EXPECT_TRUE(model.expanded(1));
}

TEST(ToggleEntry, OnlyTheSoloListClosesTheAlbumsBelow) {
    List list = soloList();
    OutlineModel& model = list.model;
    for (int i : {4, 5}) {
        model.setCurrent(i);
        toggleEntry(model, 0, list.heading());
    }
    model.setCurrent(4);
    toggleEntry(model, 0, list.heading());
    EXPECT_EQ(model.picture(5), OutlineModel::Open);
    EXPECT_TRUE(model.expanded(5));
}

TEST(OpenBranch, OpensTheEntryAndEveryFolderBelowItOnly) {
    List list = soloList();
    OutlineModel& model = list.model;
    model.setCurrent(2);
    openBranch(model, 4, list.heading());
    for (int open : {4, 5, 7}) {
        EXPECT_TRUE(model.expanded(open)) << open;
        EXPECT_EQ(model.picture(open), OutlineModel::Open) << open;
    }
    // An album without songs cannot open; the group above and the leaves stay as they are.
    EXPECT_FALSE(model.expanded(9));
    EXPECT_EQ(model.picture(9), OutlineModel::Closed);
    EXPECT_FALSE(model.expanded(0));
    EXPECT_EQ(model.picture(6), OutlineModel::Leaf);
    EXPECT_EQ(model.current(), 2);

    openBranch(model, 1, list.heading());  // a branch ends where its level does
    EXPECT_TRUE(model.expanded(1));
    EXPECT_FALSE(model.expanded(0));
    openBranch(model, 99, list.heading());
}

TEST(OpenAt, ASoloSongOpensItsGroupThenItsAlbum) {
    List list = soloList();
    OutlineModel& model = list.model;
    ASSERT_TRUE(openAt(model, 2, 8, list.heading(), recordsOf(model), recordsOf(model)));
    EXPECT_EQ(model.current(), 8);
    for (int open : {4, 7}) {
        EXPECT_TRUE(model.expanded(open)) << open;
        EXPECT_EQ(model.picture(open), OutlineModel::Open) << open;
    }
    EXPECT_FALSE(model.expanded(5));
    EXPECT_FALSE(model.expanded(0));
    EXPECT_TRUE(model.isShown(8));
}

TEST(OpenAt, TheGroupIsFoundThroughTheRawRecordsOnly) {
    // Resolved, the group's record is a reference that reads like an album; the walk up
    // to the group must use the table's own text.
    List list = soloList();
    OutlineModel& model = list.model;
    std::map<int, std::string> resolved{{5, "|Album B"}, {4, "|Ref"}};
    RecordOf resolvedOf = [&](int i) {
        return resolved.count(i) ? std::string_view(resolved[i]) : std::string_view(model.text(i));
    };
    ASSERT_TRUE(openAt(model, 2, 6, list.heading(), resolvedOf, recordsOf(model)));
    EXPECT_TRUE(model.expanded(4));
    EXPECT_TRUE(model.expanded(5));
    EXPECT_EQ(model.current(), 6);
}

TEST(OpenAt, AnAlbumOpensItselfAndOtherListsSkipTheGroup) {
    List list = soloList();
    OutlineModel& model = list.model;
    ASSERT_TRUE(openAt(model, 1, 5, list.heading(), recordsOf(model), recordsOf(model)));
    EXPECT_TRUE(model.expanded(5));
    EXPECT_FALSE(model.expanded(4));  // only the solo list opens groups
    EXPECT_EQ(model.current(), 5);
}

TEST(OpenAt, AFolderSongOpensItsFolder) {
    // Bootlegs: a folder line reads as "#", a song line as its record.
    List list = listOf({{1, H, "#Live"}, {2, L, "&one"}, {1, H, "#Other"}, {2, L, "&two"}});
    OutlineModel& model = list.model;
    ASSERT_TRUE(openAt(model, 3, 3, list.heading(), recordsOf(model), recordsOf(model)));
    EXPECT_TRUE(model.expanded(2));
    EXPECT_FALSE(model.expanded(0));
    EXPECT_EQ(model.current(), 3);
}

TEST(OpenAt, NothingAboveOrNoSuchEntry) {
    List list = listOf({{1, L, "~Welcome"}, {1, L, "#Heading leaf"}, {2, L, "~Page"}});
    OutlineModel& model = list.model;
    ASSERT_TRUE(openAt(model, 0, 0, list.heading(), recordsOf(model), recordsOf(model)));
    EXPECT_EQ(model.current(), 0);
    ASSERT_TRUE(openAt(model, 0, 1, list.heading(), recordsOf(model), recordsOf(model)));
    EXPECT_EQ(model.picture(1), OutlineModel::Leaf);  // a leaf found by the walk stays a leaf
    for (int bad : {-1, 3, 99})
        EXPECT_FALSE(openAt(model, 0, bad, list.heading(), recordsOf(model), recordsOf(model)));
    EXPECT_EQ(model.current(), 1);
}

TEST(SectionOf, NearestLevelOneAtOrAbove) {
    const OutlineModel model =
        listOf({{2, L, "orphan"}, {1, H, "A"}, {2, H, "a"}, {3, L, "x"}, {1, H, "B"}}).model;
    EXPECT_EQ(sectionOf(model, 0), -1);
    EXPECT_EQ(sectionOf(model, 1), 1);
    EXPECT_EQ(sectionOf(model, 3), 1);
    EXPECT_EQ(sectionOf(model, 4), 4);
    EXPECT_EQ(sectionOf(model, -1), -1);
}
