#include "folders/fave_array.h"

#include <gtest/gtest.h>

using folders::FaveArray;
using folders::songLineName;
using folders::songLineRecord;

TEST(SongLineRecord, ReadsTheNumberOfASongLine) {
    struct Case {
        std::string_view line;
        std::optional<int> record;
    };
    for (Case c : {Case{" 117 Intro (live)", 117},
                   {" 45 Encore", 45},
                   {" 45", 45},
                   {"Live", std::nullopt},
                   {"", std::nullopt},
                   {" x7 Odd", std::nullopt},
                   {"  Blank", std::nullopt}})
        EXPECT_EQ(songLineRecord(c.line), c.record) << c.line;
}

// The name is what follows the second space, whatever the width of the number: a cut at a
// fixed character would lose the first letter after a one-digit number.
TEST(SongLineName, IsEverythingAfterTheSecondSpace) {
    struct Case {
        std::string_view line, name;
    };
    for (Case c : {Case{" 117 Intro (live)", "Intro (live)"},
                   {" 45 Encore", "Encore"},
                   {" 5 Encore", "Encore"},
                   {" 12  Spaced", " Spaced"},
                   {" 12 ", ""},
                   {" 45", ""}})
        EXPECT_EQ(songLineName(c.line), c.name) << c.line;
}

TEST(FaveArray, TheRecordOfAnEntryIsTheNumberOfItsSongLine) {
    const FaveArray store{{"Live", " 117 Intro (live)", " 45 Encore", "Studio"}};
    EXPECT_EQ(store.recordOf(1), 117);
    EXPECT_EQ(store.recordOf(2), 45);
    for (int folderOrOffTheList : {0, 3, -1, 4})
        EXPECT_EQ(store.recordOf(folderOrOffTheList), std::nullopt);
}
