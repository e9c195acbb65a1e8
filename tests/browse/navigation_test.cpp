#include "browse/navigation.h"

#include <gtest/gtest.h>

#include <map>

using namespace browse;
using platform::OutlineModel;

namespace {

struct Line {
    int level;
    int picture;
    std::string record;
};

OutlineModel modelOf(const std::vector<Line>& lines) {
    OutlineModel model;
    for (const Line& l : lines) model.append({l.record, l.level, l.picture, 0, false});
    return model;
}

// The entry text stands in for its record, so a test reads as the list looks.
RecordOf recordsOf(const OutlineModel& model) {
    return [&model](int i) { return std::string_view(model.text(i)); };
}

// A solo list: two groups, the second ending in an album without songs, the last entry.
OutlineModel soloList() {
    return modelOf({{1, 0, "#Group one"},
                    {2, 0, "|Album A"},
                    {3, 2, "&a1"},
                    {3, 2, "&a2"},
                    {1, 0, "#Group two"},
                    {2, 0, "|Album B"},
                    {3, 2, "&b1"},
                    {2, 0, "|Album C"},
                    {3, 2, "&c1"},
                    {2, 0, "|Album D"}});
}

}  // namespace

TEST(ToggleEntry, OpensAndClosesAFolder) {
    OutlineModel model = soloList();
    model.setCurrent(1);
    EXPECT_EQ(toggleEntry(model, 1), Toggle::Expanded);
    EXPECT_TRUE(model.expanded(1));
    EXPECT_EQ(model.picture(1), OutlineModel::Open);
    EXPECT_EQ(toggleEntry(model, 1), Toggle::Collapsed);
    EXPECT_FALSE(model.expanded(1));
    EXPECT_EQ(model.picture(1), OutlineModel::Closed);
}

TEST(ToggleEntry, LeavesAndEmptyFoldersStayAsTheyAre) {
    OutlineModel model =
        modelOf({{1, 0, "Empty"}, {1, 1, "Open but empty"}, {1, 0, "Songs"}, {2, 2, "Leaf"}});
    for (int list : {0, 2, 3}) {
        model.setCurrent(3);
        EXPECT_EQ(toggleEntry(model, list), Toggle::Nothing);
        model.setCurrent(0);
        EXPECT_EQ(toggleEntry(model, list), Toggle::Empty);
        EXPECT_FALSE(model.expanded(0));
        model.setCurrent(1);
        EXPECT_EQ(toggleEntry(model, list), Toggle::Empty);
        EXPECT_EQ(model.picture(1), OutlineModel::Open);  // keeps its picture
    }
    model.setCurrent(-1);
    EXPECT_EQ(toggleEntry(model, 0), Toggle::Nothing);
}

TEST(ToggleEntry, ClosingASoloGroupClosesItsAlbumsUpToTheEndOfTheList) {
    OutlineModel model = soloList();
    for (int i : {0, 1, 4, 5, 7}) {
        model.setCurrent(i);
        ASSERT_EQ(toggleEntry(model, 2), Toggle::Expanded);
    }
    model.setPicture(9, OutlineModel::Open);  // as GoToItem leaves an album without songs
    model.setCurrent(4);
    EXPECT_EQ(toggleEntry(model, 2), Toggle::Collapsed);
    model.setCurrent(4);
    EXPECT_EQ(toggleEntry(model, 2), Toggle::Expanded);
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
    OutlineModel model = soloList();
    for (int i : {4, 5}) {
        model.setCurrent(i);
        toggleEntry(model, 0);
    }
    model.setCurrent(4);
    toggleEntry(model, 0);
    EXPECT_EQ(model.picture(5), OutlineModel::Open);
    EXPECT_TRUE(model.expanded(5));
}

TEST(OpenBranch, OpensTheEntryAndEveryFolderBelowItOnly) {
    OutlineModel model = soloList();
    model.setCurrent(2);
    openBranch(model, 4);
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

    openBranch(model, 1);  // a branch ends where its level does
    EXPECT_TRUE(model.expanded(1));
    EXPECT_FALSE(model.expanded(0));
    openBranch(model, 99);
}

TEST(OpenAt, ASoloSongOpensItsGroupThenItsAlbum) {
    OutlineModel model = soloList();
    ASSERT_TRUE(openAt(model, 2, 8, recordsOf(model), recordsOf(model)));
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
    OutlineModel model = soloList();
    std::map<int, std::string> resolved{{5, "|Album B"}, {4, "|Ref"}};
    RecordOf resolvedOf = [&](int i) {
        return resolved.count(i) ? std::string_view(resolved[i]) : std::string_view(model.text(i));
    };
    ASSERT_TRUE(openAt(model, 2, 6, resolvedOf, recordsOf(model)));
    EXPECT_TRUE(model.expanded(4));
    EXPECT_TRUE(model.expanded(5));
    EXPECT_EQ(model.current(), 6);
}

TEST(OpenAt, AnAlbumOpensItselfAndOtherListsSkipTheGroup) {
    OutlineModel model = soloList();
    ASSERT_TRUE(openAt(model, 1, 5, recordsOf(model), recordsOf(model)));
    EXPECT_TRUE(model.expanded(5));
    EXPECT_FALSE(model.expanded(4));  // only the solo list opens groups
    EXPECT_EQ(model.current(), 5);
}

TEST(OpenAt, AFolderSongOpensItsFolder) {
    // Bootlegs: a folder line reads as "#", a song line as its record.
    OutlineModel model =
        modelOf({{1, 0, "#Live"}, {2, 2, "&one"}, {1, 0, "#Other"}, {2, 2, "&two"}});
    ASSERT_TRUE(openAt(model, 3, 3, recordsOf(model), recordsOf(model)));
    EXPECT_TRUE(model.expanded(2));
    EXPECT_FALSE(model.expanded(0));
    EXPECT_EQ(model.current(), 3);
}

TEST(OpenAt, NothingAboveOrNoSuchEntry) {
    OutlineModel model = modelOf({{1, 2, "~Welcome"}, {1, 2, "#Heading leaf"}, {2, 2, "~Page"}});
    ASSERT_TRUE(openAt(model, 0, 0, recordsOf(model), recordsOf(model)));
    EXPECT_EQ(model.current(), 0);
    ASSERT_TRUE(openAt(model, 0, 1, recordsOf(model), recordsOf(model)));
    EXPECT_EQ(model.picture(1), OutlineModel::Leaf);  // a leaf found by the walk stays a leaf
    for (int bad : {-1, 3, 99})
        EXPECT_FALSE(openAt(model, 0, bad, recordsOf(model), recordsOf(model)));
    EXPECT_EQ(model.current(), 1);
}

TEST(SectionOf, NearestLevelOneAtOrAbove) {
    OutlineModel model =
        modelOf({{2, 2, "orphan"}, {1, 0, "A"}, {2, 0, "a"}, {3, 2, "x"}, {1, 0, "B"}});
    EXPECT_EQ(sectionOf(model, 0), -1);
    EXPECT_EQ(sectionOf(model, 1), 1);
    EXPECT_EQ(sectionOf(model, 3), 1);
    EXPECT_EQ(sectionOf(model, 4), 4);
    EXPECT_EQ(sectionOf(model, -1), -1);
}
