/*
 * Checks the sentences that tell a player in words what the board shows: a square, a picked square
 * with its quote, and the result of an answer. The functions take all they need as arguments, so
 * the cases need no window or running game.
 */
#include "game/spoken.h"

#include <gtest/gtest.h>

namespace {

using game::Reply;
using game::Square;
using game::Status;
using game::Verdict;

// A square holds its column first and counts from 0, while the spoken form gives the row first and
// counts from 1: {6, 2} is "row 3, column 7".
struct SquareCase {
    Square square;
    Status status;
    bool picked;
    const char* spoken;
};

TEST(Spoken, ASquareSaysWhereItIsItsValueAndWhatBecameOfIt) {
    const SquareCase cases[] = {
        {{6, 2}, Status::Unplayed, false, "row 3, column 7, 40"},
        {{6, 2}, Status::Unplayed, true, "row 3, column 7, 40, picked"},
        {{0, 9}, Status::Burnt, false, "row 10, column 1, 40, burnt"},
        {{9, 0}, Status::WonByPlayer1, false, "row 1, column 10, 40, won by Corin"},
        {{9, 0}, Status::WonByPlayer2, false, "row 1, column 10, 40, won by Corin"},
    };
    // The winner's name is the one passed in, so both won statuses read alike here.
    for (const SquareCase& c : cases)
        EXPECT_EQ(game::squareSpoken(c.square, 40, c.status, "Corin", c.picked), c.spoken)
            << c.spoken;
}

TEST(Spoken, APickedSquareGivesItsQuoteAsASentenceAndAsksForTheSong) {
    const std::string ask = std::string(" ") + game::kAnswerStatus;
    // A quote without an end mark gains a full stop, while one ending in "?" keeps its own.
    EXPECT_EQ(game::pickSpoken({1, 4}, 75, "I saw you walking with the undertow"),
              "Row 5, column 2, 75 points. Quote: I saw you walking with the undertow." + ask);
    EXPECT_EQ(game::pickSpoken({1, 4}, 75, "Who rang the bell?"),
              "Row 5, column 2, 75 points. Quote: Who rang the bell?" + ask);
    EXPECT_EQ(game::pickSpoken({1, 4}, 75, std::nullopt),
              "Row 5, column 2, 75 points. There is no quote." + ask);
}

// Reply and status are both needed: a burnt square means a wrong song after ThisOne, which costs
// points, but costs nothing after NoIdea.
struct AnswerCase {
    Reply reply;
    Status status;
    int score;
    bool finished;
    const char* spoken;
};

TEST(Spoken, AnAnswerSaysItsResultTheScoreAndWhoseTurnItIs) {
    const AnswerCase cases[] = {
        {Reply::ThisOne, Status::WonByPlayer1, 140, false,
         "Right! Mabry wins 40 points and has 140. Mabry's turn. Select a square from the grid "
         "below."},
        {Reply::ThisOne, Status::Burnt, 0, false,
         "Wrong. Mabry loses 40 points and has 0. Mabry's turn. Select a square from the grid "
         "below."},
        {Reply::NoIdea, Status::Burnt, 60, false,
         "No idea: the square is burnt. Mabry has 60. Mabry's turn. Select a square from the "
         "grid below."},
        // The last square leaves no turn to take.
        {Reply::ThisOne, Status::WonByPlayer1, 900, true,
         "Right! Mabry wins 40 points and has 900."},
    };
    for (const AnswerCase& c : cases) {
        // The verdict's score is the total after the turn, so the square's value, 40, is passed
        // separately.
        const Verdict verdict{{3, 3}, c.status, c.score, c.finished};
        EXPECT_EQ(game::answerSpoken(c.reply, verdict, 40, "Mabry"), c.spoken) << c.spoken;
    }
}

}  // namespace
