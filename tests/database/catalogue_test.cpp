#include "database/catalogue.h"

#include <gtest/gtest.h>

using database::resolveRecord;

TEST(ResolveRecord, FollowsReferencesToTheRecordMeant) {
    std::vector<std::string> records(20, "#");
    records[15] = "&3Credits`Comments`Lyrics";
    records[3] = "^017";   // 17 - 2 = 15
    records[4] = "^x005";  // a chain: 5 - 2 = 3, then 15
    EXPECT_EQ(resolveRecord(records, 3), records[15]);
    EXPECT_EQ(resolveRecord(records, 4), records[15]);
    EXPECT_EQ(resolveRecord(records, 15), records[15]);
}

TEST(ResolveRecord, ABrokenReferenceShowsNothingInsteadOfHanging) {
    std::vector<std::string> records(10, "#");
    records[1] = "^003";  // 3 - 2 = 1: itself
    records[2] = "^999";  // beyond the table
    records[5] = "^abc";  // no number
    records[6] = "^001";  // below zero
    records[7] = "~1`fine";
    for (int k : {1, 2, 5, 6}) EXPECT_EQ(resolveRecord(records, k), "#") << k;
    EXPECT_EQ(resolveRecord(records, 99), "#");
    EXPECT_EQ(resolveRecord(records, 7), "~1`fine");
}

// The record just past the last one is off the table too, reached by number or by reference.
TEST(ResolveRecord, JustPastTheLastRecordIsOffTheTable) {
    std::vector<std::string> records(11, "#");
    // The storage past the end still holds a record: reading it shows, instead of crashing.
    records[10] = "~0`past the end";
    records.pop_back();
    records[3] = "^012";  // 12 - 2 = 10, the table's size
    records[4] = "^011";  // 9, its last record
    records[9] = "~0`the last";
    EXPECT_EQ(resolveRecord(records, 10), "#");
    EXPECT_EQ(resolveRecord(records, 3), "#");
    EXPECT_EQ(resolveRecord(records, 4), "~0`the last");
    EXPECT_EQ(resolveRecord(records, 9), "~0`the last");
}
