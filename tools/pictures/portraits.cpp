// Pictures of people: the status strip thumbnails, the information page
// photographs and the quiz contestants.

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "database/band.h"
#include "figures.h"
#include "paint_kit.h"
#include "pictures.h"

namespace pictures {

using namespace kit;

namespace {

// Checks the index before using it, and the callers rely on that: they fetch the look first, then
// pass the same index to instrumentOf, which doesn't check.
const figures::Look& lookOfMember(int member) {
    if (member < 0 || member >= int(band::members.size())) throw std::out_of_range("member");
    return figures::lookOf(band::members[member].firstName);
}

// The caller names the field to search. The first member holding the value wins, and a value
// nobody holds throws.
int memberWith(int band::Member::*field, int value) {
    for (int i = 0; i < int(band::members.size()); ++i)
        if (band::members[i].*field == value) return i;
    throw std::out_of_range("no member has that picture");
}

// What each member is seen playing; Corin sings in the quiz and plays in his photo.
figures::Prop instrumentOf(int member, bool onStage) {
    const auto name = band::members[member].firstName;
    if (name == "Corin") return onStage ? figures::Prop::Microphone : figures::Prop::AcousticGuitar;
    if (name == "Mabry") return figures::Prop::Guitar;
    if (name == "Jory") return figures::Prop::Bass;
    return figures::Prop::Drumsticks;
}

// Grain, a warm cast and darkened corners: a print rather than a drawing. The grain is the
// print's, one grain a plain pixel whatever the scale: at twice the size it runs smoothly
// between its grains.
void photoFinish(QImage& image, std::uint32_t seed, qreal warmth) {
    // The seed fixes the whole grain pattern, so a picture comes out the same on each run. One
    // value within 7 levels either way is drawn per plain pixel, row by row.
    Random random(seed);
    // The ratio is taken as a whole number, as canvas sets it.
    const int s = int(image.devicePixelRatio());
    const int width = image.width() / s;
    const int height = image.height() / s;
    std::vector<qreal> grains(std::size_t(width) * height);
    for (qreal& g : grains) g = random.between(-7, 7);
    // Blending asks for neighbours one step outside the picture, such as column -1, so indexes are
    // held to the nearest edge.
    auto grainAt = [&](int x, int y) {
        return grains[std::size_t(std::clamp(y, 0, height - 1)) * width +
                      std::size_t(std::clamp(x, 0, width - 1))];
    };
    const QPointF centre(width / 2.0, height / 2.0);
    const qreal reach = std::hypot(centre.x(), centre.y());
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Converts the centre of a real pixel into plain pixels. At scale 1 the result is whole
        // and a single grain is used unblended; at scale 2, row 0 gives -0.25, which lies three
        // quarters of the way from grain row -1 to row 0.
        const qreal py = (y + 0.5) / s - 0.5;  // in plain pixels
        const int gy = int(std::floor(py));
        const qreal fy = py - gy;
        for (int x = 0; x < image.width(); ++x) {
            const qreal px = (x + 0.5) / s - 0.5;
            const int gx = int(std::floor(px));
            const qreal fx = px - gx;
            // Blends the four surrounding grains, first across and then down, by how near each one
            // is.
            const qreal grain =
                (grainAt(gx, gy) * (1 - fx) + grainAt(gx + 1, gy) * fx) * (1 - fy) +
                (grainAt(gx, gy + 1) * (1 - fx) + grainAt(gx + 1, gy + 1) * fx) * fy;
            const qreal d = std::hypot(px - centre.x(), py - centre.y()) / reach;
            // d is 0 at the centre and about 1 in the corners, so brightness falls from full to
            // 0.45. The power keeps the middle bright: halfway out it is still about 0.88.
            const qreal shade = 1.0 - 0.55 * std::pow(d, 2.2);
            auto channel = [&](int v, qreal tint) {
                // Clamping comes last because qRgb would wrap a value beyond 255 round to a dark
                // one: with warmth 1, a red of 250 at the centre becomes 265 before grain. The
                // same grain goes to all three channels, so it changes brightness and hardly the
                // hue.
                return std::clamp(int(v * shade * tint + grain), 0, 255);
            };
            const QRgb c = row[x];
            row[x] =
                qRgb(channel(qRed(c), 1.0 + 0.06 * warmth), channel(qGreen(c), 1.0 + 0.01 * warmth),
                     channel(qBlue(c), 1.0 - 0.08 * warmth));
        }
    }
}

void sepia(QImage& image, qreal amount) {
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = row[x];
            const int grey = qGray(c);
            // The brown is built from the pixel's grey by shifting the channels apart: 100 becomes
            // (138, 114, 78). The limits hold very light and very dark greys within range.
            const QColor tone(std::min(255, grey + 38), std::min(255, grey + 14),
                              std::max(0, grey - 22));
            row[x] = mix(QColor::fromRgb(c), tone, amount).rgb();
        }
    }
}

