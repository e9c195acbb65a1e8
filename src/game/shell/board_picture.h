#pragma once
// The board as drawn: a retained picture of the background, the grid, the value labels and
// every answered or flashing square. Every change is drawn into the picture and the Grid
// box shows it, so nothing needs drawing again when the window repaints.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QStaticText>
#include <QString>

#include "game/board.h"

class QPainter;

namespace ui {
class PictureBox;
}

namespace game {

class BoardPicture {
  public:
    explicit BoardPicture(ui::PictureBox& grid);

    // The background, the navy then blue grid and every square's shadowed value label.
    void drawBoard(const QPixmap& background, const Board& board);
    // Mode 0, the flash: the box filled and the value label again. Mode 1, answered: the
    // box filled and text centred in bold Times New Roman 12.
    void drawSquare(Square square, int mode, const platform::Rgb& fill, const QString& text,
                    int value);

    // At the screen's pixel ratio; kBoardPixels square in layout pixels.
    const QPixmap& image() const { return m_image; }
    // The colour at layout pixel (x, y) of the picture; black outside it.
    QColor pixel(int x, int y) const;

  private:
    // A layout pixel's edge in the picture's own pixels, and a rectangle of those pixels in
    // layout pixels.
    int onScreen(int pixel) const;
    QRectF fromScreen(const QRect& pixels) const;
    // In the picture's own pixels: every line of the grid is as thick as every other, navy,
    // blue, navy, at any ratio; the squares take the pixels between.
    int thickness() const;
    int blueStart(int line) const;
    QRect fill(Square square) const;

    void label(QPainter& painter, Square square, double x, double y, const QString& text);
    void show();

    ui::PictureBox& m_grid;
    qreal m_ratio = 1;
    QPixmap m_image;
    QFont m_labelFont;
    QHash<QString, QStaticText> m_labels;  // each value label laid out once in that font
};

}  // namespace game
