// Album and single covers for the picture store. Every cover is a full-bleed
// scene with the artist across the top and the title across the bottom; a
// single shows its album's scene as a sleeve with the record sliding out of it.

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "database/band.h"
#include "figures.h"
#include "paint_kit.h"
#include "pictures.h"

namespace pictures {

using namespace kit;

namespace {

using Scene = std::function<void(QPainter&, Random&)>;

// Each star takes its position, alpha and size from r, so changing count also shifts every random
// number the scene asks for afterwards.
void stars(QPainter& p, Random& r, int count, const QRectF& area) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(r.between(area.left(), area.right()),
                         r.between(area.top(), area.bottom()));
        const int a = int(r.between(90, 255));
        p.setBrush(QColor(255, 250, 230, a));
        // These are radii: a draw below 0.15 gives a star 1.8 units across, any other a star 1
        // unit across.
        const qreal s = r.next() < 0.15 ? 0.9 : 0.5;
        p.drawEllipse(at, s, s);
    }
    // Scenes that stroke a path next rely on this reset: northbound draws its aurora straight
    // after the stars, and a brush left set would fill the curves. The pen stays at NoPen, so a
    // caller has to set one before drawing lines.
    p.setBrush(Qt::NoBrush);
}

// Builds a toothed wheel from four points per tooth, two on the outer radius and two depth further
// in, so teeth and gaps take equal angles. With 12 teeth there are 48 steps of 7.5 degrees; for
// radius 31 and depth 5, points 0 and 1 lie at 31, points 2 and 3 at 26. The number of teeth must
// be above zero, as it ends up as the divisor of the angle.
QPainterPath gear(QPointF c, qreal radius, int teeth, qreal depth) {
    QPainterPath path;
    const int steps = teeth * 4;
    // The last step lands on the first point again: steps is a multiple of 4, so it too gets the
    // full radius.
    for (int i = 0; i <= steps; ++i) {
        const qreal a = 2 * M_PI * i / steps;
        const qreal r = (i % 4 == 0 || i % 4 == 1) ? radius : radius - depth;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, radius * 0.3, radius * 0.3);
    // The hub is cut out of the shape rather than painted over it, so whatever lies behind the
    // gear shows through.
    return path.subtracted(hole);
}

// Returns a closed area whose top edge is a sine curve sampled every 2 units across the full
// width, and whose floor is at bottom. Length is the wavelength in units and must not be zero;
// phase is in radians. As y grows downwards, a positive sine dips: wave(63, 1.6, 24, 0, 100) is at
// 64.6 for x = 6 and at 61.4 for x = 18.
QPainterPath wave(qreal y, qreal amplitude, qreal length, qreal phase, qreal bottom) {
    QPainterPath path;
    path.moveTo(0, bottom);
    for (int x = 0; x <= 100; x += 2)
        path.lineTo(x, y + amplitude * std::sin(2 * M_PI * x / length + phase));
    path.lineTo(100, bottom);
    path.closeSubpath();
    return path;
}

// A scene with ground or water passes its horizon as bottom and paints the rest itself, as
// lanternRoad does from 58 down; the default covers the whole square.
void sky(QPainter& p, const QColor& top, const QColor& horizon, qreal bottom = 100) {
    verticalGradient(p, QRectF(0, 0, 100, bottom), top, horizon);
}

