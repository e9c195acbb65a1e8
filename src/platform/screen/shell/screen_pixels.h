#pragma once
// Drawing that lands on whole pixels of the screen at any device pixel ratio. At 150 % a
// line one layout pixel wide covers one and a half screen pixels, which the painter makes
// one or two, or none at the edge of a widget; what is drawn here is placed in screen
// pixels first, so every line of a frame or a box comes out whole and of one thickness.

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QTransform>

class QPainter;
class QPixmap;

namespace platform {

class ScreenPixels {
  public:
    // Switches the painter's antialiasing off: each fill covers whole pixels.
    explicit ScreenPixels(QPainter& painter);

    qreal ratio() const { return m_ratio; }
    // The thickness in screen pixels of a line one layout pixel thick: the ratio rounded,
    // one pixel at the least.
    int lineThickness() const;
    // The screen pixel whose corner lies nearest to a point of the layout.
    QPoint toScreen(QPointF layout) const;
    QRect toScreen(const QRectF& layout) const;

    void fill(const QRect& screen, const QColor& colour);
    // A frame of the given thickness in screen pixels, just inside the layout rectangle.
    void frame(const QRectF& layout, int thickness, const QColor& colour);
    // The picture's pixels one for one onto the screen's; the picture is the rectangle's size.
    void drawPicture(const QRect& screen, const QPixmap& picture);

  private:
    QPainter& m_painter;
    QTransform m_fromScreen;
    QTransform m_toScreen;
    qreal m_ratio;
};

}  // namespace platform