void studioBackdrop(QPainter& p, const QRectF& r, const QColor& hue) {
    verticalGradient(p, r, mix(hue, QColor(200, 190, 180), 0.25), mix(hue, ink::night, 0.75));
    // The glow is centred 30% down, and its radius of 0.6 widths carries it past both sides, so no
    // round edge shows there.
    radialGlow(p, {r.center().x(), r.top() + r.height() * 0.3}, r.width() * 0.6,
               QColor(255, 236, 200, 70));
}

QImage bandPhoto() {
    QImage image = canvas(186, 220, ink::night);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    studioBackdrop(p, area(image), QColor(96, 70, 92));
    // Floor line of the studio, behind them.
    p.fillRect(QRectF(0, 168, 186, 52), QColor(40, 30, 40, 120));
    struct Place {
        qreal x, y;
    };
    constexpr Place places[4] = {{31, 98}, {73, 84}, {114, 88}, {155, 101}};
    int order[4] = {0, 1, 2, 3};
    // Higher heads count as further away and are drawn first, so nearer figures overlap them:
    // these places give the order 1, 2, 0, 3. The index picks both the place and the member, so
    // moving an entry in places moves that member.
    std::sort(std::begin(order), std::end(order),
              [&](int a, int b) { return places[a].y < places[b].y; });
    for (int i : order)
        figures::drawPerson(p, {places[i].x, places[i].y}, 12.5, lookOfMember(i), 220);
    // Painting has to end before photoFinish writes straight into the image's pixels.
    p.end();
    photoFinish(image, 1991, 1.0);
    return opaque(image);
}

QImage memberPhoto(int member) {
    const auto& look = lookOfMember(member);
    QImage image = canvas(186, 220, ink::night);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    studioBackdrop(p, area(image), mix(look.shirt, look.accent, 0.3));
    const figures::Prop prop = instrumentOf(member, false);
    // With drumsticks the head sits 20 pixels lower, leaving more room above it.
    const qreal headY = prop == figures::Prop::Drumsticks ? 84 : 64;
    figures::drawPerson(p, {93, headY}, 23, look, 220, prop);
    p.end();
    // A different seed for each member, 7, 138, 269 and so on, keeps the photographs from sharing
    // one grain pattern.
    photoFinish(image, 7u + member * 131u, 0.6);
    return opaque(image);
}