// Draws the disc, then twelve marks, then the hands, each sized from r so the clock can be placed
// at any scale. Angles start at twelve and run clockwise, which is why x uses the sine and y
// subtracts the cosine.
void clockFace(QPainter& p, QPointF c, qreal r, const QColor& face, const QColor& marks, qreal hour,
               qreal minute) {
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawEllipse(c, r, r);
    // The marks thin out with the radius but stop at 0.6: r = 17 gives 1.02, and the floor takes
    // over below r = 10.
    p.setPen(QPen(marks, std::max(0.6, r * 0.06), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const qreal a = 2 * M_PI * i / 12;
        p.drawLine(QPointF(c.x() + r * 0.78 * std::sin(a), c.y() - r * 0.78 * std::cos(a)),
                   QPointF(c.x() + r * 0.92 * std::sin(a), c.y() - r * 0.92 * std::cos(a)));
    }
    // The minutes carry the hour hand on between marks. At 3:10 it stands at 3.167 / 12 of a turn,
    // 95 degrees, while the minute hand is at 60.
    const qreal ha = 2 * M_PI * (hour + minute / 60) / 12;
    const qreal ma = 2 * M_PI * minute / 60;
    p.setPen(QPen(marks, r * 0.11, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, QPointF(c.x() + r * 0.5 * std::sin(ha), c.y() - r * 0.5 * std::cos(ha)));
    p.setPen(QPen(marks, r * 0.07, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, QPointF(c.x() + r * 0.74 * std::sin(ma), c.y() - r * 0.74 * std::cos(ma)));
    p.setBrush(Qt::NoBrush);
}

// The moon is a clock face at three, drawn after the stars so that its opaque disc hides those
// behind it. Rock, wolf and tail share one near-black colour, so their overlaps vanish and they
// read as a single silhouette.
void wolfHour(QPainter& p, Random& r) {
    sky(p, QColor(14, 16, 44), QColor(70, 44, 96));
    stars(p, r, 60, QRectF(0, 0, 100, 70));
    radialGlow(p, {64, 38}, 30, QColor(240, 230, 200, 70));
    clockFace(p, {64, 38}, 17, QColor(238, 230, 204), QColor(120, 110, 150, 170), 3, 0);
    const QColor shadow(10, 10, 22);
    QPainterPath rock;
    rock.moveTo(0, 100);
    rock.lineTo(0, 80);
    rock.cubicTo(10, 74, 30, 72, 50, 78);
    rock.cubicTo(56, 84, 60, 92, 62, 100);
    rock.closeSubpath();
    p.fillPath(rock, shadow);
    // A wolf sitting on the rock, muzzle raised to the moon.
    QPainterPath wolf;
    wolf.moveTo(14, 78);
    wolf.cubicTo(16, 66, 22, 58, 28, 55);
    wolf.lineTo(33, 46);
    wolf.lineTo(33, 39);
    wolf.lineTo(36, 43);
    wolf.lineTo(38, 42);
    wolf.lineTo(45, 35);
    wolf.lineTo(47, 37);
    wolf.lineTo(42, 44);
    wolf.cubicTo(40, 48, 40, 52, 42, 58);
    wolf.cubicTo(44, 64, 44, 70, 44, 77);
    wolf.lineTo(40, 78);
    wolf.lineTo(40, 68);
    wolf.lineTo(36, 70);
    wolf.cubicTo(32, 74, 24, 78, 14, 78);
    wolf.closeSubpath();
    p.fillPath(wolf, shadow);
    // The tail is left open; fillPath joins its last point to its first, and that edge lies within
    // the wolf's body.
    QPainterPath tail;
    tail.moveTo(16, 77);
    tail.cubicTo(8, 76, 6, 70, 9, 66);
    tail.cubicTo(10, 72, 14, 73, 19, 73);
    p.fillPath(tail, shadow);
}

// Order makes the picture: the gears are painted whole and the opaque sea then covers them from
// about y = 63. The large gear reaches from 29 to 91, so its lower part is under water, while the
// small one ends at 55 and stays clear.
void saltwaterEngine(QPainter& p, Random& r) {
    sky(p, QColor(24, 60, 74), QColor(120, 150, 130));
    radialGlow(p, {50, 58}, 50, QColor(255, 230, 180, 50));
    QLinearGradient brass(20, 30, 80, 90);
    brass.setColorAt(0, QColor(232, 190, 100));
    brass.setColorAt(1, QColor(130, 82, 32));
    p.fillPath(gear({50, 60}, 31, 12, 5), brass);
    p.fillPath(gear({80, 44}, 11, 8, 3), QColor(170, 120, 56));
    QLinearGradient sea(0, 62, 0, 100);
    sea.setColorAt(0, QColor(30, 110, 116));
    sea.setColorAt(1, QColor(8, 36, 48));
    p.fillPath(wave(63, 1.6, 24, 0, 100), sea);
    for (int i = 0; i < 4; ++i) {
        // The floor given here is the curve's own lowest reach, 69.2 for the first crest, so
        // stroking the path draws a narrow band instead of an outline down to the edge of the
        // picture. Lower crests are longer in wavelength and fainter, alpha 120 down to 60.
        QPainterPath crest = wave(68 + i * 7, 1.2, 18 + i * 4, i * 1.7, 68 + i * 7 + 1.2);
        p.setPen(QPen(QColor(140, 210, 200, 120 - i * 20), 0.8));
        p.drawPath(crest);
    }
    p.setPen(Qt::NoPen);
    // Spray, kept between 54 and 63 so that it hangs just above the waterline.
    for (int i = 0; i < 22; ++i) {
        p.setBrush(QColor(230, 250, 245, int(r.between(60, 160))));
        p.drawEllipse(QPointF(r.between(18, 82), r.between(54, 63)), 0.7, 0.7);
    }
}

// The sky stops at 58 and the ground starts there, so the two numbers, the top of the road and the
// base of the dash formula have to move together. The road widens from 6 units at the horizon to
// 72 at the bottom edge.
void lanternRoad(QPainter& p, Random& r) {
    sky(p, QColor(36, 20, 56), QColor(214, 110, 60), 58);
    stars(p, r, 25, QRectF(0, 0, 100, 30));
    p.fillRect(QRectF(0, 58, 100, 42), QColor(28, 22, 34));
    QPainterPath road;
    road.moveTo(47, 58);
    road.lineTo(53, 58);
    road.lineTo(86, 100);
    road.lineTo(14, 100);
    road.closeSubpath();
    p.fillPath(road, QColor(66, 54, 66));
    p.setPen(QPen(ink::amber, 1.2));
    // Squaring t gives the dashes their perspective: both their length and their spacing grow
    // towards the viewer. The first, at t = 0.1, runs from 58.4 to 59.4; the fifth and last, at t
    // = 0.9, from 92.0 to 98.3.
    for (qreal t = 0.1; t < 1; t += 0.2) {
        const qreal y1 = 58 + 42 * t * t;
        const qreal y2 = 58 + 42 * (t + 0.08) * (t + 0.08);
        p.drawLine(QPointF(50, y1), QPointF(50, y2));
    }
    // The lantern on its post, the brightest thing for miles.
    p.fillRect(QRectF(20, 26, 3, 74), QColor(20, 14, 18));
    p.fillRect(QRectF(20, 26, 14, 2), QColor(20, 14, 18));
    // The glow goes down before the lantern so that it lies behind the glass, and it is centred on
    // the flame at (31, 42).
    radialGlow(p, {31, 42}, 26, QColor(255, 190, 90, 150));
    p.setPen(QPen(QColor(30, 20, 16), 1.2));
    p.setBrush(QColor(255, 214, 130));
    p.drawRect(QRectF(27, 35, 8, 12));
    // The hanger joins the underside of the arm, at 28, to the top of the lantern, at 35.
    p.drawLine(QPointF(31, 28), QPointF(31, 35));
    p.setBrush(QColor(255, 250, 220));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(31, 42), 1.6, 2.6);
    p.setBrush(Qt::NoBrush);
}

// Base is the middle of the bottom edge. The outline rises to 35 percent of the height and then
// zigzags, one triangle per point. For a base of (23, 68), width 26, 3 points and height 16, the
// left edge is at 10, each point is 8.67 wide, the valleys lie at 62.4 and the tips at 52.
QPainterPath crown(QPointF base, qreal width, int points, qreal height) {
    QPainterPath path;
    const qreal left = base.x() - width / 2;
    path.moveTo(left, base.y());
    path.lineTo(left, base.y() - height * 0.35);
    for (int i = 0; i < points; ++i) {
        const qreal x0 = left + width * i / points;
        const qreal x1 = left + width * (i + 0.5) / points;
        const qreal x2 = left + width * (i + 1) / points;
        path.lineTo(x0, base.y() - height * 0.35);
        path.lineTo(x1, base.y() - height);
        path.lineTo(x2, base.y() - height * 0.35);
    }
    path.lineTo(left + width, base.y());
    path.closeSubpath();
    return path;
}

// Nothing here is random; the unnamed parameter only lets the function fit the Scene signature.
void paperKingdoms(QPainter& p, Random&) {
    sky(p, QColor(120, 26, 42), QColor(34, 8, 20));
    p.setPen(QPen(QColor(255, 255, 255, 14), 0.6));
    for (int x = 4; x < 100; x += 8) p.drawLine(x, 0, x, 100);
    const struct {
        QPointF base;
        qreal width;
        int points;
        qreal height;
    } crowns[3] = {{{23, 68}, 26, 3, 16}, {{52, 62}, 38, 5, 22}, {{80, 70}, 24, 3, 14}};
    // Each crown is finished, from shadow to jewels, before the next begins, because neighbours
    // overlap: the first spans 10 to 36 and the second starts at 33, so later ones lie in front.
    for (const auto& c : crowns) {
        const QPainterPath shape = crown(c.base, c.width, c.points, c.height);
        p.fillPath(shape.translated(2, 3), QColor(0, 0, 0, 90));
        p.fillPath(shape, QColor(244, 234, 212));
        // Folds: every other facet in shade.
        for (int i = 0; i < c.points; ++i) {
            // The shaded facet is the right half of each point, from its tip straight down to the
            // base. It repeats the arithmetic of crown(), including the 0.35 for the valleys, so a
            // change to one has to be made in the other.
            const qreal left = c.base.x() - c.width / 2;
            QPainterPath facet;
            facet.moveTo(left + c.width * (i + 0.5) / c.points, c.base.y() - c.height);
            facet.lineTo(left + c.width * (i + 1) / c.points, c.base.y() - c.height * 0.35);
            facet.lineTo(left + c.width * (i + 1) / c.points, c.base.y());
            facet.lineTo(left + c.width * (i + 0.5) / c.points, c.base.y());
            facet.closeSubpath();
            p.fillPath(facet, QColor(200, 186, 160));
        }
        // The red band takes the strip from 0.3 to 0.2 of the height, below the valleys at 0.35,
        // so it cannot stick out of the outline. The jewels sit under it, one beneath each tip.
        p.fillRect(
            QRectF(c.base.x() - c.width / 2, c.base.y() - c.height * 0.3, c.width, c.height * 0.1),
            QColor(214, 60, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(ink::amber);
        for (int i = 0; i < c.points; ++i)
            p.drawEllipse(QPointF(c.base.x() - c.width / 2 + c.width * (i + 0.5) / c.points,
                                  c.base.y() - c.height * 0.15),
                          c.width * 0.045, c.width * 0.045);
        p.setBrush(Qt::NoBrush);
    }
}

void nightFerry(QPainter& p, Random& r) {
    sky(p, QColor(6, 10, 28), QColor(24, 36, 72), 64);
    stars(p, r, 70, QRectF(0, 0, 100, 58));
    // The crescent is one disc with a second, slightly smaller and offset, cut out of it, so the
    // sky shows in the gap and no patch of sky colour is needed.
    QPainterPath moon;
    moon.addEllipse(QPointF(20, 30), 7, 7);
    QPainterPath bite;
    bite.addEllipse(QPointF(24, 27), 6, 6);
    p.fillPath(moon.subtracted(bite), QColor(240, 232, 200));
    verticalGradient(p, QRectF(0, 64, 100, 36), QColor(14, 26, 54), QColor(4, 8, 20));
    const QColor hull(8, 8, 14);
    QPainterPath ship;
    // Hull, two decks and funnel are one path. As placed they only touch; if one is moved into
    // another, the winding rule keeps the overlap solid where the default odd-even rule would
    // leave a hole.
    ship.setFillRule(Qt::WindingFill);
    ship.moveTo(14, 60);
    ship.lineTo(86, 60);
    ship.lineTo(79, 68);
    ship.lineTo(22, 68);
    ship.closeSubpath();
    ship.addRect(QRectF(28, 52, 44, 8));
    ship.addRect(QRectF(36, 45, 26, 7));
    ship.addRect(QRectF(54, 37, 6, 8));
    p.fillPath(ship, hull);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 110));
    // Nine windows along the lower deck and, in the next loop, five along the upper; the limits
    // keep the last of each inside its deck.
    for (qreal x = 31; x < 70; x += 4.5) p.drawRect(QRectF(x, 55, 2, 2));
    for (qreal x = 39; x < 60; x += 4.5) p.drawRect(QRectF(x, 47.5, 2, 2));
    p.setBrush(Qt::NoBrush);
    // The ship's lights on the water: nine strokes from y = 70 to 94, shrinking from 38 units to
    // 22 and fading from alpha 130 to 26. Only the left end is moved at random, by up to 3 either
    // way, which breaks up the column.
    for (int i = 0; i < 9; ++i) {
        const qreal y = 70 + i * 3;
        QColor c(255, 200, 110, 130 - i * 13);
        p.setPen(QPen(c, 0.8));
        const qreal x = 30 + r.between(-3, 3);
        p.drawLine(QPointF(x, y), QPointF(x + 38 - i * 2, y));
    }
}

void glassHarbour(QPainter& p, Random& r) {
    sky(p, QColor(24, 60, 90), QColor(140, 190, 204), 64);
    verticalGradient(p, QRectF(0, 64, 100, 36), QColor(30, 80, 110), QColor(8, 24, 40));
    // Quay wall.
    p.fillRect(QRectF(74, 56, 26, 9), QColor(30, 40, 54));
    // The lighthouse: panes of glass, some catching the light.
    QPainterPath tower;
    tower.moveTo(60, 64);
    tower.lineTo(63, 26);
    tower.lineTo(71, 26);
    tower.lineTo(74, 64);
    tower.closeSubpath();
    p.fillPath(tower, QColor(200, 240, 255, 90));
    p.setPen(QPen(QColor(230, 250, 255, 200), 0.7));
    p.drawPath(tower);
    // The bars slant up to the right and spread by 0.45 a side at each step, because the tower
    // widens downwards and they have to follow its edges.
    for (int i = 0; i < 6; ++i) {
        const qreal y = 30 + i * 6;
        p.drawLine(QPointF(62.5 - i * 0.45, y + 3), QPointF(71.5 + i * 0.45, y));
    }
    radialGlow(p, {67, 22}, 16, QColor(255, 250, 210, 180));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 252, 230));
    p.drawRect(QRectF(63.5, 19, 7, 6));
    // Shards afloat in the sky, reflected in the water below.
    for (int i = 0; i < 9; ++i) {
        const QPointF c(r.between(6, 54), r.between(12, 56));
        const qreal s = r.between(4, 10);
        const qreal a = r.between(0, 2 * M_PI);
        QPainterPath shard;
        // Corners are 2.2 radians apart, about 126 degrees, which leaves 108 for the closing side:
        // a slightly uneven triangle rather than a regular one.
        for (int k = 0; k < 3; ++k) {
            const qreal t = a + k * 2.2;
            const QPointF pt(c.x() + s * std::cos(t), c.y() + s * std::sin(t));
            k ? shard.lineTo(pt) : shard.moveTo(pt);
        }
        shard.closeSubpath();
        p.fillPath(shard, QColor(210, 245, 255, 70));
        p.setPen(QPen(QColor(230, 250, 255, 150), 0.5));
        p.drawPath(shard);
        // Qt applies the scale to a point before the translation, so y becomes 128 - y, a
        // reflection in the waterline at 64. A point at 56 lands at 72; one above 28 lands below
        // 100 and falls off the picture.
        QTransform mirror;
        mirror.translate(0, 128);
        mirror.scale(1, -1);
        p.fillPath(mirror.map(shard), QColor(210, 245, 255, 25));
    }
}

