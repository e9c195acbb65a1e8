/*
 * Checks how the solo songs join and leave the end of a game song list, and which songs can be
 * drawn for a quote. Each test builds its own six-entry list, so what one toggles never reaches
 * another.
 */
#include "game/song_list.h"

#include <gtest/gtest.h>

#include "database/catalogue.h"
#include "game/song_lists.h"

namespace {

using database::EntryKind;

// A leading blank makes a line a level 1 heading and is kept in its title; the blanks at the end
// are trimmed.
const std::vector<database::SoloLine> kSoloQuote = {
    {" Corin Solo  ", 7}, {"Solo Song   ", 8}, {" Mabry Solo", 9}, {"Other Song", 10}};

TEST(SoloSongs, TickedTheyJoinTheEndClearedTheListIsItsOwnAgain) {
    game_testing::SongList list;
    game::SongEntries& songs = list.songs;
    // Taken before the first toggle, since it is the index where the solo entries start: 6 here,
    // so they fill 6 to 9.
    const int base = static_cast<int>(songs.size());
    const game::SongEntries before = songs;
    game::toggleSoloSongs(songs, kSoloQuote, true, base);
    ASSERT_EQ(songs.size(), static_cast<std::size_t>(base) + 4);
    EXPECT_EQ(songs[base], (database::Entry{" Corin Solo", 1, EntryKind::Heading, 7}));
    EXPECT_EQ(songs[base + 1], (database::Entry{"Solo Song", 2, EntryKind::Song, 8}));
    for (int round = 0; round < 3; ++round) {
        game::toggleSoloSongs(songs, kSoloQuote, false, base);
        EXPECT_EQ(songs, before);
        game::toggleSoloSongs(songs, kSoloQuote, true, base);
        EXPECT_EQ(songs.size(), static_cast<std::size_t>(base) + 4);
    }
}

TEST(SoloSongs, WithNoSoloLinesClearingTakesNothingAway) {
    game_testing::SongList list;
    const int base = static_cast<int>(list.songs.size());
    for (int round = 0; round < 3; ++round) {
        // With nothing added, a clearing that took off a fixed count would eat into the list's own
        // songs, Gamma Song first.
        game::toggleSoloSongs(list.songs, {}, true, base);
        game::toggleSoloSongs(list.songs, {}, false, base);
    }
    EXPECT_EQ(list.songs.size(), static_cast<std::size_t>(base));
    EXPECT_EQ(list.songs.back().title, "Gamma Song");
}

TEST(SongList, QuotableSongs) {
    game_testing::SongList list;
    EXPECT_TRUE(game::hasQuotableSong(list.songs, list.records));
    game_testing::SeededClock clock(3);
    for (int draw = 0; draw < 50; ++draw) {
        const std::optional<int> other =
            game::anotherQuotableSong(list.songs, list.records, 2, clock);
        ASSERT_TRUE(other);
        // Entry 2 is the one to avoid, 0 and 3 are headings and 4 has nothing to quote, which
        // leaves 1 and 5.
        EXPECT_TRUE(*other == 1 || *other == 5) << *other;
    }
    // An item data outside the table reads as no record at all.
    const game::SongEntries stray = {{"Lost Song", 2, EntryKind::Song, 999}};
    EXPECT_EQ(game::songRecord(stray, list.records, 0), "");
    EXPECT_FALSE(game::hasQuotableSong(stray, list.records));
}

}  // namespace
