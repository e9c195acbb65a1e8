/*
 * Checks how random fractions from a clock become a board of values and songs, and how a point is
 * mapped to a square. `fillBoard` makes two draws for a square, first its value and then its song,
 * and works down one column before the next. A seeded clock makes the statistical test repeatable,
 * and listed fractions make single squares predictable. Headings are not drawn, and a list without
 * songs leaves the board untouched.
 */
#include "game/board.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/song_lists.h"
#include "support/fixed_clock.h"

namespace {

using game::Board;
using game::Square;

TEST(Board, EveryValueIsEquallyLikelyAndOnlySongsLand) {
    game_testing::SongList list;
    game_testing::SeededClock clock(11);
    std::map<int, int> values;
    std::set<int> songs;
    constexpr int kBoards = 1200;
    for (int b = 0; b < kBoards; ++b) {
        Board board;
        ASSERT_TRUE(game::fillBoard(board, list.songs, clock));
        for (int c = 0; c < game::kSide; ++c)
            for (int r = 0; r < game::kSide; ++r) {
                ++values[board.value({c, r})];
                songs.insert(board.song({c, r}).entry);
                // A freshly filled board has no square that counts as played.
                EXPECT_FALSE(board.song({c, r}).played());
            }
    }
    const std::set<int> twelve{5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 75, 100};
    std::set<int> seen;
    for (auto [value, count] : values) seen.insert(value);
    EXPECT_EQ(seen, twelve);
    // 10000 expected of each; a fair draw stays well inside 4%.
    const double expected = kBoards * game::kSquareCount / 12.0;
    // 1200 boards of 100 squares give 120000 draws, or 10000 for each of the 12 values. The
    // standard deviation is about 96, so the margin of 400 is more than four times that.
    for (auto [value, count] : values) EXPECT_NEAR(count, expected, expected * 0.04) << value;
    EXPECT_EQ(songs, (std::set<int>{1, 2, 4, 5}));
}

TEST(Board, ASongListWithoutSongsCannotFillABoard) {
    testing_support::FixedClock clock;
    Board board;
    // A marker set beforehand, to show that a failed fill overwrites nothing. The column is the
    // first index.
    board.squareValue[3][4] = 75;
    EXPECT_FALSE(game::fillBoard(board, {}, clock));
    // The second heading has a record number and still does not count: the kind decides, not the
    // record.
    const game::SongEntries headingsOnly = {{"First Album", 1, database::EntryKind::Heading, {}},
                                            {" Solo Album", 1, database::EntryKind::Heading, 9}};
    EXPECT_FALSE(game::fillBoard(board, headingsOnly, clock));
    EXPECT_EQ(board.value({3, 4}), 75);
    EXPECT_FALSE(game::hasSong(headingsOnly));
}

TEST(Board, DrawsMapOntoValuesAndSongsInColumnOrder) {
    game_testing::SongList list;
    testing_support::FixedClock clock;
    // First square (0, 0): v = 12 and the last song; second (0, 1): v = 11 and the first.
    clock.fractions = {0.95, 0.99, 0.9, 0.0};
    Board board;
    ASSERT_TRUE(game::fillBoard(board, list.songs, clock));
    EXPECT_EQ(board.value({0, 0}), 100);
    EXPECT_EQ(board.song({0, 0}).entry, 5);
    EXPECT_EQ(board.value({0, 1}), 75);
    EXPECT_EQ(board.song({0, 1}).entry, 1);
    EXPECT_EQ(board.value({1, 0}), 5);
}

TEST(Board, TheSecondBackgroundDrawCounts) {
    testing_support::FixedClock clock;
    // Each call takes two fractions and uses the second: 0.1, 0.9 and 0.5 of 3 give 0, 2 and 1.
    // Using the first would give 2, 0 and 1.
    clock.fractions = {0.9, 0.1, 0.1, 0.9, 0.5, 0.5};
    EXPECT_EQ(game::chooseBackground(clock), 0);
    EXPECT_EQ(game::chooseBackground(clock), 2);
    EXPECT_EQ(game::chooseBackground(clock), 1);
}

TEST(Board, HitTest) {
    constexpr double kSize = 26.3;  // 3945 twips at 15 twips per pixel, over ten
    struct Case {
        double x, y;
        std::optional<Square> square;
    };
    // A coordinate is divided by 26.3 and cut to a whole number: 237 gives 9.01 and 262 gives
    // 9.96, both square 9, while 263 gives 10, off the board. -1 needs refusing on its own
    // account, since cutting -0.04 would give 0.
    const Case cases[] = {
        {262, 262, Square{9, 9}}, {237, 237, Square{9, 9}}, {0, 0, Square{0, 0}},
        {26, 27, Square{0, 1}},   {130, 40, Square{4, 1}},  {263, 10, std::nullopt},
        {-1, 10, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(game::hitTest(c.x, c.y, kSize), c.square);
    }
    // Every drawn pixel of a square falls in that square.
    for (int i = 0; i < game::kSide; ++i) {
        // Using p for both coordinates walks the diagonal, which tests rows and columns together.
        for (int p = game::squareOrigin(i); p < game::squareOrigin(i) + game::kFillPixels; ++p)
            EXPECT_EQ(game::hitTest(p, p, kSize), (Square{i, i})) << p;
    }
}

}  // namespace
