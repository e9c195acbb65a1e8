#pragma once
// The house style every picture shares: one palette, two type families, text that
// fits its box, a repeatable random source and the pixel-art stamp used for the
// tiny list pictures. Drawing a particular picture is left to the other files.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace kit {

namespace ink {
inline const QColor night{16, 18, 26};     // the deepest background
inline const QColor slate{30, 35, 50};     // raised panels on the background
inline const QColor steel{52, 60, 82};     // rules and edges on dark panels
inline const QColor amber{233, 162, 59};   // the warm accent
inline const QColor gold{248, 204, 112};   // the accent when lit
inline const QColor copper{196, 106, 43};  // the accent in shadow
inline const QColor cream{243, 231, 207};  // text on dark
inline const QColor mist{150, 156, 172};   // quiet text on dark
inline const QColor dim{72, 78, 94};       // text that is not there to be read
inline const QColor blue{92, 140, 255};    // text that can be chosen
inline const QColor showRed{110, 14, 18};  // the quiz show's curtain red
}  // namespace ink

QFont sans(qreal pixels, bool bold = false);
QFont serif(qreal pixels, bool bold = true, bool italic = false);

// Letter spacing in pixels keeps capitals in the "poster" look at small sizes.
QFont spaced(QFont font, qreal pixels);

// The largest size from maxPixels down to minPixels at which text fits width.
QFont fitted(QFont font, const QString& text, qreal width, qreal maxPixels, qreal minPixels);

// Draws text centred in box, shrinking it to fit; if it would go below wrapBelow
// pixels it is broken at the space nearest the middle and set on two lines.
void fitText(QPainter& p, const QRectF& box, const QString& text, QFont font, qreal maxPixels,
             qreal wrapBelow, const QColor& colour);

// Text with a one-pixel dark shadow below right, for text over busy art.
void shadowText(QPainter& p, const QRectF& box, int flags, const QString& text,
                const QColor& colour, const QColor& shadow = QColor(0, 0, 0, 170));

// Every picture is drawn in the pixels of its plain size, and also at twice that for
// dense screens: at scale 2 a canvas holds twice the pixels each way with a device pixel
// ratio of 2, so the same drawing comes out with twice the detail, not enlarged. Work
// done pixel by pixel (grain, patterns) goes by the image's own pixels.
void setScale(int scale);
int scale();

// A canvas of the given size in plain pixels, filled and ready for antialiased drawing.
QImage canvas(int width, int height, const QColor& fill);
// The whole of an image in the units it is drawn in.
QRectF area(const QImage& image);

// A line one plain pixel wide just inside the edge of box, the same on every side.
void border(QPainter& p, const QRectF& box, const QColor& colour);

// Every saved picture is opaque: nothing behind an image control shows through.
QImage opaque(const QImage& image);

QColor mix(const QColor& a, const QColor& b, qreal t);

// Darkens and greys the picture towards the background, for "not lit" variants.
QImage subdued(const QImage& image, qreal amount);

void verticalGradient(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom);
void radialGlow(QPainter& p, QPointF centre, qreal radius, const QColor& colour);

// Small pixel pictures are drawn from rows of characters, one colour per character.
QImage pixelArt(std::initializer_list<const char*> rows,
                std::initializer_list<std::pair<char, QColor>> colours);

// xorshift: the same pictures on every machine and every run, unlike std:: engines'
// distributions, whose results the standard leaves to the library.
class Random {
  public:
    explicit Random(std::uint32_t seed) : m_state(seed ? seed : 0x9e3779b9u) {}
    double next();  // [0, 1)
    double between(double low, double high) { return low + (high - low) * next(); }

  private:
    std::uint32_t m_state;
};

}  // namespace kit
