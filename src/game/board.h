#pragma once
// The quote game's board: ten by ten squares, each hiding an entry of the game's song list
// and a point value, filled at random; where its squares lie in the drawn picture, the
// colours they take, and which square a press falls on.

#include <array>
#include <optional>

#include "game/song_list.h"
#include "platform/screen/colour.h"

namespace platform {
class Clock;
}

namespace game {

inline constexpr int kSide = 10;
inline constexpr int kSquareCount = kSide * kSide;

// Drawing geometry in the board's pixels: grid lines at 1, 27, ... 261, each square's
// filled box 23 pixels wide from its origin 26c + 3.
inline constexpr int kBoardPixels = 263;
inline constexpr int kPitch = 26;
inline constexpr int kFirstLine = 1;
inline constexpr int kFillPixels = 23;
constexpr int squareOrigin(int index) { return kPitch * index + 3; }
constexpr int gridLine(int i) { return kFirstLine + kPitch * i; }  // i = 0..10

struct Square {
    int column = 0;
    int row = 0;
    bool operator==(const Square&) const = default;
};

// The letter an answer puts in front of a square's song: won by player 1 or 2, or burnt.
enum class Status : char { Unplayed = 0, WonByPlayer1 = 'A', WonByPlayer2 = 'B', Burnt = 'C' };

struct BoardSong {
    int entry = 0;  // index in the song list Outline(4)
    Status status = Status::Unplayed;
    bool played() const { return status != Status::Unplayed; }
};

struct Board {
    std::array<std::array<BoardSong, kSide>, kSide> boardSong{};  // [column][row]
    std::array<std::array<int, kSide>, kSide> squareValue{};
    int backgroundIndex = 0;

    BoardSong& song(Square s) { return boardSong[at(s.column)][at(s.row)]; }
    const BoardSong& song(Square s) const { return boardSong[at(s.column)][at(s.row)]; }
    int value(Square s) const { return squareValue[at(s.column)][at(s.row)]; }

  private:
    static std::size_t at(int index) { return static_cast<std::size_t>(index); }
};

// The points of draw v = 1..12: 5 to 50 in steps of 5, then 75 and 100.
int valueOfDraw(int v);

// One of the three backgrounds; the draw is made twice and the second one counts.
int chooseBackground(platform::Clock& clock);

// Whether the list holds a song to put on a board.
bool hasSong(const SongEntries& songs);

// Every square gets a value (each of the twelve equally likely) and a song drawn evenly
// among the list's songs; repeats are allowed. With no song in the list the board cannot
// be filled: false, and the board is left as it was.
bool fillBoard(Board& board, const SongEntries& songs, platform::Clock& clock);

// The square under a press at pixel (x, y), the board measured as squares of size pixels
// (its width / 10); nothing outside the ten by ten squares.
std::optional<Square> hitTest(double x, double y, double size);

// The fill of an answered square.
platform::Rgb fillOf(Status status);

// The flash alternates between these two, the light one first.
inline constexpr platform::Rgb kFlashLight{0, 128, 255};
inline constexpr platform::Rgb kFlashDark{0, 64, 128};

}  // namespace game