// The sun is a full disc centred on the horizon at 70, and the water painted after it hides its
// lower half. Moving the gradient ahead of the disc would leave the whole sun showing.
void longThaw(QPainter& p, Random& r) {
    sky(p, QColor(28, 46, 78), QColor(236, 176, 130), 70);
    radialGlow(p, {50, 70}, 34, QColor(255, 220, 160, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 196));
    p.drawEllipse(QPointF(50, 70), 12, 12);
    verticalGradient(p, QRectF(0, 70, 100, 30), QColor(150, 130, 140), QColor(30, 40, 60));
    // Its reflection is six bars that stay centred on x = 50 as they narrow from 20 units to 8:
    // each starts 1.2 further right and is 2.4 shorter.
    p.setBrush(QColor(255, 230, 180, 110));
    for (int i = 0; i < 6; ++i)
        p.drawRect(QRectF(50 - 10 + i * 1.2, 72 + i * 4, 20 - i * 2.4, 1.4));
    // An ice ledge with icicles, dripping.
    QPainterPath ledge;
    // The icicles begin at 21, one unit inside the ledge that ends at 22, so no seam shows. The
    // winding rule keeps that overlap filled.
    ledge.setFillRule(Qt::WindingFill);
    ledge.addRect(QRectF(0, 16, 100, 6));
    // The step is at least 4 and an icicle at most 3 wide, so neighbours never run into each
    // other.
    for (qreal x = 1; x < 100; x += r.between(4, 7)) {
        const qreal len = r.between(6, 26);
        const qreal w = r.between(1.6, 3);
        QPainterPath icicle;
        icicle.moveTo(x, 21);
        icicle.lineTo(x + w, 21);
        icicle.lineTo(x + w / 2, 21 + len);
        icicle.closeSubpath();
        ledge.addPath(icicle);
        // Only the longer icicles drip, the drop hanging 5 to 11 units below the tip. It costs one
        // more random number, so changing the threshold alters every icicle after it.
        if (len > 16) {
            p.setBrush(QColor(210, 235, 255, 200));
            p.drawEllipse(QPointF(x + w / 2, 24 + len + r.between(2, 8)), 0.8, 1.2);
        }
    }
    QLinearGradient ice(0, 16, 0, 48);
    ice.setColorAt(0, QColor(240, 250, 255));
    ice.setColorAt(1, QColor(150, 200, 235, 200));
    // The shapes are merged into one outline before filling. The gradient ends at 48 because the
    // longest icicle reaches 47.
    p.fillPath(ledge.simplified(), ice);
    p.setBrush(Qt::NoBrush);
}

