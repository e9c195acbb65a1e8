#include "game/shell/board_picture.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <cmath>

#include "platform/shell/colour.h"
#include "platform/shell/fonts.h"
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
    painter.setClipRect(squareOrigin(square.column), squareOrigin(square.row), kFillPixels,
                        kFillPixels);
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

QRectF BoardPicture::screenAligned(int left, int top, int width, int height) const {
    const int x = onScreen(left);
    const int y = onScreen(top);
    return QRectF(x / m_ratio, y / m_ratio, (onScreen(left + width) - x) / m_ratio,
                  (onScreen(top + height) - y) / m_ratio);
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
    for (int i = 0; i <= kSide; ++i) {
        const int at = gridLine(i);
        painter.fillRect(screenAligned(at - 1, 0, 3, kBoardPixels), navy);
        painter.fillRect(screenAligned(0, at - 1, kBoardPixels, 3), navy);
    }
    for (int i = 0; i <= kSide; ++i) {
        const int at = gridLine(i);
        painter.fillRect(screenAligned(at, 1, 1, kBoardPixels - 2), blue);
        painter.fillRect(screenAligned(1, at, kBoardPixels - 2, 1), blue);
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
    painter.fillRect(screenAligned(x, y, kFillPixels, kFillPixels), platform::qColor(fill));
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
