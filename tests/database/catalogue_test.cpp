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
