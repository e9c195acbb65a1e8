/*
 * Turns random draws into a filled board, a press into a square and a status into a colour. Draws
 * come from the clock passed in, so their number and order shape the result: chooseBackground
 * takes two, and fillBoard takes a value and then a song for each square, column by column.
 */
#include "game/board.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/clock.h"

namespace game {

int valueOfDraw(int v) {
    if (v == 11) return 75;
    if (v == 12) return 100;
    return v * 5;
}

int chooseBackground(platform::Clock& clock) {
    clock.randomBetween(0, 2);
    return std::clamp(clock.randomBetween(0, 2), 0, 2);
}

namespace {

// Keeps indices into the full list, not positions among the songs, since that is what a
// BoardSong's entry holds.
std::vector<int> songEntries(const SongEntries& songs) {
    std::vector<int> found;
    for (int n = 0; n < static_cast<int>(songs.size()); ++n)
        if (isSong(songs, n)) found.push_back(n);
    return found;
}

}  // namespace

bool hasSong(const SongEntries& songs) {
    for (int n = 0; n < static_cast<int>(songs.size()); ++n)
        if (isSong(songs, n)) return true;
    return false;
}

bool fillBoard(Board& board, const SongEntries& songs, platform::Clock& clock) {
    // Drawing among the songs themselves, not drawing entries until one is a song, keeps
    // every square to one draw whatever the list holds.
    const std::vector<int> found = songEntries(songs);
    // Leaves before the first draw or write, and ensures that last is at least 0.
    if (found.empty()) return false;
    const int last = static_cast<int>(found.size()) - 1;
    for (int c = 0; c < kSide; ++c) {
        for (int r = 0; r < kSide; ++r) {
            const int v = std::clamp(clock.randomBetween(1, 12), 1, 12);
            board.squareValue[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] =
                valueOfDraw(v);
            const int pick = std::clamp(clock.randomBetween(0, last), 0, last);
            board.song({c, r}) = {found[static_cast<std::size_t>(pick)], Status::Unplayed};
        }
    }
    return true;
}

std::optional<Square> hitTest(double x, double y, double size) {
    // Also keeps a zero size out of the divisions. With size 26, x = 51 falls in column 1, while x
    // = 260 gives 10 and is refused below.
    if (size <= 0 || x < 0 || y < 0) return std::nullopt;
    const int column = static_cast<int>(std::floor(x / size));
    const int row = static_cast<int>(std::floor(y / size));
    if (column >= kSide || row >= kSide) return std::nullopt;
    return Square{column, row};
}

platform::Rgb fillOf(Status status) {
    switch (status) {
        case Status::WonByPlayer1:
            return platform::colours::kDarkGreen;
        case Status::WonByPlayer2:
            return platform::colours::kRed;
        // Burnt squares end here, and so would unplayed ones.
        default:
            return platform::colours::kBlue;
    }
}

}  // namespace game
