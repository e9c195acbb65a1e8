/*
 * Paints cartoon figures from filled paths and strokes, with no picture files involved. A caller
 * fetches a Look by first name, may flatten it into a one-colour version, and passes it to
 * drawPerson, which layers the parts from back to front in units measured from the centre of the
 * head. The Look's enums and flags pick the shapes, and its colours are lightened or darkened for
 * shading. The helpers share the painter and leave their pen and brush set on it, so their order
 * matters, and drawPerson saves and restores the painter around them. The child is drawn
 * separately, from proportions of a rectangle instead of a Look.
 */
#include "figures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace figures {

namespace {

// Each member is told apart at thumbnail size by hair first, then by colour.
const std::array<Look, 4> looks{{
    {"Corin",
     {232, 192, 158},
     {74, 46, 30},
     {92, 26, 34},
     {214, 72, 52},
     Hair::LongWavy,
     Collar::Scarf},
    {"Mabry",
     {240, 204, 170},
     {176, 78, 34},
     {46, 78, 128},
     {236, 232, 220},
     Hair::Curly,
     Collar::OpenShirt,
     false,
     true},
    {"Jory",
     {236, 200, 166},
     {222, 190, 112},
     {70, 96, 58},
     {30, 30, 34},
     Hair::Straight,
     Collar::RollNeck,
     false,
     false,
     true},
    {"Pell",
     {196, 142, 102},
     {34, 28, 26},
     {40, 40, 46},
     {233, 162, 59},
     Hair::Short,
     Collar::RoundNeck,
     true,
     false,
     false,
     true},
}};

// Places points in the figure's own units: x across from the head's centre, y down.
struct Frame {
    // Centre of the head in painter coordinates, which is the origin of the figure's units.
    QPointF head;
    // Painter units per figure unit. The head is an ellipse with radii 1.0 and 1.2, so u is half
    // the width of the face. With the head at (50, 40) and u = 10, the point (-1.05, -0.4) lands
    // on (39.5, 36).
    qreal u;
    QPointF operator()(qreal x, qreal y) const { return {head.x() + x * u, head.y() + y * u}; }
    // Scales a radius or pen width, which must not be shifted by the head's position as a point
    // is.
    qreal len(qreal v) const { return v * u; }
};

// fillPath takes its colour as an argument and ignores the painter's pen and brush, so this can be
// called between strokes without disturbing either.
void fill(QPainter& p, const QPainterPath& path, const QColor& colour) { p.fillPath(path, colour); }

// The floor of 0.6 keeps strokes visible on small figures: at u = 5 a width of 0.07 units would be
// 0.35, and is raised to 0.6.
QPen line(const QColor& colour, qreal width) {
    return QPen(colour, std::max(0.6, width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Has to be painted before the torso and face, which then cover its middle and leave hair showing
// around them. The darker shade separates it from the front hair; a plain look keeps one colour.
void backHair(QPainter& p, const Frame& f, const Look& look) {
    const QColor shade = look.plain ? look.hair : look.hair.darker(118);
    QPainterPath path;
    switch (look.hairStyle) {
        case Hair::LongWavy:
            path.moveTo(f(-1.05, -0.4));
            path.cubicTo(f(-1.6, 0.7), f(-1.7, 1.9), f(-1.45, 2.7));
            path.lineTo(f(1.45, 2.7));
            path.cubicTo(f(1.7, 1.9), f(1.6, 0.7), f(1.05, -0.4));
            path.closeSubpath();
            fill(p, path, shade);
            break;
        case Hair::Curly: {
            QPainterPath cloud;
            // The ellipses overlap heavily, and the default odd-even rule would leave holes where
            // two of them cross.
            cloud.setFillRule(Qt::WindingFill);
            cloud.addEllipse(f(0, -0.3), f.len(1.3), f.len(1.25));
            // Ten curls, 25 degrees apart. As y runs down, -90 degrees is the crown, so the arc
            // starts a little below the head's centre on the left (-200), passes over the top and
            // ends a little below it on the right (25).
            for (int a = -200; a <= 25; a += 25) {
                const qreal r = qDegreesToRadians(qreal(a));
                cloud.addEllipse(f(1.25 * std::cos(r), -0.25 + 1.2 * std::sin(r)), f.len(0.5),
                                 f.len(0.5));
            }
            fill(p, cloud.simplified(), shade);
            break;
        }
        case Hair::Straight:
            path.addRoundedRect(QRectF(f(-1.2, -1.3), f(1.2, 1.7)), f.len(0.9), f.len(0.9));
            fill(p, path, shade);
            break;
        case Hair::Short:
            break;
    }
}

// bottom is a y in painter coordinates, unlike the figure units used for everything else here. It
// should lie well below the shoulder curves, which end 2.9 units under the head's centre, or the
// sides of the body fold back on themselves.
void torso(QPainter& p, const Frame& f, const Look& look, qreal bottom) {
    // Turns bottom into figure units and goes 0.1 further, so the lower edge falls just past the
    // requested line. With the head at y = 40, u = 10 and bottom = 100, b is 6.1.
    const qreal b = (bottom - f.head.y()) / f.u + 0.1;
    QPainterPath neck;
    neck.addRect(QRectF(f(-0.42, 0.7), f(0.42, 1.9)));
    fill(p, neck, look.plain ? look.skin : look.skin.darker(112));

    QPainterPath body;
    body.moveTo(f(-2.3, b));
    body.lineTo(f(-2.5, 2.9));
    body.cubicTo(f(-2.5, 2.0), f(-1.9, 1.7), f(-0.9, 1.55));
    body.lineTo(f(0.9, 1.55));
    body.cubicTo(f(1.9, 1.7), f(2.5, 2.0), f(2.5, 2.9));
    body.lineTo(f(2.3, b));
    body.closeSubpath();
    // A plain body is only its outline in one colour: the gradient, arm lines and collar below are
    // all skipped.
    if (look.plain) {
        fill(p, body, look.shirt);
        return;
    }
    // The shading ends at 6 units at the latest, so a longer body keeps the same falloff over the
    // chest and stays at the darkest shade below it.
    QLinearGradient g(f(0, 1.5), f(0, std::min(b, 6.0)));
    g.setColorAt(0, look.shirt.lighter(125));
    g.setColorAt(1, look.shirt.darker(130));
    p.fillPath(body, g);
    // Where the arms meet the chest.
    p.setPen(line(look.shirt.darker(150), f.len(0.07)));
    p.drawLine(f(-1.75, 2.7), f(-1.8, b));
    p.drawLine(f(1.75, 2.7), f(1.8, b));

    switch (look.collar) {
        case Collar::Scarf: {
            QPainterPath v;
            v.moveTo(f(-0.5, 1.55));
            v.lineTo(f(0, 2.4));
            v.lineTo(f(0.5, 1.55));
            fill(p, v, look.skin.darker(106));
            QPainterPath wrap;
            wrap.addRoundedRect(QRectF(f(-0.75, 1.3), f(0.75, 1.85)), f.len(0.25), f.len(0.25));
            QPainterPath tail;
            tail.moveTo(f(0.05, 1.7));
            tail.lineTo(f(0.5, 1.7));
            tail.lineTo(f(0.85, 3.8));
            tail.lineTo(f(0.35, 3.9));
            tail.closeSubpath();
            // The hanging end goes on before the wrap, because it starts at 1.7 and the wrap,
            // reaching down to 1.85, has to cover its top edge.
            fill(p, tail, look.accent.darker(115));
            fill(p, wrap, look.accent);
            break;
        }
        case Collar::OpenShirt: {
            QPainterPath v;
            v.moveTo(f(-0.5, 1.5));
            v.lineTo(f(0, 2.55));
            v.lineTo(f(0.5, 1.5));
            fill(p, v, look.skin.darker(106));
            // s mirrors the same triangle to the left and right of the opening.
            for (int s : {-1, 1}) {
                QPainterPath flap;
                flap.moveTo(f(s * 0.45, 1.45));
                flap.lineTo(f(s * 1.1, 1.75));
                flap.lineTo(f(s * 0.3, 2.45));
                flap.closeSubpath();
                fill(p, flap, look.accent);
            }
            break;
        }
        case Collar::RollNeck: {
            QPainterPath roll;
            roll.addRoundedRect(QRectF(f(-0.7, 1.15), f(0.7, 1.9)), f.len(0.3), f.len(0.3));
            fill(p, roll, look.shirt.lighter(118));
            p.setPen(line(look.shirt.darker(115), f.len(0.05)));
            p.drawLine(f(-0.6, 1.5), f(0.6, 1.5));
            break;
        }
        case Collar::RoundNeck: {
            QPainterPath neckline;
            neckline.moveTo(f(-0.6, 1.5));
            neckline.quadTo(f(0, 2.2), f(0.6, 1.5));
            neckline.closeSubpath();
            fill(p, neckline, look.skin.darker(108));
            p.setPen(line(look.shirt.lighter(160), f.len(0.1)));
            p.drawPath(QPainterPath(neckline));
            break;
        }
    }
}

void face(QPainter& p, const Frame& f, const Look& look) {
    // Ears are drawn before the head so that its ellipse hides their inner part: they reach from
    // 0.78 to 1.18 units, and only the piece beyond the head's edge at about 1.0 shows.
    if (look.hairStyle == Hair::Short) {
        QPainterPath ears;
        ears.addEllipse(f(-0.98, 0.1), f.len(0.2), f.len(0.3));
        ears.addEllipse(f(0.98, 0.1), f.len(0.2), f.len(0.3));
        fill(p, ears, look.plain ? look.skin : look.skin.darker(108));
    }
    QPainterPath head;
    head.addEllipse(f.head, f.len(1.0), f.len(1.2));
    if (look.plain) {
        fill(p, head, look.skin);
        return;
    }
    // The centre of the gradient sits up and to the left of the face, so the skin darkens towards
    // the lower right.
    QRadialGradient g(f(-0.3, -0.4), f.len(1.6));
    g.setColorAt(0, look.skin.lighter(108));
    g.setColorAt(1, look.skin.darker(112));
    p.fillPath(head, g);

    const QColor eye(40, 32, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(eye);
    // Below about u = 6.4 the scaled radius would drop under 0.7, so the floor keeps the eyes from
    // fading out on small figures.
    const qreal er = std::max(0.7, f.len(0.11));
    p.drawEllipse(f(-0.38, 0.02), er, er * 1.15);
    p.drawEllipse(f(0.38, 0.02), er, er * 1.15);
    // drawPath fills with the current brush as well as stroking, so the brush must be cleared
    // before the open nose path is drawn.
    p.setBrush(Qt::NoBrush);

    p.setPen(line(look.hair.darker(130), f.len(0.09)));
    p.drawLine(f(-0.58, -0.25), f(-0.2, -0.22));
    p.drawLine(f(0.2, -0.22), f(0.58, -0.25));

    p.setPen(line(look.skin.darker(130), f.len(0.07)));
    QPainterPath nose;
    nose.moveTo(f(0.02, 0.08));
    nose.lineTo(f(0.1, 0.38));
    nose.lineTo(f(-0.05, 0.42));
    p.drawPath(nose);

    // An alpha of 45 out of 255 only tints the cheeks and lets the skin's gradient show through.
    QColor blush(220, 110, 100, 45);
    p.setPen(Qt::NoPen);
    p.setBrush(blush);
    p.drawEllipse(f(-0.6, 0.42), f.len(0.2), f.len(0.13));
    p.drawEllipse(f(0.6, 0.42), f.len(0.2), f.len(0.13));
    p.setBrush(Qt::NoBrush);
}

// Comes after the facial hair: the beard covers the centre line from 0.47 down to 1.66, and the
// mouth, dipping from 0.64 to about 0.71, would vanish beneath it. A bearded look gets a paler
// line to stand out from the hair.
void mouth(QPainter& p, const Frame& f, const Look& look) {
    if (look.plain) return;
    QPainterPath m;
    m.moveTo(f(-0.26, 0.64));
    m.quadTo(f(0, 0.78), f(0.26, 0.64));
    p.setPen(line(look.beard ? QColor(196, 120, 110) : QColor(150, 62, 54), f.len(0.09)));
    p.drawPath(m);
}

void facialHair(QPainter& p, const Frame& f, const Look& look) {
    if (look.beard) {
        QPainterPath beard;
        // The outer edge runs from one side of the head to the other, passing below the chin at
        // 1.66 where the head ends at 1.2. The path then returns along an inner edge under the
        // nose, leaving the cheeks and eyes clear.
        beard.moveTo(f(-0.99, 0.0));
        beard.cubicTo(f(-1.02, 1.0), f(-0.55, 1.62), f(0, 1.66));
        beard.cubicTo(f(0.55, 1.62), f(1.02, 1.0), f(0.99, 0.0));
        beard.lineTo(f(0.84, 0.08));
        beard.cubicTo(f(0.78, 0.52), f(0.45, 0.5), f(0, 0.47));
        beard.cubicTo(f(-0.45, 0.5), f(-0.78, 0.52), f(-0.84, 0.08));
        beard.closeSubpath();
        fill(p, beard, look.hair);
    }
    if (look.moustache) {
        QPainterPath m;
        m.moveTo(f(-0.5, 0.66));
        m.quadTo(f(-0.32, 0.4), f(0, 0.47));
        m.quadTo(f(0.32, 0.4), f(0.5, 0.66));
        m.quadTo(f(0, 0.56), f(-0.5, 0.66));
        fill(p, m, look.hair.darker(110));
    }
}

// Painted over the finished face, so the lower edge of each shape forms the hairline on the
// forehead.
void frontHair(QPainter& p, const Frame& f, const Look& look) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);  // locks and curls overlap the cap
    switch (look.hairStyle) {
        case Hair::LongWavy:
            path.moveTo(f(-1.03, 0.15));
            path.cubicTo(f(-1.12, -1.2), f(-0.4, -1.4), f(0, -1.32));
            path.cubicTo(f(0.4, -1.4), f(1.12, -1.2), f(1.03, 0.15));
            path.lineTo(f(0.86, -0.1));
            path.cubicTo(f(0.8, -0.62), f(0.4, -0.82), f(0.05, -0.98));
            path.lineTo(f(-0.05, -0.98));
            path.cubicTo(f(-0.4, -0.82), f(-0.8, -0.62), f(-0.86, -0.1));
            path.closeSubpath();
            // Two mirrored locks hang from the temples to about 2.6 units, in front of the
            // shoulders, which is why they belong here and not with the back hair.
            for (int s : {-1, 1}) {
                QPainterPath lock;
                lock.moveTo(f(s * 0.98, -0.2));
                lock.cubicTo(f(s * 1.2, 0.8), f(s * 1.08, 1.6), f(s * 1.5, 2.6));
                lock.quadTo(f(s * 1.28, 2.85), f(s * 1.06, 2.55));
                lock.quadTo(f(s * 1.0, 2.3), f(s * 0.95, 2.05));
                lock.cubicTo(f(s * 0.9, 1.6), f(s * 0.84, 0.9), f(s * 0.84, 0.2));
                lock.closeSubpath();
                path.addPath(lock);
            }
            break;
        case Hair::Curly:
            // Five curls at x = -0.8, -0.4, 0, 0.4 and 0.8; the odd ones sit 0.08 lower to make
            // the fringe uneven.
            for (int i = 0; i < 5; ++i) {
                const qreal x = -0.8 + 0.4 * i;
                path.addEllipse(f(x, -0.86 + (i % 2) * 0.08), f.len(0.32), f.len(0.3));
            }
            path.addEllipse(f(-1.1, -0.45), f.len(0.34), f.len(0.42));
            path.addEllipse(f(1.1, -0.45), f.len(0.34), f.len(0.42));
            path = path.simplified();
            break;
        case Hair::Straight:
            // One band shaped like an upside-down U: the fringe ends at -0.38, and the sides,
            // between 0.84 and 1.12 units out, hang to 1.45.
            path.moveTo(f(-1.12, 1.45));
            path.lineTo(f(-1.12, -0.3));
            path.cubicTo(f(-1.12, -1.42), f(1.12, -1.42), f(1.12, -0.3));
            path.lineTo(f(1.12, 1.45));
            path.lineTo(f(0.84, 1.45));
            path.lineTo(f(0.84, -0.38));
            path.lineTo(f(-0.84, -0.38));
            path.lineTo(f(-0.84, 1.45));
            path.closeSubpath();
            break;
        case Hair::Short:
            path.moveTo(f(-1.0, -0.05));
            path.cubicTo(f(-1.12, -1.36), f(1.12, -1.36), f(1.0, -0.05));
            path.lineTo(f(0.92, -0.22));
            path.cubicTo(f(0.8, -0.68), f(-0.8, -0.68), f(-0.92, -0.22));
            path.closeSubpath();
            break;
    }
    fill(p, path, look.hair);
    if (look.plain) return;
    // A single sheen stroke reads as hair rather than a hat.
    p.setPen(line(look.hair.lighter(150), f.len(0.08)));
    QPainterPath sheen;
    sheen.moveTo(f(-0.62, -0.95));
    sheen.quadTo(f(-0.3, -1.22), f(0.1, -1.2));
    p.drawPath(sheen);
}

void accessories(QPainter& p, const Frame& f, const Look& look) {
    if (look.plain) return;
    if (look.glasses) {
        p.setPen(line(look.accent, f.len(0.08)));
        // Nearly transparent white, so the eyes painted earlier remain visible through the lenses.
        p.setBrush(QColor(255, 255, 255, 30));
        p.drawEllipse(f(-0.38, 0.04), f.len(0.27), f.len(0.24));
        p.drawEllipse(f(0.38, 0.04), f.len(0.27), f.len(0.24));
        p.setBrush(Qt::NoBrush);
        // The bridge spans the gap exactly: a lens centred at 0.38 with radius 0.27 has its inner
        // edge at 0.11.
        p.drawLine(f(-0.11, 0.0), f(0.11, 0.0));
    }
    // Must follow the front hair in order to cross it. Both edges bow upwards by the same amount,
    // which keeps the band 0.2 units wide from side to side.
    if (look.headband) {
        QPainterPath band;
        band.moveTo(f(-1.0, -0.5));
        band.quadTo(f(0, -0.78), f(1.0, -0.5));
        band.lineTo(f(1.0, -0.3));
        band.quadTo(f(0, -0.58), f(-1.0, -0.3));
        band.closeSubpath();
        fill(p, band, look.accent);
    }
}

// Two overlapping ellipses give the body its waist. The result is stroked as well as filled, so
// they are merged first; otherwise the outline would include the arcs inside the body.
QPainterPath guitarBody(const Frame& g, bool acoustic) {
    QPainterPath body;
    body.setFillRule(Qt::WindingFill);
    body.addEllipse(g(0.35, 0), g.len(acoustic ? 1.05 : 0.95), g.len(acoustic ? 1.2 : 1.05));
    body.addEllipse(g(-0.55, 0), g.len(acoustic ? 0.8 : 0.72), g.len(acoustic ? 0.92 : 0.82));
    return body.simplified();
}

// Neck runs towards -x in the instrument's own frame; angle turns it on the page.
void instrument(QPainter& p, QPointF centre, qreal u, qreal angle, Prop kind,
                const QColor& finish) {
    const bool acoustic = kind == Prop::AcousticGuitar;
    const bool bass = kind == Prop::Bass;
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const Frame g{{0, 0}, u};
    // Negative because the neck extends towards -x; a bass gets a neck one unit longer.
    const qreal neckEnd = bass ? -5.3 : -4.3;
    const QColor wood(120, 74, 40);

    QPainterPath neck;
    neck.addRect(QRectF(g(neckEnd, -0.15), g(-1.0, 0.15)));
    QPainterPath head;
    head.addRoundedRect(QRectF(g(neckEnd - 0.75, -0.24), g(neckEnd, 0.24)), g.len(0.1), g.len(0.1));
    // The neck goes under the body, which hides its inner end: the neck stops at -1.0, while the
    // body reaches at least to -1.27.
    p.fillPath(neck, wood.darker(120));
    p.fillPath(head, QColor(30, 26, 24));

    const QPainterPath body = guitarBody(g, acoustic);
    QLinearGradient shine(g(-1, -1), g(1, 1));
    shine.setColorAt(0, finish.lighter(135));
    shine.setColorAt(1, finish.darker(140));
    p.fillPath(body, shine);
    p.setPen(line(finish.darker(170), g.len(0.05)));
    p.drawPath(body);

    if (acoustic) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 20, 14));
        p.drawEllipse(g(-0.35, 0), g.len(0.32), g.len(0.32));
        p.setBrush(QColor(40, 28, 20));
        p.drawRect(QRectF(g(0.7, -0.4), g(0.85, 0.4)));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 230, 214));
        p.drawRect(QRectF(g(-0.35, -0.32), g(-0.18, 0.32)));
        p.drawRect(QRectF(g(0.05, -0.32), g(0.22, 0.32)));
        p.setBrush(QColor(40, 40, 44));
        p.drawRect(QRectF(g(0.55, -0.38), g(0.68, 0.38)));
    }
    p.setBrush(Qt::NoBrush);
    const int strings = bass ? 4 : 6;
    p.setPen(QPen(QColor(230, 226, 210, 170), std::max(0.4, g.len(0.02))));
    for (int i = 0; i < strings; ++i) {
        // Spreads the strings evenly from -0.1 to 0.1, within the neck's half-width of 0.15. Four
        // strings fall at about -0.1, -0.033, 0.033 and 0.1. The division needs at least two
        // strings.
        const qreal y = -0.1 + 0.2 * i / (strings - 1);
        p.drawLine(g(0.62, y), g(neckEnd, y));
    }
    p.restore();
}

