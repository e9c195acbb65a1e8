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

TEST(FaveArray, EachLineIsAFolderOrASongWithTheRecordOfItsNumber) {
    using database::EntryKind;
    const FaveArray store{{"Live", " 117 Intro (live)", " 45 Encore", "Studio", "  Blank"}};
    EXPECT_EQ(store.entry(0), (database::Entry{"Live", 1, EntryKind::Heading, {}}));
    EXPECT_EQ(store.entry(1), (database::Entry{"Intro (live)", 2, EntryKind::Song, 117}));
    EXPECT_EQ(store.entry(2)->record, 45);
    EXPECT_EQ(store.entry(3)->record, std::nullopt);
    // A song line without a number is still a song; it shows nothing.
    EXPECT_EQ(store.entry(4), (database::Entry{"Blank", 2, EntryKind::Song, {}}));
    for (int offTheList : {-1, 5}) EXPECT_EQ(store.entry(offTheList), std::nullopt);
}
