#include "game/song_list.h"

#include <gtest/gtest.h>

#include "database/catalogue.h"
#include "game/song_lists.h"

namespace {

const std::vector<database::SoloLine> kSoloQuote = {
    {" Corin Solo  ", 7}, {"Solo Song   ", 8}, {" Mabry Solo", 9}, {"Other Song", 10}};

platform::OutlineEntry entryAt(const platform::OutlineModel& songs, int n) {
    return {songs.text(n), songs.level(n), songs.picture(n), songs.itemData(n), songs.expanded(n)};
}

TEST(SoloSongs, TickedTheyJoinTheEndClearedTheListIsItsOwnAgain) {
    game_testing::SongList list;
    platform::OutlineModel& songs = list.songs;
    const int base = songs.count();
    const platform::OutlineModel before = songs;
    songs.setCurrent(2);
    game::toggleSoloSongs(songs, kSoloQuote, true, base);
    EXPECT_EQ(songs.current(), -1);
    ASSERT_EQ(songs.count(), base + 4);
    EXPECT_EQ(entryAt(songs, base),
              (platform::OutlineEntry{" Corin Solo", 1, platform::Closed, 7}));
    EXPECT_EQ(entryAt(songs, base + 1),
              (platform::OutlineEntry{"Solo Song", 2, platform::Leaf, 8}));
    for (int round = 0; round < 3; ++round) {
        game::toggleSoloSongs(songs, kSoloQuote, false, base);
        ASSERT_EQ(songs.count(), base);
        for (int n = 0; n < base; ++n) EXPECT_EQ(songs.text(n), before.text(n));
        game::toggleSoloSongs(songs, kSoloQuote, true, base);
        EXPECT_EQ(songs.count(), base + 4);
    }
}

TEST(SoloSongs, WithNoSoloLinesClearingTakesNothingAway) {
    game_testing::SongList list;
    const int base = list.songs.count();
    for (int round = 0; round < 3; ++round) {
        game::toggleSoloSongs(list.songs, {}, true, base);
        game::toggleSoloSongs(list.songs, {}, false, base);
    }
    EXPECT_EQ(list.songs.count(), base);
    EXPECT_EQ(list.songs.text(base - 1), "Gamma Song");
}

TEST(SongList, QuotableSongs) {
    game_testing::SongList list;
    EXPECT_TRUE(game::hasQuotableSong(list.songs, list.records));
    game_testing::SeededClock clock(3);
    for (int draw = 0; draw < 50; ++draw) {
        const std::optional<int> other =
            game::anotherQuotableSong(list.songs, list.records, 2, clock);
        ASSERT_TRUE(other);
        EXPECT_TRUE(*other == 1 || *other == 5) << *other;
    }
    // An item data outside the table reads as no record at all.
    platform::OutlineModel stray;
    stray.append({"Lost Song", 2, platform::Leaf, 999});
    EXPECT_EQ(game::songRecord(stray, list.records, 0), "");
    EXPECT_FALSE(game::hasQuotableSong(stray, list.records));
}

}  // namespace
