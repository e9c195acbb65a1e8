/*
 * Checks how database entries become rows of an outline, and how a list already on show takes a
 * changed set of entries. The first test converts entries and compares whole rows; the second
 * opens headings, changes the entries and redraws through a mapping from old row to new.
 */
#include "ui/outline_entries.h"

#include <gtest/gtest.h>

using database::Entry;
using database::EntryKind;
using platform::OutlineEntry;
using platform::OutlineModel;

TEST(OutlineEntries, AHeadingIsDrawnAsAClosedFolderAnythingElseAsALeaf) {
    const std::vector<Entry> entries = {{"Section", 1, EntryKind::Heading, 13},
                                        {"Article", 2, EntryKind::Article, 14},
                                        {"Album", 1, EntryKind::Heading, {}},
                                        {"Song", 3, EntryKind::Song, 99}};
    // Levels and data carry over as they are, even the jump from 1 to 3; an entry without data
    // gets 0.
    const std::vector<OutlineEntry> expected = {{"Section", 1, OutlineModel::Closed, 13, false},
                                                {"Article", 2, OutlineModel::Leaf, 14, false},
                                                {"Album", 1, OutlineModel::Closed, 0, false},
                                                {"Song", 3, OutlineModel::Leaf, 99, false}};
    EXPECT_EQ(ui::outlineEntries(entries), expected);
}

TEST(Redraw, WhatStaysKeepsItsStateWhatIsNewStartsClosed) {
    std::vector<Entry> entries = {{"A", 1, EntryKind::Heading, {}},
                                  {"a", 2, EntryKind::Song, 1},
                                  {"B", 1, EntryKind::Heading, {}},
                                  {"b", 2, EntryKind::Song, 2}};
    OutlineModel list;
    list.assign(ui::outlineEntries(entries));
    for (int heading : {0, 2}) {
        list.expand(heading);
        list.setPicture(heading, OutlineModel::Open);
    }
    list.setCurrent(3);
    // "A" and its song go; a new heading comes in at the end.
    entries.erase(entries.begin(), entries.begin() + 2);
    entries.push_back({"C", 1, EntryKind::Heading, {}});
    entries.push_back({"c", 2, EntryKind::Song, 3});
    // Takes a row's old index and gives its new one, or nullopt if it went: "B" moves from 2 to 0,
    // "b" from 3 to 1.
    ui::redraw(list, entries, [](int before) -> std::optional<int> {
        if (before < 2) return std::nullopt;
        return before - 2;
    });
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.text(0), "B");
    EXPECT_TRUE(list.expanded(0));
    EXPECT_EQ(list.picture(0), OutlineModel::Open);
    // Row 2 was the open "B" before, so state kept by row number would wrongly open "C".
    EXPECT_FALSE(list.expanded(2));
    EXPECT_EQ(list.picture(2), OutlineModel::Closed);
    EXPECT_EQ(list.picture(3), OutlineModel::Leaf);
    // The selection follows "b" from row 3.
    EXPECT_EQ(list.current(), 1);
    EXPECT_EQ(list.itemData(1), 2);
}
