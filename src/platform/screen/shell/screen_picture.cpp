#include "platform/screen/shell/screen_picture.h"

#include <QImage>
#include <QPainter>
#include <cmath>

#include "platform/screen/shell/screen_pixels.h"

namespace platform {

void ScreenPicture::setPicture(const QPixmap& picture) {
    if (picture.cacheKey() == m_picture.cacheKey()) return;
    m_picture = picture;
    m_scaled = QPixmap();
}

void ScreenPicture::draw(QPainter& painter, QPointF at) {
    if (m_picture.isNull()) return;
    ScreenPixels screen(painter);
    const QSizeF layout = m_picture.deviceIndependentSize();
    // The same size wherever it stands, only its place rounded: the whole screen pixels it
    // covers, which its control always has room for wherever it lies.
    const auto whole = [&](qreal length) {
        return static_cast<int>(std::floor(length * screen.ratio() + 1e-6));
    };
    const QSize size(whole(layout.width()), whole(layout.height()));
    screen.drawPicture(QRect(screen.toScreen(at), size), scaledTo(size));
}

void ScreenPicture::draw(QPainter& painter, const QRectF& box) {
    if (m_picture.isNull()) return;
    ScreenPixels screen(painter);
    const QRect place = screen.toScreen(box);
    screen.drawPicture(place, scaledTo(place.size()));
}

const QPixmap& ScreenPicture::scaledTo(QSize screen) {
    if (m_picture.size() == screen) return m_picture;
    if (m_scaled.size() != screen)
        m_scaled = QPixmap::fromImage(
            m_picture.toImage().scaled(screen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return m_scaled;
}

}  // namespace platform
