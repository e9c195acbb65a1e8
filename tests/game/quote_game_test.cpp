/*
 * Plays the quote game's rules with no window: a board is started from a small song list, squares
 * are picked and answered, and the verdict, score and status are checked. A fixed clock supplies
 * the draws as a queue of fractions, which start() fills in the order the game takes them: two for
 * the background, then a value and a song for a square. A turn is pick() followed by answer(), and
 * the song may still change between the two when it has nothing to quote.
 */
#include "game/quote_game.h"

#include <gtest/gtest.h>

#include "game/song_lists.h"
#include "support/fixed_clock.h"

namespace {

using game::Reply;
using game::Square;
using game::Status;

// The fraction that draws value v (1..12) for a square.
double valueDraw(int v) { return (v - 0.5) / 12.0; }

class QuoteGameTest : public ::testing::Test {
  protected:
    game_testing::SongList list;
    testing_support::FixedClock clock;
    game::QuoteGame game;

    // Squares (0, 0), (0, 1), ... take the values drawn by vs, each with the first song.
    void start(std::initializer_list<int> vs) {
        clock.fractions = {0.0, 0.0};  // the background
        for (int v : vs) {
            // The middle of a twelfth keeps rounding from tipping the draw into its neighbour: 8
            // gives 7.5 / 12 = 0.625.
            clock.fractions.push_back(valueDraw(v));
            clock.fractions.push_back(0.0);
        }
        ASSERT_TRUE(game.start(list.songs, list.records, clock));
        clock.fractions.clear();
    }

    game::Verdict answer(int row, Reply reply, int chosen) {
        EXPECT_TRUE(game.pick({0, row}));
        std::optional<game::Verdict> verdict = game.answer(reply, chosen);
        EXPECT_TRUE(verdict);
        // A missing verdict has already failed the check above; the default keeps the helper from
        // reading an empty optional.
        return verdict.value_or(game::Verdict{});
    }
};

TEST_F(QuoteGameTest, ScoresNeverFallBelowNothing) {
    start({8, 11, 12, 11});  // 40, 75, 100, 75
    constexpr int kAlpha = 1, kBeta = 2;
    EXPECT_EQ(answer(0, Reply::ThisOne, kAlpha).score, 40);
    // The score is 40 and the square is worth 75, so a wrong answer would leave -35; it stops at
    // 0.
    const game::Verdict wrong = answer(1, Reply::ThisOne, kBeta);
    EXPECT_EQ(wrong.score, 0);
    EXPECT_EQ(wrong.status, Status::Burnt);
    const game::Verdict right = answer(2, Reply::ThisOne, kAlpha);
    EXPECT_EQ(right.score, 100);
    EXPECT_EQ(right.status, Status::WonByPlayer1);
    // The right song is handed in here, yet the reply alone burns the square, and the score stays
    // at 100.
    const game::Verdict pass = answer(3, Reply::NoIdea, kAlpha);
    EXPECT_EQ(pass.score, 100);
    EXPECT_EQ(pass.status, Status::Burnt);
    EXPECT_EQ(game.squaresPlayed(), 4);
}

TEST_F(QuoteGameTest, ThePlayerInTheSecondSlotWinsWithB) {
    start({12});
    game.setCurrentPlayer(1);
    const game::Verdict verdict = answer(0, Reply::ThisOne, 1);
    EXPECT_EQ(verdict.status, Status::WonByPlayer2);
    EXPECT_EQ(game.score(1), 100);
    EXPECT_EQ(game.score(0), 0);
}

TEST_F(QuoteGameTest, PlayedSquaresCannotBeAskedAgainAndAnAnswerNeedsAQuestion) {
    start({1, 1});
    EXPECT_FALSE(game.answer(Reply::NoIdea, -1));
    answer(0, Reply::ThisOne, 1);
    answer(1, Reply::NoIdea, -1);
    EXPECT_FALSE(game.pick({0, 0}));
    EXPECT_FALSE(game.pick({0, 1}));
    EXPECT_FALSE(game.pick({10, 0}));
    EXPECT_TRUE(game.pick({0, 2}));
    EXPECT_EQ(game.asked(), (Square{0, 2}));
}

TEST_F(QuoteGameTest, TheHundredthSquareFinishesTheGameAndANewOneStartsFromNothing) {
    start({12});
    int finished = 0;
    for (int c = 0; c < game::kSide; ++c)
        for (int r = 0; r < game::kSide; ++r) {
            ASSERT_TRUE(game.pick({c, r}));
            std::optional<game::Verdict> verdict = game.answer(Reply::ThisOne, 1);
            ASSERT_TRUE(verdict);
            finished += verdict->finished;
            EXPECT_EQ(verdict->finished, c == 9 && r == 9);
        }
    EXPECT_EQ(finished, 1);
    // Square (0, 0) drew 12 and is worth 100; the other 99 had no fraction queued and took the
    // lowest value, 5.
    EXPECT_EQ(game.score(0), 100 + 99 * 5);
    start({1});
    EXPECT_EQ(game.score(0), 0);
    EXPECT_EQ(game.squaresPlayed(), 0);
    EXPECT_FALSE(game.asked());
    EXPECT_TRUE(game.pick({0, 0}));
}

TEST_F(QuoteGameTest, ASquareWhoseSongHasNoQuoteTakesAnotherSong) {
    constexpr int kDull = 4;
    clock.fractions = {0.0, 0.0, 0.0, 0.5};  // background, then (0, 0) gets the third song
    ASSERT_TRUE(game.start(list.songs, list.records, clock));
    ASSERT_EQ(game.board().song({0, 0}).entry, kDull);
    ASSERT_TRUE(game.pick({0, 0}));
    clock.fractions = {0.99, 0.0};  // the last other quotable song, its first pick
    EXPECT_EQ(game.quoteAsked(list.songs, list.records, clock), "the third line of gamma");
    // The board itself takes the new song, so the answer below is judged against entry 5 and not
    // against the dull entry 4.
    EXPECT_EQ(game.board().song({0, 0}).entry, 5);
    EXPECT_EQ(game.answer(Reply::ThisOne, 5)->status, Status::WonByPlayer1);
}

TEST_F(QuoteGameTest, NoGameWithoutASongToQuoteAndTheLastOneStands) {
    start({12});
    answer(0, Reply::ThisOne, 1);
    const game::SongEntries dullOnly = {{"First Album", 1, database::EntryKind::Heading, {}},
                                        {"Dull Song", 2, database::EntryKind::Song, 3}};
    EXPECT_FALSE(game.start(dullOnly, list.records, clock));
    EXPECT_FALSE(game.start({}, list.records, clock));
    // A refused start must leave the earlier game whole: its played square, its score and its
    // board.
    EXPECT_EQ(game.squaresPlayed(), 1);
    EXPECT_EQ(game.score(0), 100);
    EXPECT_TRUE(game.board().song({0, 0}).played());
}

}  // namespace
