/*
 * Rounds layout coordinates to device pixels and draws there. The painter's transform and its
 * inverse are taken once, in the constructor, so fill() and frame() rely on the painter keeping
 * that transform while the object is used.
 */
#include "platform/screen/shell/screen_pixels.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

ScreenPixels::ScreenPixels(QPainter& painter)
    : m_painter(painter),
      m_toScreen(painter.deviceTransform()),
      m_ratio(std::abs(painter.deviceTransform().m11())) {
    m_fromScreen = m_toScreen.inverted();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
}

int ScreenPixels::lineThickness() const {
    return std::max(1, static_cast<int>(std::lround(m_ratio)));
}

QPoint ScreenPixels::toScreen(QPointF layout) const {
    const QPointF at = m_toScreen.map(layout);
    return {static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y()))};
}

QRect ScreenPixels::toScreen(const QRectF& layout) const {
    // QRect's corners are inclusive, hence the one taken off: at ratio 1.5 a side from 0 to 3 ends
    // at 4.5, rounded to 5, and covers pixels 0 to 4.
    return QRect(toScreen(layout.topLeft()), toScreen(layout.bottomRight()) - QPoint(1, 1));
}

void ScreenPixels::fill(const QRect& screen, const QColor& colour) {
    m_painter.fillRect(m_fromScreen.mapRect(QRectF(screen)), colour);
}

void ScreenPixels::drawPicture(const QRect& screen, const QPixmap& picture) {
    // The changed transform must not reach the caller's later drawing.
    m_painter.save();
    // Drawn in the screen's own pixels, so that nothing scales between the two.
    m_painter.setWorldTransform(m_painter.deviceTransform().inverted() *
                                m_painter.worldTransform());
    m_painter.drawPixmap(screen, picture, picture.rect());
    m_painter.restore();
}

void ScreenPixels::frame(const QRectF& layout, int thickness, const QColor& colour) {
    const QRect box = toScreen(layout);
    // A box thinner than the frame caps the thickness, so no side spills outside it.
    const int t = std::min({thickness, box.width(), box.height()});
    fill(QRect(box.left(), box.top(), box.width(), t), colour);
    fill(QRect(box.left(), box.bottom() - t + 1, box.width(), t), colour);
    fill(QRect(box.left(), box.top(), t, box.height()), colour);
    fill(QRect(box.right() - t + 1, box.top(), t, box.height()), colour);
}

}  // namespace platform
