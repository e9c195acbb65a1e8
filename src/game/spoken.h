#pragma once
// What a screen reader is told of the quote game, in the game's own words: each square of
// the board, and each step of the show as it comes (a square picked with its quote, an
// answer with the score it leaves, whose turn it is, the end). Saying them is the shell's
// part (game_show.h). Texts are Windows-1252 bytes, as the names they hold.

#include <optional>
#include <string>

#include "game/board.h"
#include "game/quote_game.h"

namespace game {

// The status line while the board waits for a square, and while a quote is answered.
inline constexpr const char* kChooseStatus = "Select a square from the grid below";
inline constexpr const char* kAnswerStatus =
    "It's your turn, dear. Select the song the above quote is from by clicking on the list on "
    "the left.";

// "row 3, column 7, 40, burnt": rows and columns counted from 1; winner is the name of the
// player who won it, when it is won; picked while it is the square being answered.
std::string squareSpoken(Square square, int value, Status status, const std::string& winner,
                         bool picked);

// The square just picked and its quote (none when no song could be quoted), and that the
// player is to answer.
std::string pickSpoken(Square square, int value, const std::optional<std::string>& quote);

// The reply just judged, the points it won or lost and the score it leaves; then, unless it
// was the last square, whose turn it is.
std::string answerSpoken(Reply reply, const Verdict& verdict, int value, const std::string& player);

// The board waits for the player's square.
std::string turnSpoken(const std::string& player);

// The game is over with the player's score.
std::string endSpoken(const std::string& player, int score);

}  // namespace game
