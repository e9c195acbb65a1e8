/*
 * Builds the sentences for the board's squares and the game's steps from plain values, with no
 * state of its own. place() words a square's position for both the square and the pick, and
 * sentence() closes a text that lacks a stop, so that joined parts stay separate sentences.
 * answerSpoken() ends with turnSpoken() while the game goes on.
 */
#include "game/spoken.h"

namespace game {

namespace {

// row is a parameter so that a sentence can open with "Row". The brackets make a std::string
// first; row + " " would add two pointers and not compile.
std::string place(Square square, const char* row = "row") {
    return row + (" " + std::to_string(square.row + 1)) + ", column " +
           std::to_string(square.column + 1);
}

// The text as a sentence of its own: a line of lyrics often ends without a stop.
std::string sentence(const std::string& text) {
    // An empty text passes this test too and becomes a lone stop; back() is not reached for it.
    if (!text.empty() && std::string_view(".!?").find(text.back()) != std::string_view::npos)
        return text;
    return text + ".";
}

}  // namespace

std::string squareSpoken(Square square, int value, Status status, const std::string& winner,
                         bool picked) {
    std::string spoken = place(square) + ", " + std::to_string(value);
    switch (status) {
        case Status::WonByPlayer1:
        case Status::WonByPlayer2:
            spoken += ", won by " + winner;
            break;
        case Status::Burnt:
            spoken += ", burnt";
            break;
        // picked counts only here: a square already won or burnt is read by its outcome.
        case Status::Unplayed:
            if (picked) spoken += ", picked";
            break;
    }
    return spoken;
}

std::string pickSpoken(Square square, int value, const std::optional<std::string>& quote) {
    std::string spoken = place(square, "Row") + ", " + std::to_string(value) + " points. ";
    spoken += quote ? "Quote: " + sentence(*quote) : std::string("There is no quote.");
    // kAnswerStatus already ends with a stop, so it is added as it stands, unlike kChooseStatus in
    // turnSpoken().
    return spoken + " " + kAnswerStatus;
}

std::string answerSpoken(Reply reply, const Verdict& verdict, int value,
                         const std::string& player) {
    const std::string points = std::to_string(value) + " points";
    const std::string score = std::to_string(verdict.score);
    std::string spoken;
    // A burnt square covers both a wrong song and no answer; the reply tells them apart. For a
    // square of 40 won with a resulting score of 120, the text reads "wins 40 points and has 120."
    if (verdict.status != Status::Burnt)
        spoken = "Right! " + player + " wins " + points + " and has " + score + ".";
    else if (reply == Reply::ThisOne)
        spoken = "Wrong. " + player + " loses " + points + " and has " + score + ".";
    else
        spoken = "No idea: the square is burnt. " + player + " has " + score + ".";
    if (!verdict.finished) spoken += " " + turnSpoken(player);
    return spoken;
}

std::string turnSpoken(const std::string& player) {
    return player + "'s turn. " + sentence(kChooseStatus);
}

std::string endSpoken(const std::string& player, int score) {
    return "The game is over: " + player + " has " + std::to_string(score) + " points.";
}

}  // namespace game
