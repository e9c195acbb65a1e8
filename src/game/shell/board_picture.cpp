#include "game/shell/board_picture.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <algorithm>
#include <cmath>

#include "platform/screen/shell/colour.h"
#include "platform/screen/shell/fonts.h"
#include "ui/shell/controls.h"

namespace game {

namespace {

QFont boardFont(const char* face, double points, bool bold) {
    QFont font = platform::layoutFont(face, points);
    font.setBold(bold);
    return font;
}

}  // namespace

BoardPicture::BoardPicture(ui::PictureBox& grid)
    : m_grid(grid), m_labelFont(boardFont("Small Fonts", 6.75, false)) {}

// Text is placed by the top left of its line, as the board's print position works. A label
// starts on the last column of its square's grid line; kept off the line, the line stays
// pure navy and blue, which is how a press on it is known.
void BoardPicture::label(QPainter& painter, Square square, double x, double y,
                         const QString& text) {
    painter.setClipRect(fromScreen(fill(square)));
    QStaticText& shaped = m_labels[text];
    if (shaped.text() != text) {
        shaped.setText(text);
        shaped.setTextFormat(Qt::PlainText);
        shaped.prepare(QTransform(), painter.font());
    }
    painter.setPen(Qt::black);
    painter.drawStaticText(QPointF(x + 1, y + 1), shaped);
    painter.setPen(Qt::white);
    painter.drawStaticText(QPointF(x, y), shaped);
    painter.setClipping(false);
}

int BoardPicture::onScreen(int pixel) const {
    return static_cast<int>(std::lround(pixel * m_ratio));
}

QRectF BoardPicture::fromScreen(const QRect& pixels) const {
    return QRectF(pixels.x() / m_ratio, pixels.y() / m_ratio, pixels.width() / m_ratio,
                  pixels.height() / m_ratio);
}

int BoardPicture::thickness() const { return std::max(1, static_cast<int>(std::lround(m_ratio))); }

// Centred where the layout pixel of the line has its middle; the outer lines keep their navy
// inside the picture.
int BoardPicture::blueStart(int line) const {
    const int t = thickness();
    const int centred = static_cast<int>(std::lround((gridLine(line) + 0.5) * m_ratio - t / 2.0));
    return std::clamp(centred, t, onScreen(kBoardPixels) - 2 * t);
}

QRect BoardPicture::fill(Square square) const {
    const int t = thickness();
    const int left = blueStart(square.column) + 2 * t;
    const int top = blueStart(square.row) + 2 * t;
    return QRect(left, top, blueStart(square.column + 1) - t - left,
                 blueStart(square.row + 1) - t - top);
}

void BoardPicture::drawBoard(const QPixmap& background, const Board& board) {
    // Drawn in the screen's own pixels, so that the labels are as sharp as the text
    // around them; every edge falls on a screen pixel, so lines and fills meet exactly.
    m_ratio = m_grid.devicePixelRatioF();
    m_image = QPixmap(onScreen(kBoardPixels), onScreen(kBoardPixels));
    m_image.setDevicePixelRatio(m_ratio);
    m_image.fill(Qt::black);
    QPainter painter(&m_image);
    // Its two colours stay two: no smoothing where the background is scaled to the ratio.
    painter.drawPixmap(0, 0, background);
    const QColor navy = platform::qColor(platform::colours::kNavy);
    const QColor blue = platform::qColor(platform::colours::kBlue);
    // Three pixels of navy centred on each line, then one of blue along its middle.
    const int t = thickness();
    const int across = m_image.width();
    const int blueFrom = blueStart(0), blueLength = blueStart(kSide) + t - blueFrom;
    for (int i = 0; i <= kSide; ++i) {
        const int at = blueStart(i);
        painter.fillRect(fromScreen(QRect(at - t, 0, 3 * t, across)), navy);
        painter.fillRect(fromScreen(QRect(0, at - t, across, 3 * t)), navy);
    }
    for (int i = 0; i <= kSide; ++i) {
        const int at = blueStart(i);
        painter.fillRect(fromScreen(QRect(at, blueFrom, t, blueLength)), blue);
        painter.fillRect(fromScreen(QRect(blueFrom, at, blueLength, t)), blue);
    }
    painter.setFont(m_labelFont);
    for (int c = 0; c < kSide; ++c)
        for (int r = 0; r < kSide; ++r)
            label(painter, {c, r}, kPitch * c + 2, kPitch * r + 1,
                  QString::number(board.value({c, r})));
    painter.end();
    show();
}

void BoardPicture::drawSquare(Square square, int mode, const platform::Rgb& fill,
                              const QString& text, int value) {
    const int x = squareOrigin(square.column);
    const int y = squareOrigin(square.row);
    QPainter painter(&m_image);
    painter.fillRect(fromScreen(this->fill(square)), platform::qColor(fill));
    if (mode == 0) {
        painter.setFont(m_labelFont);
        label(painter, square, x - 1, y - 2, QString::number(value));
    } else {
        painter.setFont(boardFont("Times New Roman", 12, true));
        const QFontMetricsF metrics(painter.font(), &m_image);
        const double left = x + 11 - metrics.horizontalAdvance(text) / 2;
        const double top = y + 11 - metrics.height() / 2;
        if (!text.isEmpty()) {
            painter.setPen(Qt::black);
            painter.drawText(QPointF(left, top + 1 + metrics.ascent()), text);
            painter.setPen(Qt::white);
            painter.drawText(QPointF(left, top - 0.1 + metrics.ascent()), text);
        }
        // The board's font comes back a touch larger than its design size, as it always has.
        if (m_labelFont.pointSizeF() != 7) {
            m_labelFont = boardFont("Small Fonts", 7, false);
            m_labels.clear();
        }
    }
    painter.end();
    show();
}

QColor BoardPicture::pixel(int x, int y) const {
    if (m_image.isNull() || x < 0 || y < 0 || x >= kBoardPixels || y >= kBoardPixels)
        return Qt::black;
    return m_image.copy(onScreen(x), onScreen(y), 1, 1).toImage().pixelColor(0, 0);
}

void BoardPicture::show() { m_grid.setPicture(m_image); }

}  // namespace game
