#pragma once
// One quote game from "&Ok" to its hundredth square: the board, the scores, whose turn it
// is, the square being answered and the squares done; and where the contestants stand.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/board.h"

namespace game {

inline constexpr int kMembers = 4;
// The member number that asks for the welcome line-up: member 0 in player 0's place and
// member 1 in player 1's.
inline constexpr int kWelcomeLineUp = 4;

// The left edge of member's portrait in twips when standing for player 0 or 1.
int portraitLeft(int member, int player);
// The board stands beside the player: at 3240 twips for player 0, at 240 for player 1.
int gridLeft(int player);

// SButton(0) "I think it's this one", SButton(1) "No idea, sorry".
enum class Reply { ThisOne = 0, NoIdea = 1 };

struct Verdict {
    Square square;
    Status status;
    int score = 0;          // the player's score after it
    bool finished = false;  // that was the hundredth square
};

inline constexpr int kSquaresToFinish = 100;

class QuoteGame {
  public:
    // A new board with every score at 0 and no square played. False, and nothing changes,
    // when no song of the list has a line to quote: such a game could never ask anything.
    bool start(const SongEntries& songs, const std::vector<std::string>& records,
               platform::Clock& clock);

    const Board& board() const { return m_board; }
    int currentPlayer() const { return m_currentPlayer; }
    void setCurrentPlayer(int player) { m_currentPlayer = player == 1 ? 1 : 0; }
    int score(int player) const { return m_scores[player == 1 ? 1u : 0u]; }
    int memberScore(int member) const;
    int squaresPlayed() const { return m_squaresPlayed; }
    // The square being answered, from its pick to its answer.
    std::optional<Square> asked() const { return m_asked; }

    // A press that reached the board's square s: it is asked unless it was played already.
    bool pick(Square s);
    // The asked square's quote. When its song has no line to quote the square takes another
    // song that has one, so the answer is judged against the song quoted; nothing when no
    // song of the list can be quoted.
    std::optional<std::string> quoteAsked(const SongEntries& songs,
                                          const std::vector<std::string>& records,
                                          platform::Clock& clock);
    // The answer to the asked square; chosen is the entry selected in the song list (-1 for
    // none). A wrong answer loses the square's points, never below 0; a pass loses nothing.
    // Nothing when no square is asked.
    std::optional<Verdict> answer(Reply reply, int chosen);

  private:
    Board m_board;
    std::array<int, 2> m_scores{};
    std::array<int, kMembers> m_memberScores{};
    int m_currentPlayer = 0;
    int m_squaresPlayed = 0;
    std::optional<Square> m_asked;
};

}  // namespace game
