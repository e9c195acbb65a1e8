/*
 * Plays the quote game square by square: start deals a board, pick chooses a square, quoteAsked
 * finds a quote for it and answer settles it. The calls are tied together by m_asked, which pick
 * sets and answer clears; without it the last two return none. As quoteAsked may change the
 * square's song, it has to come before the answer that is judged against that song.
 */
#include "game/quote_game.h"

#include <algorithm>

#include "game/quote_lines.h"
#include "game/song_list.h"

namespace game {

namespace {

// Left edges in twips, [member][player].
constexpr int kPortraitLeft[kMembers][2] = {{360, 5400}, {0, 5100}, {0, 5040}, {240, 5340}};

}  // namespace

int portraitLeft(int member, int player) {
    return kPortraitLeft[std::clamp(member, 0, kMembers - 1)][player == 1 ? 1 : 0];
}

int gridLeft(int player) { return player == 0 ? 3240 : 240; }

int QuoteGame::memberScore(int member) const {
    return m_memberScores[static_cast<std::size_t>(std::clamp(member, 0, kMembers - 1))];
}

bool QuoteGame::start(const SongEntries& songs, const std::vector<std::string>& records,
                      platform::Clock& clock) {
    if (!hasQuotableSong(songs, records)) return false;
    // Filled as a local first, so a failed start leaves the running game's board and scores
    // untouched.
    Board board;
    board.backgroundIndex = chooseBackground(clock);
    if (!fillBoard(board, songs, clock)) return false;
    m_board = board;
    m_scores = {};
    m_memberScores = {};
    m_squaresPlayed = 0;
    m_asked.reset();
    return true;
}

bool QuoteGame::pick(Square s) {
    if (s.column < 0 || s.column >= kSide || s.row < 0 || s.row >= kSide) return false;
    // A refused pick leaves an earlier m_asked standing.
    if (m_board.song(s).played()) return false;
    m_asked = s;
    return true;
}

std::optional<std::string> QuoteGame::quoteAsked(const SongEntries& songs,
                                                 const std::vector<std::string>& records,
                                                 platform::Clock& clock) {
    if (!m_asked) return std::nullopt;
    BoardSong& song = m_board.song(*m_asked);
    // The list may have lost solo songs since the board was filled.
    const auto title = [&songs](int entry) {
        return entry >= 0 && entry < static_cast<int>(songs.size())
                   ? std::string_view(songs[static_cast<std::size_t>(entry)].title)
                   : std::string_view();
    };
    if (auto quote = pickQuote(songRecord(songs, records, song.entry), title(song.entry), clock))
        return quote;
    const std::optional<int> other = anotherQuotableSong(songs, records, song.entry, clock);
    if (!other) return std::nullopt;
    // Written through the reference into the board itself, so that answer compares the choice with
    // the song really quoted.
    song.entry = *other;
    return pickQuote(songRecord(songs, records, *other), title(*other), clock);
}

std::optional<Verdict> QuoteGame::answer(Reply reply, int chosen) {
    if (!m_asked) return std::nullopt;
    // Copied before the reset, which makes a second answer to the same square return none.
    const Square square = *m_asked;
    m_asked.reset();
    BoardSong& song = m_board.song(square);
    int& score = m_scores[static_cast<std::size_t>(m_currentPlayer)];
    if (reply == Reply::ThisOne && chosen == song.entry) {
        song.status = m_currentPlayer == 0 ? Status::WonByPlayer1 : Status::WonByPlayer2;
        score += m_board.value(square);
    } else {
        song.status = Status::Burnt;
        // Only a wrong choice costs points, and never below zero: a score of 30 on a square worth
        // 50 drops to 0. Other replies burn the square and leave the score as it is.
        if (reply == Reply::ThisOne) score = std::max(0, score - m_board.value(square));
    }
    ++m_squaresPlayed;
    // The count is raised first, so the answer that reaches kSquaresToFinish already reports the
    // end.
    return Verdict{square, song.status, score, m_squaresPlayed >= kSquaresToFinish};
}

}  // namespace game