// The sky is painted by hand because sky() takes two colours and this one needs a third at 0.55.
// It ends at 76, the hill's height at the left edge; everywhere else the hill stands higher, so no
// gap opens between them.
void copperSkies(QPainter& p, Random& r) {
    QLinearGradient g(0, 0, 0, 76);
    g.setColorAt(0, QColor(62, 22, 20));
    g.setColorAt(0.55, QColor(196, 96, 42));
    g.setColorAt(1, QColor(244, 176, 96));
    p.fillRect(QRectF(0, 0, 100, 76), g);
    p.setPen(Qt::NoPen);
    // Cloud bands, 8 units apart, that grow lighter and warmer towards the horizon: red goes from
    // 120 to 204 and green from 50 to 98.
    for (int i = 0; i < 7; ++i) {
        const qreal y = 14 + i * 8;
        p.setBrush(QColor(120 + i * 14, 50 + i * 8, 30, 90));
        p.drawEllipse(QPointF(r.between(10, 90), y), r.between(22, 40), 2.5);
    }
    QPainterPath hill;
    hill.moveTo(0, 100);
    hill.lineTo(0, 76);
    hill.cubicTo(30, 66, 60, 64, 100, 74);
    hill.lineTo(100, 100);
    hill.closeSubpath();
    p.fillPath(hill, QColor(28, 14, 14));
    // A lone tree on the hill.
    p.fillRect(QRectF(68, 54, 2, 14), QColor(28, 14, 14));
    p.setBrush(QColor(28, 14, 14));
    p.drawEllipse(QPointF(69, 52), 7, 5.5);
    p.drawEllipse(QPointF(64, 55), 4.5, 3.5);
    p.drawEllipse(QPointF(74, 55), 4.5, 3.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 16, 14), 0.9, Qt::SolidLine, Qt::RoundCap));
    // Five birds, each two short strokes rising from one point. They are spaced 7 apart and
    // shifted sideways by at most 2, so they stay at least 3 apart.
    for (int i = 0; i < 5; ++i) {
        const QPointF c(22 + i * 7 + r.between(-2, 2), 30 + r.between(-6, 6));
        p.drawLine(c, c + QPointF(-2.2, -1.4));
        p.drawLine(c, c + QPointF(2.2, -1.4));
    }
}