// The three points are in figure units and are converted here, so callers must not map them
// through f first. The elbow is a control point that the sleeve bends towards without reaching:
// the microphone arm, with its elbow at (-2.2, 4.4), passes through about (-1.8, 3.5) halfway.
void arm(QPainter& p, const Frame& f, const Look& look, QPointF shoulder, QPointF elbow,
         QPointF hand) {
    QPainterPath a;
    a.moveTo(f(shoulder.x(), shoulder.y()));
    a.quadTo(f(elbow.x(), elbow.y()), f(hand.x(), hand.y()));
    p.setPen(QPen(look.shirt.darker(108), f.len(0.85), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(a);
    p.setPen(Qt::NoPen);
    p.setBrush(look.skin);
    p.drawEllipse(f(hand.x(), hand.y()), f.len(0.36), f.len(0.36));
    // A second arm may follow, and its drawPath would fill the curve of the sleeve if the skin
    // brush were still set.
    p.setBrush(Qt::NoBrush);
}

void withProp(QPainter& p, const Frame& f, const Look& look, Prop prop) {
    switch (prop) {
        case Prop::None:
            return;
        case Prop::Microphone:
            arm(p, f, look, {-1.9, 2.4}, {-2.2, 4.4}, {-0.9, 2.9});
            p.setPen(QPen(QColor(24, 24, 28), f.len(0.22), Qt::SolidLine, Qt::RoundCap));
            p.drawLine(f(-0.85, 3.0), f(-0.55, 2.05));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(150, 152, 160));
            p.drawEllipse(f(-0.5, 1.85), f.len(0.3), f.len(0.3));
            p.setBrush(Qt::NoBrush);
            return;
        case Prop::Guitar:
        case Prop::Bass:
        case Prop::AcousticGuitar: {
            const QColor finish = prop == Prop::AcousticGuitar ? QColor(214, 150, 80)
                                  : prop == Prop::Bass         ? QColor(36, 36, 40)
                                                               : QColor(178, 30, 36);
            // The fretting hand sits on the neck, wherever angle and size put it.
            const QPointF body(0.45, 4.6);
            // Positive angles turn clockwise on the page, so the neck, which runs towards -x,
            // points up and to the left.
            const qreal angle = 30;
            // Distance from the instrument's centre to the fretting hand, in figure units. The
            // hand lands at about (-2.41, 2.95). The instrument is drawn 1.3 times larger than the
            // figure's units, so its body ends at most 1.76 units along the neck and the shortest
            // neck ends at 5.59; 3.3 lies between them.
            const qreal reach = 3.3;
            const QPointF fret = body - reach * QPointF(std::cos(qDegreesToRadians(angle)),
                                                        std::sin(qDegreesToRadians(angle)));
            // The instrument precedes both arms so that the hands rest on top of it.
            instrument(p, f(body.x(), body.y()), f.u * 1.3, angle, prop, finish);
            arm(p, f, look, {-1.9, 2.3}, {fret.x() - 0.6, fret.y() + 1.2}, fret);
            arm(p, f, look, {1.9, 2.3}, {2.6, 4.2}, body + QPointF(0.55, -0.1));
            return;
        }
        case Prop::Drumsticks:
            for (int s : {-1, 1}) {
                // Both arms are raised to the sides, with sticks that tilt outwards from the hands
                // and end 3.3 units from the centre, wider than the body; the picture needs that
                // much room.
                arm(p, f, look, {s * 1.9, 2.3}, {s * 3.0, 2.4}, {s * 2.5, 0.5});
                p.setPen(QPen(QColor(222, 196, 150), f.len(0.16), Qt::SolidLine, Qt::RoundCap));
                p.drawLine(f(s * 2.45, 0.6), f(s * 3.3, -1.9));
            }
            return;
    }
}

}  // namespace

