#pragma once
// The board from the keyboard and for a screen reader. The board takes the focus from the
// Tab key; the arrow keys then move a mark from square to square, drawn over the board's
// picture (the picture itself stays as the game drew it) whenever the board has the focus,
// and Enter or Space press the marked square as the mouse would. A screen reader sees the
// board as a table of ten rows of ten cells (board_accessible.h), each named by what the
// game says of its square.
//
// One focus draws no mark: the one an answer button hands on as an answer disables it, which
// lands on the board though the player never went there; the first arrow key brings it up.

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "game/board.h"

namespace ui {
class PictureBox;
}

namespace game {

// What a screen reader is told of the squares; the game answers.
struct BoardReading {
    std::function<QString(Square)> name;
    std::function<std::optional<Square>()> inPlay;  // the square being answered
};

// The cells a reader sees, row by row from the top left.
constexpr int cellIndex(Square square) { return square.row * kSide + square.column; }
constexpr Square cellSquare(int index) { return {index % kSide, index / kSide}; }

// Lies over the board's picture box and watches its keys and focus.
class BoardFocus : public QWidget {
    Q_OBJECT
  public:
    BoardFocus(ui::PictureBox& grid, BoardReading reading);

    ui::PictureBox& grid() const;
    Square mark() const { return m_mark; }
    // A new board: the mark back on the first square.
    void resetMark();
    // The square's filled box, in the picture box's own pixels.
    QRect squareRect(Square square) const;

    QString name(Square square) const { return m_reading.name(square); }
    std::optional<Square> inPlay() const { return m_reading.inPlay(); }

    // A press on the square from the keyboard or a screen reader: the mark goes there.
    void press(Square square);

    // Tells a screen reader that the square's name changed, or that it is now in play.
    void announceName(Square square);
    void announceInPlay(Square square);

  signals:
    void pressed(Square square);

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void setMark(Square square);
    void focusMoved(QWidget* from, QWidget* to);
    bool keyPress(const QKeyEvent& key);
    void announce(QAccessible::Event type, Square square);

    BoardReading m_reading;
    Square m_mark;
    // Whether the mark shows while the board has the focus.
    bool m_shown = true;
};

}  // namespace game