void echoes(QPainter& p, Random&) {
    p.fillRect(QRectF(0, 0, 100, 100), QColor(10, 10, 14));
    // Rings from radius 60 down to 5, amber and copper in turn, fading outwards from alpha 213 to
    // 26, with every third one thicker. The outermost run off the picture. The colour is copied
    // first, so setting its alpha leaves the shared ink as it was.
    for (int i = 12; i >= 1; --i) {
        QColor c = i % 2 ? ink::amber : ink::copper;
        c.setAlpha(230 - i * 17);
        p.setPen(QPen(c, i % 3 == 0 ? 1.6 : 0.8));
        p.drawEllipse(QPointF(50, 44), i * 5.0, i * 5.0);
    }
    // A second, paler set around a point up and to the right crosses the first like ripples from
    // two sources.
    for (int i = 1; i <= 6; ++i) {
        p.setPen(QPen(QColor(243, 231, 207, 90 - i * 12), 0.6));
        p.drawEllipse(QPointF(58, 40), i * 7.0, i * 7.0);
    }
    radialGlow(p, {50, 44}, 10, QColor(255, 220, 150, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(ink::gold);
    p.drawEllipse(QPointF(50, 44), 3.2, 3.2);
    p.setBrush(Qt::NoBrush);
}

void liveAtTheHall(QPainter& p, Random& r) {
    p.fillRect(QRectF(0, 0, 100, 100), QColor(18, 8, 14));
    // Curtains each side of the stage, folds in two shades.
    for (int side = 0; side < 2; ++side) {
        // Four folds of 4.5 make 18 units a side, which is where the stage floor begins and, at
        // 82, ends.
        for (int i = 0; i < 4; ++i) {
            const qreal x = side ? 100 - 18 + i * 4.5 : i * 4.5;
            p.fillRect(QRectF(x, 0, 4.5, 70), i % 2 ? QColor(120, 16, 24) : QColor(150, 24, 32));
        }
    }
    p.fillRect(QRectF(0, 0, 100, 8), QColor(130, 18, 28));
    p.fillRect(QRectF(18, 62, 64, 7), QColor(70, 46, 34));
    // Spotlights meeting on the four of them.
    for (int i = 0; i < 3; ++i) {
        QPainterPath beam;
        const qreal x = 25 + i * 25;
        beam.moveTo(x - 2, 8);
        beam.lineTo(x + 2, 8);
        beam.lineTo(50 + (i - 1) * 12 + 10, 64);
        beam.lineTo(50 + (i - 1) * 12 - 10, 64);
        beam.closeSubpath();
        QLinearGradient g(0, 8, 0, 64);
        g.setColorAt(0, QColor(255, 240, 200, 120));
        g.setColorAt(1, QColor(255, 240, 200, 30));
        p.fillPath(beam, g);
    }
    // The figures come after the beams so that they stand in front of the light. Four of them at
    // 32, 44, 56 and 68 are centred on 50; another number of members would push the group to one
    // side.
    for (int i = 0; i < int(band::members.size()); ++i) {
        const auto& look = figures::lookOf(band::members[i].firstName);
        figures::drawPerson(p, {32.0 + i * 12, 52}, 2.6,
                            figures::silhouette(look, QColor(16, 10, 14)), 63);
    }
    // The crowd: heads and a few raised hands.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(4, 2, 4));
    // Each row sits 8 lower and starts 3 further right, so heads fall between those behind. Heads
    // are 7 apart, at most 9 after the random shift, and shoulders are 9 wide, so each row closes
    // into a solid mass.
    for (int row = 0; row < 3; ++row) {
        for (qreal x = -2 + row * 3; x < 104; x += 7) {
            const QPointF head(x + r.between(-1, 1), 78 + row * 8 + r.between(-1, 1));
            p.drawEllipse(head, 3.2, 3.6);
            p.drawRect(QRectF(head.x() - 4.5, head.y() + 2.5, 9, 12));
            if (r.next() < 0.18) p.drawRect(QRectF(head.x() + 2.5, head.y() - 10, 1.6, 9));
        }
    }
    p.setBrush(Qt::NoBrush);
}

void weathervane(QPainter& p, Random& r) {
    sky(p, QColor(44, 52, 72), QColor(120, 128, 138));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        p.setBrush(QColor(200, 206, 214, int(r.between(20, 60))));
        p.drawEllipse(QPointF(r.between(0, 100), r.between(10, 60)), r.between(10, 24),
                      r.between(4, 8));
    }
    p.setBrush(Qt::NoBrush);
    QPainterPath roof;
    roof.moveTo(0, 100);
    roof.lineTo(50, 76);
    roof.lineTo(100, 100);
    roof.closeSubpath();
    p.fillPath(roof, QColor(26, 30, 40));
    const QColor verdigris(108, 170, 150);
    const QColor dark(40, 70, 64);
    p.setPen(QPen(dark, 1.6));
    p.drawLine(QPointF(50, 28), QPointF(50, 78));
    p.setPen(QPen(verdigris, 1.0));
    p.drawLine(QPointF(36, 56), QPointF(64, 56));
    p.drawLine(QPointF(44, 60), QPointF(56, 52));
    p.setFont(sans(6, true));
    p.setPen(verdigris);
    p.drawText(QRectF(28, 52, 8, 8), Qt::AlignCenter, QStringLiteral("W"));
    p.drawText(QRectF(64, 52, 8, 8), Qt::AlignCenter, QStringLiteral("E"));
    // Arrow and cockerel.
    QPainterPath arrow;
    arrow.moveTo(76, 34);
    arrow.lineTo(70, 31);
    arrow.lineTo(70, 33);
    arrow.lineTo(30, 33);
    arrow.lineTo(26, 30);
    arrow.lineTo(24, 30);
    arrow.lineTo(27, 34);
    arrow.lineTo(24, 38);
    arrow.lineTo(26, 38);
    arrow.lineTo(30, 35);
    arrow.lineTo(70, 35);
    arrow.lineTo(70, 37);
    arrow.closeSubpath();
    // The cockerel: sickle tail, comb and beak, standing on the arrow.
    QPainterPath bird;
    // The parts of the bird overlap heavily, and odd-even filling would punch holes where they do.
    // The hand-drawn pieces run clockwise, as Qt's ellipses do, so the windings add up; a piece
    // drawn the other way round could cancel out against the body.
    bird.setFillRule(Qt::WindingFill);
    bird.addEllipse(QPointF(48, 26), 7, 4.6);
    bird.addEllipse(QPointF(55.5, 18.5), 2.8, 2.8);
    bird.moveTo(51, 23);
    bird.lineTo(53.5, 17.5);
    bird.lineTo(57.5, 20);
    bird.lineTo(54.5, 26);
    bird.closeSubpath();
    bird.moveTo(57.8, 17.6);
    bird.lineTo(61.2, 19.0);
    bird.lineTo(57.8, 20.2);
    bird.closeSubpath();
    for (int k = 0; k < 3; ++k)
        bird.addEllipse(QPointF(53.6 + k * 1.6, 15.4 + (k == 1 ? -0.5 : 0)), 1.2, 1.2);
    // Three tail feathers share their roots on the body and fan out at the tips: (36, 12), (38.5,
    // 13.5) and (41, 15).
    for (int k = 0; k < 3; ++k) {
        bird.moveTo(43, 27);
        bird.cubicTo(37, 26, 34 + k, 19 - k, 36 + k * 2.5, 12 + k * 1.5);
        bird.cubicTo(39 + k * 2, 18, 41, 22, 45, 23.5);
        bird.closeSubpath();
    }
    p.fillPath(arrow, verdigris);
    p.fillPath(bird, verdigris);
    p.setPen(QPen(verdigris, 1.0));
    // The legs end at 33, the top edge of the arrow's shaft.
    p.drawLine(QPointF(46, 30), QPointF(46, 33));
    p.drawLine(QPointF(50, 30), QPointF(50, 33));
}

void northbound(QPainter& p, Random& r) {
    sky(p, QColor(6, 14, 30), QColor(18, 52, 64), 62);
    stars(p, r, 50, QRectF(0, 0, 100, 56));
    // Three ribbons of light, each 6 lower, thinner and fainter than the one before: widths 5, 4
    // and 3, alphas 70, 55 and 40. Dividing x by 14 gives a wave about 88 units long, and adding
    // the index shifts each ribbon against its neighbours.
    for (int band = 0; band < 3; ++band) {
        QPainterPath aurora;
        aurora.moveTo(0, 30 + band * 6);
        for (int x = 0; x <= 100; x += 4)
            aurora.lineTo(x, 30 + band * 6 + 6 * std::sin(x / 14.0 + band));
        p.setPen(QPen(QColor(90, 240, 170, 70 - band * 15), 5 - band, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(aurora);
    }
    // The north star.
    radialGlow(p, {66, 24}, 10, QColor(255, 255, 230, 160));
    p.setPen(QPen(QColor(255, 255, 240), 0.7));
    p.drawLine(QPointF(66, 17), QPointF(66, 31));
    p.drawLine(QPointF(60, 24), QPointF(72, 24));
    QPainterPath peaks;
    peaks.moveTo(0, 100);
    peaks.lineTo(0, 70);
    peaks.lineTo(18, 52);
    peaks.lineTo(32, 66);
    peaks.lineTo(52, 44);
    peaks.lineTo(74, 68);
    peaks.lineTo(86, 58);
    peaks.lineTo(100, 70);
    peaks.lineTo(100, 100);
    peaks.closeSubpath();
    p.fillPath(peaks, QColor(22, 34, 58));
    QPainterPath snow;
    // Each snow cap starts at a summit of the peaks path, (18, 52), (52, 44) and (86, 58), so
    // moving a summit means moving its cap.
    snow.moveTo(18, 52);
    snow.lineTo(24, 58);
    snow.lineTo(20, 57);
    snow.lineTo(15, 55);
    snow.closeSubpath();
    snow.moveTo(52, 44);
    snow.lineTo(60, 53);
    snow.lineTo(54, 51);
    snow.lineTo(50, 54);
    snow.lineTo(45, 52);
    snow.closeSubpath();
    snow.moveTo(86, 58);
    snow.lineTo(91, 62);
    snow.lineTo(84, 60);
    snow.closeSubpath();
    p.fillPath(snow, QColor(230, 240, 250));
}

void quarterLight(QPainter& p, Random& r) {
    p.fillRect(QRectF(0, 0, 100, 100), QColor(24, 20, 32));
    radialGlow(p, {84, 88}, 50, QColor(255, 180, 90, 70));
    const QRectF window(12, 14, 42, 50);
    verticalGradient(p, window, QColor(10, 20, 50), QColor(30, 50, 90));
    // The clip keeps stars at the window's edge from spilling onto the wall. It must be undone
    // before the frame, whose stroke lies half outside the window and also covers the cut edge.
    p.save();
    p.setClipRect(window);
    stars(p, r, 18, window);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 236, 210));
    p.drawEllipse(QPointF(42, 26), 5, 5);
    p.setBrush(Qt::NoBrush);
    p.restore();
    p.setPen(QPen(QColor(60, 46, 40), 2.2));
    p.drawRect(window);
    p.drawLine(QPointF(window.center().x(), window.top()),
               QPointF(window.center().x(), window.bottom()));
    p.drawLine(QPointF(window.left(), window.center().y()),
               QPointF(window.right(), window.center().y()));
    radialGlow(p, {74, 42}, 20, QColor(255, 230, 180, 50));
    clockFace(p, {74, 42}, 14, QColor(240, 228, 200), QColor(50, 36, 30), 3, 10);
}

void tidewater(QPainter& p, Random&) {
    sky(p, QColor(120, 46, 70), QColor(250, 170, 90), 50);
    radialGlow(p, {50, 50}, 26, QColor(255, 220, 150, 130));
    // The sun is cut off at the horizon by intersection, since the sky ends at 50 and only the
    // upper half is wanted.
    QPainterPath sun;
    sun.addEllipse(QPointF(50, 50), 11, 11);
    QPainterPath above;
    above.addRect(QRectF(0, 0, 100, 50));
    p.fillPath(sun.intersected(above), QColor(255, 232, 170));
    // Tide lines: water catching the sunset between dark banks of sand.
    for (int i = 0; i < 8; ++i) {
        const qreal y = 50 + i * 6.5;
        const QColor water = mix(QColor(236, 140, 90), QColor(60, 40, 70), i / 8.0);
        const QColor sand = mix(QColor(70, 40, 50), QColor(26, 16, 24), i / 8.0);
        // The wavelength grows and the phase shifts with i, so the shorelines do not line up.
        p.fillPath(wave(y, 1.2, 30 + i * 6, i, y + 6.6), water);
        p.fillPath(wave(y + 3.2, 1.0, 26 + i * 5, i * 2.0, y + 6.6), sand);
    }
    p.setPen(Qt::NoPen);
    // Glints spaced like the bands, so each falls on a strip of water. They stay centred on 50
    // while narrowing from 12 units to 5.
    for (int i = 0; i < 8; ++i) {
        p.setBrush(QColor(255, 220, 160, 160 - i * 16));
        p.drawRect(QRectF(50 - 6 + i * 0.5, 51 + i * 6.5, 12 - i, 1.2));
    }
    p.setBrush(Qt::NoBrush);
}

// The flame stands on base, centred on x, and its tip is height above and lean to the side. Only
// the tip and the control points near it follow lean, so the foot stays in place.
QPainterPath flame(qreal x, qreal base, qreal width, qreal height, qreal lean) {
    QPainterPath f;
    f.moveTo(x - width / 2, base);
    f.cubicTo(x - width / 2, base - height * 0.5, x + lean - width * 0.2, base - height * 0.7,
              x + lean, base - height);
    f.cubicTo(x + lean + width * 0.1, base - height * 0.6, x + width / 2, base - height * 0.45,
              x + width / 2, base);
    f.closeSubpath();
    return f;
}

void drumfire(QPainter& p, Random& r) {
    sky(p, QColor(10, 4, 6), QColor(90, 14, 10));
    const QColor tones[3] = {QColor(200, 40, 20), QColor(246, 130, 30), QColor(255, 220, 110)};
    // Back to front, from red to yellow: each layer is narrower (14, 11, 8) and shorter (full,
    // three quarters and half height), so the hotter colour stays inside the cooler one. All stand
    // on 66, where the drum painted later hides the feet of the middle flames.
    for (int layer = 0; layer < 3; ++layer) {
        for (qreal x = 14; x < 90; x += 10) {
            const qreal h = r.between(26, 46) * (1 - layer * 0.25);
            p.fillPath(flame(x + r.between(-3, 3), 66, 14 - layer * 3, h, r.between(-4, 4)),
                       tones[layer]);
        }
    }
    // Snare drum.
    QLinearGradient shell(22, 0, 78, 0);
    shell.setColorAt(0, QColor(90, 90, 100));
    shell.setColorAt(0.4, QColor(230, 230, 240));
    shell.setColorAt(1, QColor(70, 70, 80));
    // The shell is a flat rectangle; the ellipses at 74 and 60, exactly as wide, round off its
    // bottom and form the drumhead. The bottom one has to come after the shell and the head last.
    p.fillRect(QRectF(24, 60, 52, 14), shell);
    p.fillRect(QRectF(24, 64, 52, 6), QColor(150, 20, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 70, 80));
    p.drawEllipse(QPointF(50, 74), 26, 5);
    p.setBrush(QColor(244, 238, 222));
    p.drawEllipse(QPointF(50, 60), 26, 6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(226, 200, 150), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30, 36), QPointF(58, 58));
    p.drawLine(QPointF(70, 36), QPointF(42, 58));
}

