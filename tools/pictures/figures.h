#pragma once
// How the four members look, and how a person is drawn: a flat, slightly shaded
// illustration that scales from a 36-pixel thumbnail to a full photograph. Where a
// figure stands and what surrounds it is left to the picture that uses it.

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <string_view>

namespace figures {

enum class Hair { LongWavy, Curly, Straight, Short };
enum class Collar { Scarf, OpenShirt, RollNeck, RoundNeck };
enum class Prop { None, Microphone, Guitar, Bass, Drumsticks, AcousticGuitar };

struct Look {
    std::string_view firstName;  // matches band::Member::firstName
    QColor skin;
    QColor hair;
    QColor shirt;
    QColor accent;  // scarf, collar, headband, instrument finish
    Hair hairStyle;
    Collar collar;
    bool beard = false;
    bool moustache = false;
    bool glasses = false;
    bool headband = false;
    bool plain = false;  // a silhouette: no face, one colour
};

// Throws when the band has no member of that first name.
const Look& lookOf(std::string_view firstName);

// One colour, no features: for emblems and shadows.
Look silhouette(const Look& look, const QColor& colour);

// The figure is measured in u, half the width of the head; head is the head's
// centre, bottom the lowest row the body reaches.
void drawPerson(QPainter& p, QPointF head, qreal u, const Look& look, qreal bottom,
                Prop prop = Prop::None);

// A small child with a toy guitar, standing, filling area (top of hair to shoes).
void drawChild(QPainter& p, const QRectF& area);

}  // namespace figures