// The match is exact and case-sensitive, and an unknown name throws instead of falling back to a
// default look. The reference points into the constant table, so it stays valid while the program
// runs.
const Look& lookOf(std::string_view firstName) {
    for (const Look& look : looks)
        if (look.firstName == firstName) return look;
    throw std::invalid_argument("no look for " + std::string(firstName));
}

// Returns a changed copy and leaves the given look as it was. Hair style and collar are kept, so
// the outline of the hair still tells the figures apart, while plain makes the helpers leave out
// gradients, facial features and accessories.
Look silhouette(const Look& look, const QColor& colour) {
    Look flat = look;
    flat.skin = flat.hair = flat.shirt = flat.accent = colour;
    flat.plain = true;
    return flat;
}

// head and bottom are in painter coordinates, and u must be above zero because torso divides by
// it.
void drawPerson(QPainter& p, QPointF head, qreal u, const Look& look, qreal bottom, Prop prop) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const Frame f{head, u};
    backHair(p, f, look);
    torso(p, f, look, bottom);
    face(p, f, look);
    facialHair(p, f, look);
    mouth(p, f, look);
    frontHair(p, f, look);
    accessories(p, f, look);
    // Props have fixed colours of their own that would break up a flat figure, so a plain look
    // ignores prop.
    if (!look.plain) withProp(p, f, look, prop);
    p.restore();
}