void heartwood(QPainter& p, Random& r) {
    p.fillRect(QRectF(0, 0, 100, 100), QColor(40, 24, 16));
    const QPointF c(50, 54);  // low enough to leave the artist's two lines on dark
    const qreal wobble = r.between(0, 6);
    // Rings are filled discs, so they go from the largest to the smallest; in rising order the
    // outermost would cover all the others. Ring 20 is the bark.
    for (int ring = 20; ring >= 1; --ring) {
        const qreal radius = ring * 1.75;
        QPainterPath path;
        for (int i = 0; i <= 72; ++i) {
            const qreal a = 2 * M_PI * i / 72;
            // The sine of 3a gives three shallow bulges of 4 percent, 1.4 units on the outermost
            // ring. The one random wobble is shared by all rings, and 0.3 per ring turns the
            // bulges slowly, so neighbouring rings keep nearly the same shape.
            const qreal rr = radius * (1 + 0.04 * std::sin(3 * a + wobble + ring * 0.3));
            const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * 0.95 * std::sin(a));
            i ? path.lineTo(pt) : path.moveTo(pt);
        }
        path.closeSubpath();
        const QColor wood = ring == 20 ? QColor(60, 34, 20)
                            : ring % 2 ? QColor(196, 140, 84)
                                       : QColor(170, 112, 62);
        p.fillPath(path, wood);
    }
    QPainterPath heart;
    heart.moveTo(50, 61);
    heart.cubicTo(40, 54, 43, 46, 50, 51);
    heart.cubicTo(57, 46, 60, 54, 50, 61);
    p.fillPath(heart, QColor(176, 40, 34));
    p.setPen(QPen(QColor(60, 34, 20), 0.8));
    p.drawLine(QPointF(24, 70), QPointF(35, 62));
}