// The author, aged about three, in a suitably ancient print.
QImage childPhoto() {
    QImage image = canvas(186, 220, ink::night);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Parlour wallpaper and floorboards.
    p.fillRect(QRectF(0, 0, 186, 176), QColor(176, 150, 112));
    // Stripes 6 wide repeat every 14 pixels, and the dots sit in the plain gaps between them. The
    // last stripe runs off the right edge and is cut there.
    for (int x = 0; x < 186; x += 14) {
        p.fillRect(QRectF(x, 0, 6, 176), QColor(160, 132, 96));
        for (int y = 8; y < 176; y += 22) p.fillRect(QRectF(x + 9, y, 2, 2), QColor(190, 166, 128));
    }
    p.fillRect(QRectF(0, 172, 186, 4), QColor(110, 80, 50));
    verticalGradient(p, QRectF(0, 176, 186, 44), QColor(124, 90, 58), QColor(90, 62, 40));
    p.setPen(QPen(QColor(80, 56, 36), 1));
    for (int y = 186; y < 220; y += 9) p.drawLine(0, y, 186, y);
    // The chair the photographer stood him beside.
    p.fillRect(QRectF(22, 120, 40, 8), QColor(100, 60, 36));
    // This upright serves as both chair back and rear leg, from y 70 to 200. The front leg starts
    // under the seat and ends at the same height.
    p.fillRect(QRectF(24, 70, 6, 130), QColor(90, 54, 32));
    p.fillRect(QRectF(54, 128, 6, 72), QColor(90, 54, 32));
    p.fillRect(QRectF(24, 70, 36, 8), QColor(100, 60, 36));
    // A soft shadow under the feet, painted before the child so that the shoes cover it.
    radialGlow(p, {106, 200}, 34, QColor(0, 0, 0, 70));
    // The program's author hides a message here: keep the child inside this box.
    figures::drawChild(p, QRectF(81, 27, 49, 177));
    p.end();
    // Toning comes first. Afterwards it would replace most of the warm cast with its own brown and
    // lift the darkened corners again.
    sepia(image, 0.85);
    photoFinish(image, 1842, 0.4);
    return opaque(image);
}

}  // namespace

QImage thumbnail(int member, bool lit) {
    const auto& look = lookOfMember(member);
    QImage image = canvas(36, 53, ink::night);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    verticalGradient(p, area(image), ink::slate, ink::night);
    if (lit) radialGlow(p, {18, 22}, 30, QColor(248, 190, 90, 190));
    figures::drawPerson(p, {18, 20}, 8.2, look, 53);
    // An image can have one active painter at a time, and the code below replaces the image and
    // opens a second painter on it, so this one must finish here.
    p.end();
    // subdued returns RGB32, so the picture goes back to the canvas format for painting. The frame
    // is drawn after this step and keeps its full colour.
    if (!lit) image = subdued(image, 0.55).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter frame(&image);
    border(frame, area(image), lit ? ink::gold : ink::steel);
    return opaque(image);
}

// 0 and 5 are handled here; other numbers are looked up in the members' photo field, and one that
// no member has throws out_of_range.
QImage photograph(int n) {
    if (n == 0) return bandPhoto();
    if (n == 5) return childPhoto();
    return memberPhoto(memberWith(&band::Member::photo, n));
}

QImage gameshowPortrait(int member, QSize size) {
    const auto& look = lookOfMember(member);
    const int w = size.width();
    const int h = size.height();
    QImage image = canvas(w, h, Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Spotlight cone from above onto the contestant.
    QPainterPath cone;
    // The beam opens from 16% of the width at the top to the full width at the bottom, fading on
    // the way down.
    cone.moveTo(w * 0.42, 0);
    cone.lineTo(w * 0.58, 0);
    cone.lineTo(w * 1.0, h);
    cone.lineTo(w * 0.0, h);
    cone.closeSubpath();
    QLinearGradient beam(0, 0, 0, h);
    beam.setColorAt(0, QColor(255, 230, 170, 110));
    beam.setColorAt(1, QColor(255, 230, 170, 10));
    p.fillPath(cone, beam);
    const figures::Prop prop = instrumentOf(member, true);
    // The figure grows with the width until u reaches 16, at 104 pixels. A width of 78 gives u =
    // 12, which puts the head at y 31.2, or 41.2 with drumsticks.
    const qreal u = std::min(16.0, w / 6.5);
    const qreal headY = prop == figures::Prop::Drumsticks ? 2.6 * u + 10 : 1.6 * u + 12;
    radialGlow(p, {w / 2.0, headY}, u * 3, QColor(255, 220, 150, 70));
    figures::drawPerson(p, {w / 2.0, headY}, u, look, h, prop);
    return opaque(image);
}

}  // namespace pictures
