/*
 * Pins down how a place in the entry lists becomes a key, and which key each kind of displayed
 * entry leaves for the next start. Every row of the table gets a fresh Position, so its results
 * rest only on the calls made for that row. The key to save is the reopen key when one is held and
 * otherwise the current key; "-99" stands for no reopen key.
 */
#include "browse/position.h"

#include <gtest/gtest.h>

using browse::Position;
using browse::positionKey;

TEST(PositionKey, ListDigitThenIndex) {
    EXPECT_EQ(positionKey(1, 23), "123");
    EXPECT_EQ(positionKey(0, 14), "014");  // list 0 keeps its digit
    EXPECT_EQ(positionKey(3, 0), "30");
}

// From a position where "014" was displayed last, one more step.
TEST(Position, WhatEachStepLeavesForTheNextStart) {
    struct Case {
        const char* what;
        std::string_view key;  // empty: a group or folder was chosen
        // The first character is the tag of the chosen entry's own record; a reference adds the
        // tag of the record it leads to.
        std::string_view tags;
        std::string current, reopen, saved;
    };
    for (const Case& c : {
             Case{"an article", "123", "~", "123", "-99", "123"},
             {"an album", "10", "|", "10", "-99", "10"},
             {"a song", "25", "&", "25", "-99", "25"},
             {"a page switch", "09", "@", "09", "-99", "09"},
             {"a heading without text keeps the one before", "17", "#", "17", "014", "014"},
             {"a reference to a song", "15", "^&", "15", "-99", "15"},
             {"a reference to a heading reopens at the reference", "15", "^#", "15", "15", "15"},
             {"a record never filled", "16", " ", "16", "-99", "16"},
             {"a solo group or a folder", "", "", "014", "014", "014"},
         }) {
        Position position;
        position.displayed("014", "~");
        if (c.key.empty())
            position.groupChosen();
        else
            position.displayed(c.key, c.tags);
        EXPECT_EQ(position.currentItem(), c.current) << c.what;
        EXPECT_EQ(position.reopenItem(), c.reopen) << c.what;
        EXPECT_EQ(position.toSave(), c.saved) << c.what;
    }
}

TEST(Position, BeforeAnyDisplayNothingIsSaved) {
    Position position;
    EXPECT_EQ(position.currentItem(), "");
    EXPECT_EQ(position.reopenItem(), "-99");
    EXPECT_EQ(position.toSave(), "");
    // With nothing displayed there is no key to keep, so the saved key must stay empty.
    position.groupChosen();
    EXPECT_EQ(position.toSave(), "");
}
