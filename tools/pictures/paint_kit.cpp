/*
 * Supplies the fonts, fitted text, canvases, colour mixing and light effects that the pictures are
 * built from. The scale is shared state for the whole program: canvas reads it when an image is
 * made, so setScale has to come first, and existing images keep their old resolution. Painter
 * helpers then work in plain pixels, while subdued walks the image's real ones. Canvases are
 * premultiplied ARGB for painting; opaque turns the finished result into RGB32.
 */
#include "paint_kit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace kit {

QFont sans(qreal pixels, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    // A pixel size must be above zero, so a request that rounds to 0 becomes 1.
    f.setPixelSize(std::max(1, qRound(pixels)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QFont serif(qreal pixels, bool bold, bool italic) {
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(std::max(1, qRound(pixels)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QFont spaced(QFont font, qreal pixels) {
    font.setLetterSpacing(QFont::AbsoluteSpacing, pixels);
    return font;
}

// Sizes are tried downwards one pixel at a time, changing nothing else in the font, so letter
// spacing stays as given. The smallest size is returned unmeasured: with 14 and 9, sizes 14 to 10
// are tested and 9 is accepted even if the text is still too wide.
QFont fitted(QFont font, const QString& text, qreal width, qreal maxPixels, qreal minPixels) {
    for (int px = qRound(maxPixels); px > qRound(minPixels); --px) {
        font.setPixelSize(px);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width) return font;
    }
    font.setPixelSize(qRound(minPixels));
    return font;
}

void fitText(QPainter& p, const QRectF& box, const QString& text, QFont font, qreal maxPixels,
             qreal wrapBelow, const QColor& colour) {
    QFont one = fitted(font, text, box.width(), maxPixels, 1);
    QString shown = text;
    QFont use = one;
    if (one.pixelSize() < wrapBelow && text.contains(u' ')) {
        // Break at the space that leaves the two lines most even.
        int best = -1;
        int bestGap = 1 << 30;
        for (int i = 0; i < text.size(); ++i) {
            if (text[i] != u' ') continue;
            // Compares the lengths on either side in characters, not widths. A 15-character text
            // with spaces at 4 and 9 gives gaps of 7 and 3, so it breaks at 9. On a tie the
            // earlier space wins.
            const int gap = std::abs(int(text.size()) - 2 * i);
            if (gap < bestGap) {
                bestGap = gap;
                best = i;
            }
        }
        const QString first = text.left(best);
        const QString second = text.mid(best + 1);
        const QString longer = first.size() >= second.size() ? first : second;
        // Two lines must share the height, with a little to spare: a box 40 high allows about 19.6
        // pixels a line.
        const qreal lineRoom = box.height() / 2.0 / 1.02;
        use = fitted(font, longer, box.width(), std::min(maxPixels, lineRoom), 1);
        // Breaking pays only if the letters grow; in a shallow box the halved height may make them
        // smaller, and then the single line stays.
        if (use.pixelSize() > one.pixelSize())
            shown = first + u'\n' + second;
        else
            use = one;
    }
    p.setFont(use);
    shadowText(p, box, Qt::AlignCenter, shown, colour);
}

void shadowText(QPainter& p, const QRectF& box, int flags, const QString& text,
                const QColor& colour, const QColor& shadow) {
    p.setPen(shadow);
    p.drawText(box.translated(1, 1), flags, text);
    p.setPen(colour);
    p.drawText(box, flags, text);
}

namespace {
int g_scale = 1;
}  // namespace

void setScale(int scale) { g_scale = scale; }
int scale() { return g_scale; }

QImage canvas(int width, int height, const QColor& fill) {
    QImage image(width * g_scale, height * g_scale, QImage::Format_ARGB32_Premultiplied);
    // Makes painters use plain coordinates: at scale 2 a 36 by 53 canvas holds 72 by 106 pixels
    // but is still drawn on as 36 by 53.
    image.setDevicePixelRatio(g_scale);
    image.fill(fill);
    return image;
}

QRectF area(const QImage& image) { return QRectF(QPointF(0, 0), image.deviceIndependentSize()); }

// Filled strips stay sharp where an antialiased pen centred on the edge would straddle it. The
// corners are filled twice, which shows if the colour is translucent.
void border(QPainter& p, const QRectF& box, const QColor& colour) {
    p.fillRect(QRectF(box.left(), box.top(), box.width(), 1), colour);
    p.fillRect(QRectF(box.left(), box.bottom() - 1, box.width(), 1), colour);
    p.fillRect(QRectF(box.left(), box.top(), 1, box.height()), colour);
    p.fillRect(QRectF(box.right() - 1, box.top(), 1, box.height()), colour);
}

QImage opaque(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

QColor mix(const QColor& a, const QColor& b, qreal t) {
    auto lerp = [t](int x, int y) { return qRound(x + (y - x) * t); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QImage subdued(const QImage& image, qreal amount) {
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QColor c = QColor::fromRgb(line[x]);
            const int grey = qGray(line[x]);
            // The grey is itself drawn 35% towards the night colour before amount is applied: a
            // mid grey of 100 has red 71 here, and 84 after an amount of 0.55.
            const QColor flat = mix(QColor(grey, grey, grey), ink::night, 0.35);
            line[x] = mix(c, flat, amount).rgb();
        }
    }
    return out;
}

void verticalGradient(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

void radialGlow(QPainter& p, QPointF centre, qreal radius, const QColor& colour) {
    QRadialGradient g(centre, radius);
    g.setColorAt(0, colour);
    QColor edge = colour;
    edge.setAlpha(0);
    g.setColorAt(1, edge);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

QImage pixelArt(std::initializer_list<const char*> rows,
                std::initializer_list<std::pair<char, QColor>> colours) {
    const int height = int(rows.size());
    // The first row sets the width that the others must match; no rows give an empty image. The
    // global scale plays no part, so one character is one real pixel.
    const int width = height ? int(std::strlen(*rows.begin())) : 0;
    QImage image(width, height, QImage::Format_RGB32);
    int y = 0;
    for (const char* row : rows) {
        if (int(std::strlen(row)) != width)
            throw std::logic_error("pixel art rows differ in length");
        for (int x = 0; x < width; ++x) {
            const auto it = std::find_if(colours.begin(), colours.end(),
                                         [&](const auto& c) { return c.first == row[x]; });
            if (it == colours.end())
                throw std::logic_error(std::string("pixel art colour missing: ") + row[x]);
            image.setPixel(x, y, it->second.rgb());
        }
        ++y;
    }
    return image;
}

// Zero would stay zero through these steps, which is why the constructor replaces a zero seed. The
// order and sizes of the shifts fix the sequence, and so the look of whatever is drawn from it.
// The top 24 bits divided by 2^24 stay below 1.
double Random::next() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return (m_state >> 8) / double(1u << 24);
}

}  // namespace kit