void quietMachines(QPainter& p, Random& r) {
    sky(p, QColor(44, 54, 70), QColor(16, 20, 28));
    p.setPen(QPen(QColor(90, 170, 170, 110), 0.8));
    // Each trace runs level to a random x, drops 6 at 45 degrees and goes on to the right edge,
    // with a dot at the end of the slope. Rows are 9 apart, so a drop of 6 never reaches the next
    // one.
    for (int i = 0; i < 7; ++i) {
        const qreal y = 14 + i * 9;
        const qreal x = r.between(0, 30);
        p.drawLine(QPointF(0, y), QPointF(x, y));
        p.drawLine(QPointF(x, y), QPointF(x + 6, y + 6));
        p.drawLine(QPointF(x + 6, y + 6), QPointF(100, y + 6));
        p.setBrush(QColor(90, 170, 170, 160));
        p.drawEllipse(QPointF(x + 6, y + 6), 1.2, 1.2);
        p.setBrush(Qt::NoBrush);
    }
    QLinearGradient metal(20, 20, 80, 80);
    metal.setColorAt(0, QColor(170, 180, 196));
    metal.setColorAt(1, QColor(70, 80, 96));
    // The centres are 32.2 apart and the outer radii add up to 35, so the teeth reach into each
    // other's gaps. Both gears use one gradient in scene coordinates, which lights them from the
    // same side.
    p.fillPath(gear({40, 44}, 21, 10, 4), metal);
    p.fillPath(gear({68, 60}, 14, 8, 3.5), metal);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(120, 230, 140, 120 + i * 40));
        p.drawEllipse(QPointF(80 + i * 5, 20), 1.3, 1.3);
    }
    p.setBrush(Qt::NoBrush);
}

// Single selects a different layout; EP, Live and Compilation only add a badge to the album
// layout, and Album has none.
enum class Kind { Album, EP, Live, Compilation, Single };

// A release's position in the table is its cover number, so the number is not stored.
struct Release {
    QString title;
    // It indexes both scenes and releases. The others hold -1, which is not read for them.
    int parent;  // for singles, the cover of the album the song comes from
    Kind kind;
};

// The comparison is exact, case included. The length is passed along because the view's data need
// not end in a null character.
QString fullNameOf(std::string_view firstName) {
    for (const auto& m : band::members)
        if (m.firstName == firstName)
            return QString::fromUtf8(m.fullName.data(), qsizetype(m.fullName.size())).toUpper();
    // A name missing from the member list stops the painting here instead of leaving a cover
    // without an artist.
    throw std::invalid_argument("no such member");
}

// Takes the number of an album cover, 0 to 16. A single's number would fall through to the last
// line, so singleCover passes its parent's. Reordering the releases means changing these ranges
// and those in artistLine2.
QString artistOf(int albumCover) {
    if (albumCover == 11 || albumCover == 12) return fullNameOf("Corin");
    if (albumCover == 13) return fullNameOf("Mabry");
    if (albumCover >= 14 && albumCover <= 16) return QStringLiteral("THE DANVOY-ESTMERE");
    return QStringLiteral("ORLAN");
}

// Empty means the name fits on one line, and artistBanner then draws no second one.
QString artistLine2(int albumCover) {
    if (albumCover == 13) return QStringLiteral("& THE TIDEWATER BAND");
    if (albumCover >= 14 && albumCover <= 16) return QStringLiteral("PROJECT");
    return QString();
}

// The order has to match the first 17 entries of releases, because one number picks both the scene
// and the title.
const std::array<Scene, 17> scenes{
    wolfHour,     saltwaterEngine, lanternRoad, paperKingdoms, nightFerry,   glassHarbour,
    longThaw,     copperSkies,     echoes,      liveAtTheHall, weathervane,  northbound,
    quarterLight, tidewater,       drumfire,    heartwood,     quietMachines};

// Entries 0 to 16 have scenes of their own; 17 to 39 are singles whose parent must be one of those
// 17. Inserting a release renumbers all that follow, so parents and the ranges in artistOf need
// changing with it. Too few entries would compile, leaving blank ones at the end.
const std::array<Release, 40> releases{{
    {QStringLiteral("Wolf Hour"), -1, Kind::Album},
    {QStringLiteral("Saltwater Engine"), -1, Kind::Album},
    {QStringLiteral("Lantern Road"), -1, Kind::Album},
    {QStringLiteral("Paper Kingdoms"), -1, Kind::Album},
    {QStringLiteral("Night Ferry"), -1, Kind::EP},
    {QStringLiteral("Glass Harbour"), -1, Kind::Album},
    {QStringLiteral("The Long Thaw"), -1, Kind::Album},
    {QStringLiteral("Copper Skies"), -1, Kind::Album},
    {QStringLiteral("Echoes of Orlan"), -1, Kind::Compilation},
    {QStringLiteral("Live at the Hall"), -1, Kind::Live},
    {QStringLiteral("Weathervane"), -1, Kind::Album},
    {QStringLiteral("Northbound"), -1, Kind::Album},
    {QStringLiteral("Quarter Light"), -1, Kind::Album},
    {QStringLiteral("Tidewater"), -1, Kind::Album},
    {QStringLiteral("Drumfire"), -1, Kind::Album},
    {QStringLiteral("Heartwood"), -1, Kind::Album},
    {QStringLiteral("Quiet Machines"), -1, Kind::Album},
    {QStringLiteral("Kestrel Moon"), 0, Kind::Single},
    {QStringLiteral("Ironside Girl"), 0, Kind::Single},
    {QStringLiteral("Harbourside"), 1, Kind::Single},
    {QStringLiteral("Seven Bells"), 1, Kind::Single},
    {QStringLiteral("Running on Cinders"), 2, Kind::Single},
    {QStringLiteral("Blue Meridian"), 2, Kind::Single},
    {QStringLiteral("Foxglove"), 3, Kind::Single},
    {QStringLiteral("The Cartographer"), 3, Kind::Single},
    {QStringLiteral("Slow Train to Wrenlow"), 3, Kind::Single},
    {QStringLiteral("Last Ferry Home"), 4, Kind::Single},
    {QStringLiteral("Mirror Water"), 5, Kind::Single},
    {QStringLiteral("Tin Crown"), 5, Kind::Single},
    {QStringLiteral("Hollow Season"), 6, Kind::Single},
    {QStringLiteral("Semaphore"), 6, Kind::Single},
    {QStringLiteral("Ghost Orchard"), 7, Kind::Single},
    {QStringLiteral("Northern Glass"), 7, Kind::Single},
    {QStringLiteral("Weatherglass"), 7, Kind::Single},
    {QStringLiteral("Stone Circle Dance"), 10, Kind::Single},
    {QStringLiteral("Velvet Static"), 10, Kind::Single},
    {QStringLiteral("Drifting Compass"), 10, Kind::Single},
    {QStringLiteral("Lighthouse Keeper"), 11, Kind::Single},
    {QStringLiteral("Summer of Wires"), 13, Kind::Single},
    {QStringLiteral("Seven Bells (Live)"), 9, Kind::Single},
}};

