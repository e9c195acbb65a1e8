// The quote game page: marquee decorations, contestant stands, the footer strip
// and the three board backgrounds.

#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>
#include <stdexcept>

#include "paint_kit.h"
#include "pictures.h"

namespace pictures {

using namespace kit;

namespace {

// Alternate bulbs lit, as on a show sign caught mid-chase.
void bulb(QPainter& p, QPointF at, bool lit) {
    // The glow goes down first so the bulb's disc stays crisp on top of it. radialGlow restores
    // the painter, but this function leaves its own brush and no pen behind, so callers set what
    // they need next.
    if (lit) radialGlow(p, at, 5, QColor(255, 214, 120, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(lit ? QColor(255, 240, 190) : QColor(150, 104, 40));
    p.drawEllipse(at, 1.9, 1.9);
}

// Ten corners alternate between the two radii, 36 degrees apart. The first lies at minus 90
// degrees, which is straight up because y grows downwards.
QPainterPath star(QPointF c, qreal outer, qreal inner) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? inner : outer;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    return path;
}

}  // namespace

QImage gameDecoration(bool left) {
    QImage image = canvas(145, 73, Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF sign(3, 3, 139, 67);
    QPainterPath board;
    board.addRoundedRect(sign, 12, 12);
    QLinearGradient g(sign.topLeft(), sign.bottomLeft());
    g.setColorAt(0, ink::showRed.lighter(130));
    g.setColorAt(1, ink::showRed.darker(150));
    p.fillPath(board, g);
    p.setPen(QPen(ink::gold, 1.4));
    p.drawPath(board);

    // Bulbs run round the sign's edge.
    const qreal step = 9.5;
    // The count carries on from the top row into the sides, so lit and dark keep alternating round
    // the top left corner: the row uses 0 to 12 and begins lit, then the left side begins at 13,
    // dark.
    int n = 0;
    for (qreal x = sign.left() + 10; x <= sign.right() - 10; x += step, ++n) {
        bulb(p, {x, sign.top() + 4.5}, n % 2 == 0);
        bulb(p, {x, sign.bottom() - 4.5}, n % 2 == 1);
    }
    for (qreal y = sign.top() + 14; y <= sign.bottom() - 14; y += step, ++n) {
        bulb(p, {sign.left() + 4.5, y}, n % 2 == 0);
        bulb(p, {sign.right() - 4.5, y}, n % 2 == 1);
    }

    const QRectF mark = left ? QRectF(10, 6, 50, 70) : QRectF(85, 6, 50, 70);
    p.setFont(serif(72, true));
    shadowText(p, mark, Qt::AlignCenter, left ? QStringLiteral("\u201C") : QStringLiteral("\u201D"),
               ink::gold, QColor(0, 0, 0, 200));
    p.setFont(spaced(sans(20, true), 2));
    const QRectF word = left ? QRectF(52, 30, 84, 28) : QRectF(12, 30, 84, 28);
    shadowText(p, word, Qt::AlignCenter, left ? QStringLiteral("QUOTE") : QStringLiteral("GAME"),
               ink::cream, QColor(0, 0, 0, 200));
    p.fillPath(star(left ? QPointF(116, 22) : QPointF(30, 22), 5, 2.2), ink::gold);
    return opaque(image);
}

QImage gameStand(int player) {
    if (player != 1 && player != 2) throw std::out_of_range("stand");
    const QColor team = player == 1 ? QColor(0, 150, 60) : QColor(210, 30, 30);
    QImage image = canvas(76, 120, Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Front panel: the name sits on its upper part, the score box below it.
    QPainterPath front;
    // The panel tapers from 70 pixels wide at the top to 62 at the foot. It starts at y 8 and the
    // gold ledge painted over it ends at y 9, so no black gap shows between them.
    front.moveTo(3, 8);
    front.lineTo(73, 8);
    front.lineTo(69, 120);
    front.lineTo(7, 120);
    front.closeSubpath();
    QLinearGradient body(0, 0, 76, 0);
    body.setColorAt(0, ink::slate.darker(130));
    body.setColorAt(0.5, ink::slate.lighter(110));
    body.setColorAt(1, ink::slate.darker(130));
    p.fillPath(front, body);
    p.fillRect(QRectF(3, 30, 70, 34), QColor(8, 9, 14));
    p.fillRect(QRectF(3, 64, 70, 2), ink::amber);

    QLinearGradient top(0, 0, 0, 9);
    top.setColorAt(0, ink::gold);
    top.setColorAt(1, ink::copper);
    p.fillRect(QRectF(0, 0, 76, 9), top);
    p.fillRect(QRectF(0, 9, 76, 2), team.darker(130));

    // Team stripes and the player's number on the lower panel.
    p.fillRect(QRectF(8, 70, 4, 44), team);
    p.fillRect(QRectF(64, 70, 4, 44), team);
    // The halo spans x 14 to 62, just inside the stripes, and reaches 5 pixels past the star's
    // points. Halo, star and number share the centre (38, 92).
    radialGlow(p, {38, 92}, 24, QColor(team.red(), team.green(), team.blue(), 90));
    p.fillPath(star({38, 92}, 19, 8), team.darker(110));
    p.setFont(serif(24, true));
    shadowText(p, QRectF(18, 77, 40, 30), Qt::AlignCenter, QString::number(player), ink::cream);
    return opaque(image);
}

QImage gameStrip() {
    QImage image = canvas(497, 24, ink::showRed);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    verticalGradient(p, area(image), ink::showRed.lighter(120), ink::showRed.darker(160));
    p.fillRect(QRectF(0, 0, 497, 1), ink::gold);
    p.fillRect(QRectF(0, 23, 497, 1), ink::copper);
    int n = 0;
    for (qreal x = 6; x < 497; x += 11, ++n) {
        // Skipped places are still counted, so the chase keeps its rhythm across the title: the
        // last pair before the gap is at x 149 and the next at 347, clear of the text box.
        if (x > 150 && x < 347) continue;
        bulb(p, {x, 7}, n % 2 == 0);
        bulb(p, {x, 17}, n % 2 == 1);
    }
    p.setFont(spaced(sans(11, true), 2));
    shadowText(p, QRectF(150, 0, 197, 24), Qt::AlignCenter, QStringLiteral("QUOTE GAMESHOW"),
               ink::gold, QColor(0, 0, 0, 200));
    p.fillPath(star({160, 12}, 5, 2.2), ink::gold);
    p.fillPath(star({337, 12}, 5, 2.2), ink::gold);
    return opaque(image);
}

QImage board(int n) {
    // The board tells grid lines and burnt squares by exact pixel colours, so the
    // backgrounds carry only black and their one colour, set pixel by pixel: at twice the
    // size the pattern keeps its spacing with lines of the finer pixels.
    static const QColor colours[3] = {QColor(128, 128, 255), QColor(0, 128, 0), QColor(255, 0, 0)};
    if (n < 0 || n > 2) throw std::out_of_range("board");
    const int s = scale();
    QImage image(263 * s, (n == 2 ? 259 : 263) * s, QImage::Format_RGB32);
    image.setDevicePixelRatio(s);
    const QRgb on = colours[n].rgb();
    const QRgb off = qRgb(0, 0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            bool lit = false;
            switch (n) {
                case 0:  // diagonal lattice
                    // x - y goes negative below the main diagonal, and so would its remainder,
                    // which would then pass the test and light solid areas. Adding 800 * s, a
                    // multiple of the period, keeps it positive without moving the lines: at scale
                    // 1, (0, 3) gives 797 % 8 = 5, dark, instead of -3, lit.
                    lit = (x + y) % (8 * s) < s || (x - y + 800 * s) % (8 * s) < s;
                    break;
                case 1:  // checks, four to a square
                    // The first test picks alternate squares of 13 plain pixels; the second lights
                    // every other device pixel inside them. The inner pattern restarts at each
                    // square's corner, so that corner pixel is lit in each chosen square.
                    lit = ((x / (13 * s)) + (y / (13 * s))) % 2 == 0 &&
                          (x % (13 * s) + y % (13 * s)) % 2 == 0;
                    break;
                case 2:  // pinstripes
                    // One device row in every 4 plain pixels is used, broken into dashes: plain
                    // columns 0 and 1 lit, 2 and 3 dark.
                    lit = y % (4 * s) == 0 && (x / (2 * s)) % 2 == 0;
                    break;
            }
            image.setPixel(x, y, lit ? on : off);
        }
    }
    return image;
}

}  // namespace pictures