// Works best in a tall, narrow area: the size of the head follows the width alone, while its
// centre sits at a tenth of the height.
void drawChild(QPainter& p, const QRectF& area) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal cx = area.center().x();
    const qreal top = area.top();
    const qreal h = area.height();
    const qreal w = area.width();
    // x is a share of the width measured from the middle, y a share of the height measured from
    // the top. In an area 100 by 200 placed at (0, 0), at(-0.26, 0.56) is (24, 112).
    auto at = [&](qreal x, qreal y) { return QPointF(cx + x * w, top + y * h); };

    const QColor skin(242, 206, 176);
    const QColor hair(150, 104, 60);
    const QColor shirt(206, 64, 56);
    const QColor dungarees(62, 96, 160);

    // Legs and shoes.
    p.setPen(Qt::NoPen);
    p.setBrush(dungarees.darker(115));
    // The legs start at 0.56, and the dungarees painted later reach down to 0.64 and hide their
    // tops. The corner radius of 3 is in painter units and does not grow with the area.
    p.drawRoundedRect(QRectF(at(-0.26, 0.56), at(-0.04, 0.94)), 3, 3);
    p.drawRoundedRect(QRectF(at(0.04, 0.56), at(0.26, 0.94)), 3, 3);
    p.setBrush(QColor(60, 40, 30));
    p.drawEllipse(QRectF(at(-0.36, 0.925), at(-0.02, 1.0)));
    p.drawEllipse(QRectF(at(0.02, 0.925), at(0.36, 1.0)));

    // Body: striped shirt under dungarees.
    QPainterPath body;
    body.addRoundedRect(QRectF(at(-0.4, 0.2), at(0.4, 0.62)), w * 0.22, w * 0.22);
    p.fillPath(body, shirt);
    p.setPen(QPen(QColor(246, 236, 220), h * 0.012));
    // Five stripes, from 0.235 to 0.395; the next would be at 0.435, past the limit where the
    // dungarees begin. The bib then covers the middle of the lower ones.
    for (qreal y = 0.235; y < 0.42; y += 0.04) p.drawLine(at(-0.4, y), at(0.4, y));
    p.setPen(Qt::NoPen);
    p.setBrush(dungarees);
    p.drawRoundedRect(QRectF(at(-0.32, 0.42), at(0.32, 0.64)), 4, 4);
    p.drawRect(QRectF(at(-0.2, 0.36), at(0.2, 0.44)));
    p.setPen(QPen(dungarees, w * 0.07));
    p.drawLine(at(-0.18, 0.37), at(-0.24, 0.22));
    p.drawLine(at(0.18, 0.37), at(0.24, 0.22));

    // Head.
    const Frame f{at(0, 0.1), w * 0.26};
    QPainterPath head;
    head.addEllipse(f.head, f.len(1.0), f.len(1.08));
    p.fillPath(head, skin);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 26));
    p.drawEllipse(f(-0.36, 0.1), f.len(0.11), f.len(0.14));
    p.drawEllipse(f(0.36, 0.1), f.len(0.11), f.len(0.14));
    p.setBrush(QColor(230, 120, 110, 90));
    p.drawEllipse(f(-0.58, 0.45), f.len(0.2), f.len(0.14));
    p.drawEllipse(f(0.58, 0.45), f.len(0.2), f.len(0.14));
    // Clears the blush colour, which drawPath would otherwise use to fill the smile.
    p.setBrush(Qt::NoBrush);
    QPainterPath smile;
    smile.moveTo(f(-0.3, 0.56));
    smile.quadTo(f(0, 0.84), f(0.3, 0.56));
    p.setPen(line(QColor(160, 70, 60), f.len(0.09)));
    p.drawPath(smile);
    QPainterPath mop;
    mop.moveTo(f(-1.02, 0.05));
    mop.cubicTo(f(-1.15, -1.25), f(1.15, -1.25), f(1.02, 0.05));
    mop.lineTo(f(0.8, -0.25));
    mop.lineTo(f(0.45, -0.42));
    mop.lineTo(f(0.1, -0.3));
    mop.lineTo(f(-0.3, -0.45));
    mop.lineTo(f(-0.8, -0.25));
    mop.closeSubpath();
    mop.addEllipse(f(0.15, -1.12), f.len(0.18), f.len(0.14));
    p.fillPath(mop, hair);

    // Toy guitar held across the tummy, little arms over it.
    p.save();
    p.translate(at(0.08, 0.47));
    p.rotate(-28);
    // The toy is sized from the width of the area, in a frame moved and turned onto the tummy. Its
    // neck is drawn first, so the body hides the end where they join.
    const qreal s = w * 0.16;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 190, 40));
    p.drawRect(QRectF(-s * 3.1, -s * 0.16, s * 2.2, s * 0.32));
    p.setBrush(QColor(246, 120, 34));
    p.drawEllipse(QPointF(0, 0), s * 1.0, s * 0.95);
    p.drawEllipse(QPointF(-s * 0.8, 0), s * 0.75, s * 0.72);
    p.setBrush(QColor(120, 60, 30));
    p.drawEllipse(QPointF(-s * 0.45, 0), s * 0.28, s * 0.28);
    p.setBrush(QColor(236, 190, 40));
    p.drawEllipse(QPointF(-s * 3.3, 0), s * 0.32, s * 0.32);
    p.restore();

    // The inner restore has undone the turn, so the arms are placed in the area's proportions
    // again. The sleeves come before the hands, whose circles cover the sleeve ends.
    p.setPen(QPen(shirt.darker(110), w * 0.13, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(-0.36, 0.26), at(-0.3, 0.4));
    p.drawLine(at(0.36, 0.26), at(0.34, 0.44));
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    p.drawEllipse(at(-0.28, 0.41), w * 0.08, w * 0.08);
    p.drawEllipse(at(0.3, 0.46), w * 0.08, w * 0.08);
    p.restore();
}

}  // namespace figures
