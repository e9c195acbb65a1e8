#pragma once
// A picture drawn at its exact size in the screen's pixels. At 125 % or 150 % a picture
// made for 100 % or 200 % covers a fractional number of the screen's pixels from a fractional
// place: drawn so, it loses whole rows and columns, and not the same ones wherever it stands.
// Here it is scaled smoothly to the screen's size once, kept until that size changes, and
// each of its pixels lands on one of the screen's: every line of it shows, and the same
// picture draws alike in every place.

#include <QPixmap>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace platform {

class ScreenPicture {
  public:
    ScreenPicture() = default;
    explicit ScreenPicture(const QPixmap& picture) : m_picture(picture) {}

    // A new picture, or the one already held (then what was scaled of it is kept).
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }

    // At its own layout size, its top left at the layout point.
    void draw(QPainter& painter, QPointF at);
    // Stretched over the layout rectangle.
    void draw(QPainter& painter, const QRectF& box);

  private:
    const QPixmap& scaledTo(QSize screen);

    QPixmap m_picture;
    QPixmap m_scaled;  // m_picture at the screen size it was last drawn at
};

}  // namespace platform