// Each call starts with a fresh painter and a seed taken from the number alone, so a single gets
// exactly the artwork of its album. Cover 3 is seeded with 2577 + 2931 = 5508. A number outside 0
// to 16 makes at() throw.
QImage scene(int albumCover) {
    QImage image = canvas(100, 100, ink::night);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Random random(0x0a11u + 977u * albumCover);
    scenes.at(albumCover)(p, random);
    return image;
}

// Lays a shade that fades out over 24 units, so the name stays readable on a bright sky, and draws
// one or two lines on it.
void artistBanner(QPainter& p, int albumCover, qreal top) {
    verticalGradient(p, QRectF(0, top, 100, 24), QColor(0, 0, 0, 150), QColor(0, 0, 0, 0));
    const QString name = artistOf(albumCover);
    const QString second = artistLine2(albumCover);
    // The short name gets larger, widely spaced letters and a layout of its own. The text must
    // equal what artistOf returns; if only one is changed, the name silently gets the smaller
    // layout.
    if (name == QLatin1String("ORLAN")) {
        p.setFont(spaced(sans(11, true), 3.5));
        // The box is 103 wide, which puts its centre at 51.5 instead of 50 and makes up for the
        // spacing that also follows the last letter.
        shadowText(p, QRectF(0, top + 2, 103, 13), Qt::AlignCenter, name, ink::gold);
        return;
    }
    p.setFont(fitted(spaced(sans(8, true), 1), name, 94, 8, 5));
    shadowText(p, QRectF(0, top + 2, 100, 10), Qt::AlignCenter, name, ink::gold);
    if (!second.isEmpty()) {
        p.setFont(spaced(sans(6, true), 0.5));
        shadowText(p, QRectF(0, top + 11, 100, 8), Qt::AlignCenter, second, ink::cream);
    }
}

// The right edge is fixed and the pill grows to the left with its text: text 20 units wide gives a
// pill of 27, from 69 to 96 when the corner is at 96. It is measured in the same font it is drawn
// in, and a corner radius of half the height makes the ends round.
void badge(QPainter& p, const QString& text, QPointF topRight) {
    const QFont font = spaced(sans(7, true), 0.8);
    const qreal w = QFontMetricsF(font).horizontalAdvance(text) + 7;
    const QRectF pill(topRight.x() - w, topRight.y(), w, 10);
    QPainterPath path;
    path.addRoundedRect(pill, 5, 5);
    p.fillPath(path, ink::amber);
    p.setFont(font);
    p.setPen(ink::night);
    p.drawText(pill.adjusted(0.5, 0, 0, 0), Qt::AlignCenter, text);
}

// Everything goes on top of the scene in turn: the artist, a shade rising from the bottom edge so
// the cream title can be read, the title and, for some kinds, a badge.
QImage albumCover(int n, const Release& release) {
    QImage image = scene(n);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    artistBanner(p, n, 0);
    verticalGradient(p, QRectF(0, 62, 100, 38), QColor(0, 0, 0, 0), QColor(0, 0, 0, 215));
    fitText(p, QRectF(4, 72, 92, 26), release.title, serif(14, true), 14, 10, ink::cream);
    if (release.kind == Kind::EP)
        badge(p, QStringLiteral("EP"), {96, 18});
    else if (release.kind == Kind::Live)
        badge(p, QStringLiteral("LIVE"), {96, 18});
    else if (release.kind == Kind::Compilation)
        badge(p, QStringLiteral("THE BEST OF"), {96, 18});
    return opaque(image);
}

// The parent's scene is rendered once and used twice, as a darkened backdrop and as the sleeve. A
// parent of -1 would make scene() throw.
QImage singleCover(int n, const Release& release) {
    const int parent = release.parent;
    const QImage sleeveArt = scene(parent);
    QImage image = canvas(100, 100, ink::night);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The artwork is scaled to fit the sleeve, and without smoothing its thin lines would turn
    // jagged.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The album's own colours, darkened, behind everything.
    p.drawImage(QRectF(0, 0, 100, 100), sleeveArt);
    p.fillRect(QRectF(0, 0, 100, 100), QColor(8, 9, 14, 205));

    // The record, partly out of its sleeve; its label hue differs per single.
    const QPointF centre(66, 46);
    // The record spans x from 38 to 94 and the sleeve, drawn later, ends at 58, so its left 20
    // units disappear inside.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 12, 14));
    p.drawEllipse(centre, 28, 28);
    for (qreal rr = 12; rr < 27.5; rr += 1.6) {
        p.setPen(QPen(QColor(48, 48, 54, 160), 0.5));
        p.drawEllipse(centre, rr, rr);
    }
    // A diagonal streak of light through the centre: clear at both ends and faintly white in the
    // middle.
    QLinearGradient sheen(centre + QPointF(-20, -20), centre + QPointF(20, 20));
    sheen.setColorAt(0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 40));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawEllipse(centre, 28, 28);
    // Since 47 and 360 share no factor, hues do not repeat within 360 successive numbers. Cover 17
    // gets 799 % 360 = 79 and cover 18 gets 126.
    QColor label = QColor::fromHsv((n * 47) % 360, 150, 220);
    p.setBrush(label);
    p.drawEllipse(centre, 10, 10);
    p.setBrush(QColor(12, 12, 14));
    p.drawEllipse(centre, 1.4, 1.4);
    p.setBrush(Qt::NoBrush);

    const QRectF sleeve(5, 19, 53, 53);
    // The shadow has to precede the artwork, which leaves only a sliver of it at the right and
    // bottom.
    p.fillRect(sleeve.translated(1.5, 2), QColor(0, 0, 0, 140));
    p.drawImage(sleeve, sleeveArt);
    p.setPen(QPen(ink::cream, 0.8));
    p.drawRect(sleeve);

    // The parent's number goes in, not n, because the artist ranges know only album covers.
    artistBanner(p, parent, 0);
    fitText(p, QRectF(3, 72, 94, 17), release.title, serif(13, true), 13, 9, ink::cream);
    p.setFont(sans(7));
    p.setPen(ink::mist);
    p.drawText(QRectF(2, 89, 96, 10), Qt::AlignCenter,
               QStringLiteral("from ") + releases.at(parent).title);
    return opaque(image);
}

}  // namespace

// The kind alone decides the layout. A number outside 0 to 39, negative ones included, makes at()
// throw std::out_of_range before anything is painted.
QImage cover(int n) {
    const Release& release = releases.at(n);
    return release.kind == Kind::Single ? singleCover(n, release) : albumCover(n, release);
}

}  // namespace pictures
