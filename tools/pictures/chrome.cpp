// The main window's frame pictures, the splash and the icon.

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <stdexcept>

#include "database/band.h"
#include "figures.h"
#include "paint_kit.h"
#include "pictures.h"

namespace pictures {

using namespace kit;

namespace {

// The program name set as a poster title: a warm gradient running down the letters.
void posterWord(QPainter& p, QPointF baseline, const QString& word, const QFont& font) {
    QPainterPath path;
    path.addText(baseline, font, word);
    // The gradient is measured on what the letters really cover, not on the font's line height, so
    // gold begins at their top edge and copper ends at their lowest point.
    const QRectF box = path.boundingRect();
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, ink::gold);
    g.setColorAt(0.55, ink::amber);
    g.setColorAt(1, ink::copper);
    // The shadow, two pixels to the right and down, has to be filled first or it would darken the
    // letters.
    p.fillPath(path.translated(2, 2), QColor(0, 0, 0, 150));
    p.fillPath(path, g);
}

// Draws a line one pixel high that starts in full colour at x1 and has faded to nothing at x2.
// Both ends are the same colour, and only the alpha differs.
void rule(QPainter& p, qreal x1, qreal x2, qreal y, const QColor& colour) {
    QLinearGradient g(x1, y, x2, y);
    QColor fade = colour;
    fade.setAlpha(0);
    g.setColorAt(0, colour);
    g.setColorAt(1, fade);
    p.fillRect(QRectF(x1, y, x2 - x1, 1), g);
}

}  // namespace

// Painted from back to front on 400 by 250 pixels: background and glow, cards, title, and the
// stage last. The cards follow the places of the window's captions, so the two have to be moved
// together.
QImage splash() {
    QImage image = canvas(400, 250, ink::night);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    verticalGradient(p, area(image), QColor(30, 34, 50), ink::night);
    radialGlow(p, {70, 40}, 150, QColor(233, 162, 59, 38));

    // Light cards wherever the window writes its dark captions.
    p.setPen(Qt::NoPen);
    QPainterPath cards;
    cards.addRoundedRect(QRectF(226, 24, 170, 54), 5, 5);
    QPainterPath left, bottom;
    left.addRoundedRect(QRectF(4, 104, 254, 142), 5, 5);
    bottom.addRoundedRect(QRectF(4, 218, 392, 28), 5, 5);
    // The left and bottom cards overlap between y 218 and 246. Merely added to one path, the
    // overlap would become a hole under the default odd-even fill, and filled one by one, the
    // shadow would be darker there.
    cards = cards.united(left).united(bottom);
    p.fillPath(cards.translated(0, 2), QColor(0, 0, 0, 90));
    p.fillPath(cards, Qt::white);
    p.fillRect(QRectF(226, 27, 3, 48), ink::amber);
    // The bar runs from y 108 to 214, clear of the card's upper corner and of the bottom card,
    // which begins at 218.
    p.fillRect(QRectF(4, 108, 3, 106), ink::amber);

    posterWord(p, {14, 66}, QStringLiteral("Tavro"), serif(62, true, true));
    rule(p, 16, 214, 76, ink::amber);
    p.setFont(spaced(sans(22, true), 7));
    shadowText(p, QRectF(16, 78, 210, 26), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("ORLAN"), ink::cream);
    p.setFont(sans(9));
    p.setPen(ink::mist);
    p.drawText(QRectF(144, 80, 80, 11), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("fan reference"));
    p.drawText(QRectF(144, 91, 80, 11), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("& quote game"));

    // A stage with the four of them, lit from above.
    const QRectF stage(266, 84, 128, 128);
    QPainterPath stagePath;
    stagePath.addRoundedRect(stage, 6, 6);
    p.fillPath(stagePath, ink::slate);
    // The clip keeps the glow, the figures and the lower shade inside the rounded stage. It is
    // lifted again before the frame is drawn, because the pen is centred on the same path and
    // would lose its outer half.
    p.save();
    p.setClipPath(stagePath);
    radialGlow(p, {330, 150}, 80, QColor(233, 162, 59, 90));
    for (int i = 0; i < int(band::members.size()); ++i) {
        const auto& look = figures::lookOf(band::members[i].firstName);
        // The four stand at x 287, 316, 345 and 374, and every second one is 6 pixels lower, at
        // 156.
        const qreal x = 287 + i * 29;
        const qreal y = 150 + (i % 2) * 6;
        // A dark rim keeps neighbours apart where they overlap.
        figures::drawPerson(p, {x, y + 0.4}, 8.6, figures::silhouette(look, ink::slate.darker(140)),
                            stage.bottom());
        figures::drawPerson(p, {x, y}, 8,
                            figures::silhouette(look, i % 2 ? ink::copper : ink::amber),
                            stage.bottom());
    }
    // Fades the figures out towards the floor: clear at y 186 and nearly solid at 212, the lower
    // edge of the stage. It must follow the figures to cover them.
    verticalGradient(p, QRectF(stage.left(), 186, stage.width(), 26), QColor(16, 18, 26, 0),
                     QColor(16, 18, 26, 230));
    p.restore();
    p.setPen(QPen(ink::amber, 1.2));
    p.drawPath(stagePath);
    p.setFont(spaced(sans(8, true), 1.5));
    p.setPen(ink::gold);
    p.drawText(QRectF(stage.left(), 92, stage.width(), 12), Qt::AlignCenter,
               QStringLiteral("KESSICK"));
    p.setFont(sans(8));
    p.setPen(ink::cream);
    p.drawText(QRectF(stage.left(), 104, stage.width(), 11), Qt::AlignCenter,
               QStringLiteral("1969 \u2013 1996"));
    return opaque(image);
}

QImage logo() {
    QImage image = canvas(57, 23, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath badge;
    // Starting at 0.5 puts the middle of the one-pixel frame on pixel centres, so it fills the
    // outermost row and column instead of being smeared over two.
    badge.addRoundedRect(QRectF(0.5, 0.5, 56, 22), 4, 4);
    QLinearGradient g(0, 0, 0, 23);
    g.setColorAt(0, ink::slate.lighter(120));
    g.setColorAt(1, ink::night);
    p.fillPath(badge, g);
    p.setPen(QPen(ink::amber, 1));
    p.drawPath(badge);
    p.setFont(serif(17, true, true));
    // The rectangle begins one pixel above the picture and so lifts the centred word by one pixel.
    shadowText(p, QRectF(0, -1, 57, 23), Qt::AlignCenter, QStringLiteral("Tavro"), ink::gold);
    return opaque(image);
}

QImage titleStrip() {
    QImage image = canvas(497, 33, ink::night);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient takes rows 0 to 30 and leaves the last two rows to the amber and copper lines.
    verticalGradient(p, QRectF(0, 0, 497, 31), QColor(40, 46, 66), ink::night);
    p.fillRect(QRectF(0, 31, 497, 1), ink::amber);
    p.fillRect(QRectF(0, 32, 497, 1), ink::copper.darker(160));
    // A quiet sound-wave at the left, where the title never reaches.
    static constexpr std::array<int, 12> heights{4, 9, 14, 8, 18, 12, 6, 15, 10, 5, 8, 3};
    for (int i = 0; i < int(heights.size()); ++i) {
        const qreal h = heights[i];
        QColor c = ink::amber;
        // Each bar is fainter than the one before, from 150 down to 150 - 11 * 9 = 51. An
        // eighteenth bar would fall below 0, outside what QColor takes.
        c.setAlpha(150 - i * 9);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // Bars are centred on 15.5, the middle of the 31 gradient rows: the tallest, 18, runs from
        // 6.5 to 24.5. The last one ends just short of x 60.
        p.drawRoundedRect(QRectF(8 + i * 4.5, 15.5 - h / 2, 2.4, h), 1.2, 1.2);
    }
    return opaque(image);
}

QImage statusStrip() {
    QImage image = canvas(497, 33, ink::night);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The title strip turned upside down: the lines take rows 0 and 1, and the gradient below them
    // goes from dark to light.
    verticalGradient(p, QRectF(0, 2, 497, 31), ink::night, QColor(36, 42, 60));
    p.fillRect(QRectF(0, 0, 497, 1), ink::amber);
    p.fillRect(QRectF(0, 1, 497, 1), ink::copper.darker(160));
    // Four lights, one per member, at the far left of the strip.
    for (int i = 0; i < 4; ++i) {
        const QPointF c(12 + i * 11, 17);
        // The first light is brighter than the rest, in its glow as well as in its dot.
        radialGlow(p, c, 6, QColor(233, 162, 59, i == 0 ? 120 : 70));
        p.setPen(Qt::NoPen);
        p.setBrush(i == 0 ? ink::gold : ink::copper);
        p.drawEllipse(c, 2.2, 2.2);
    }
    return opaque(image);
}

QImage tabStrip(int highlighted) {
    static const std::array<QString, 4> labels{QStringLiteral("Information"),
                                               QStringLiteral("Orlan"), QStringLiteral("Solo/Misc"),
                                               QStringLiteral("Bootlegs")};
    // Checked before anything is painted, since an index out of range would match no tab and give
    // a strip with none lit.
    if (highlighted < 0 || highlighted > 3) throw std::out_of_range("tab strip");
    QImage image = canvas(20, 389, ink::night);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 4; ++i) {
        // The program splits a press by whole quarters, so each tab owns exactly one.
        const qreal y0 = 389.0 * i / 4 + 1;
        // A quarter is 97.25 pixels, so the edges stay fractional and are not rounded. Tab 1 runs
        // from 98.25 to 193.5, one pixel inside its quarter at each end, which leaves a gap of two
        // pixels between neighbours.
        const qreal y1 = 389.0 * (i + 1) / 4 - 1;
        const bool lit = i == highlighted;
        // The lit tab reaches the full width, and the others stop three pixels short of it.
        const qreal right = lit ? 20 : 17;
        QPainterPath tab;
        // The left side is square, and only the two right-hand corners are rounded, by 4 pixels.
        tab.moveTo(0, y0);
        tab.lineTo(right - 4, y0);
        tab.quadTo(right, y0, right, y0 + 4);
        tab.lineTo(right, y1 - 4);
        tab.quadTo(right, y1, right - 4, y1);
        tab.lineTo(0, y1);
        tab.closeSubpath();
        QLinearGradient g(0, 0, right, 0);
        if (lit) {
            g.setColorAt(0, ink::gold);
            g.setColorAt(1, ink::amber);
        } else {
            g.setColorAt(0, ink::slate.lighter(115));
            g.setColorAt(1, ink::slate);
        }
        p.fillPath(tab, g);
        p.save();
        // The origin moves to the middle of the tab, half of 20 or of 17 across, before the turn
        // of 90 degrees. A rectangle centred on the origin then lies along the tab and its label
        // reads downwards. The restore undoes both steps for the next tab.
        p.translate(lit ? 10 : 8.5, (y0 + y1) / 2);
        p.rotate(90);
        p.setFont(sans(10.5, true));
        p.setPen(lit ? ink::night : ink::mist);
        p.drawText(QRectF(-48, -7, 96, 14), Qt::AlignCenter, labels[i]);
        p.restore();
    }
    return opaque(image);
}

QImage lyricsHeader(int k) {
    enum Tone { White, Blue, Dim };
    // Lyrics, Comments: white is the side shown, blue the side one can switch to,
    // dim a side the song does not have.
    static constexpr std::array<std::array<Tone, 2>, 5> tones{{
        {White, Blue},
        {Blue, White},
        {White, Dim},
        {Dim, White},
        {Dim, Dim},
    }};
    // k picks a row of tones below, and operator[] on an array does not check its index.
    if (k < 0 || k > 4) throw std::out_of_range("lyrics header");
    QImage image = canvas(468, 20, ink::night);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const std::array<QString, 2> words{QStringLiteral("Lyrics"), QStringLiteral("Comments")};
    for (int side = 0; side < 2; ++side) {
        const QRectF half(side * 234, 0, 234, 20);
        const Tone tone = tones[k][side];
        // Each half gives up one pixel at the middle, so the left face ends at 233 and the right
        // one begins at 235. The dark divider drawn last goes into that gap.
        const QRectF face = half.adjusted(side ? 1 : 0, 0, side ? 0 : -1, 0);
        if (tone == White) {
            verticalGradient(p, face, QColor(48, 56, 80), ink::slate);
            // Only the side being shown gets the underline, 40 pixels in from each end of its
            // face. For k = 1 that is Comments, and for k = 4 there is none.
            p.fillRect(QRectF(face.left() + 40, 18, face.width() - 80, 2), ink::amber);
        } else {
            verticalGradient(p, face, ink::slate, ink::night);
        }
        const QColor colour = tone == White  ? QColor(Qt::white)
                              : tone == Blue ? ink::blue
                                             : ink::dim;
        p.setFont(sans(12, true));
        p.setPen(colour);
        p.drawText(half.adjusted(0, -1, 0, -1), Qt::AlignCenter, words[side]);
    }
    p.fillRect(QRectF(233, 3, 2, 14), ink::night);
    return opaque(image);
}

namespace {

namespace item {
// These colours are shared by the drawn pictures and the letter grids, so a change here reaches
// both.
const QColor outline(138, 88, 22);
const QColor back(190, 118, 38);   // the inside of an open folder
const QColor edge(128, 128, 128);  // a page's edge
const QColor line(110, 124, 160);  // the lines of writing on a page
const QColor fold(222, 222, 226);
}  // namespace item

// At twice the size there is room for slanted edges and outlines one fine pixel wide, so
// the design of the hand-placed pixels is drawn again rather than enlarged.
QImage finerItemPicture(ItemKind kind) {
    QImage image = canvas(13, kind == ItemKind::Leaf ? 13 : 12, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal fine = 1.0 / scale();  // one pixel of the canvas
    // At scale 2, fine is 0.5 and h is 0.25: a line centred 0.25 inside the edge covers exactly
    // the outermost canvas pixel.
    const qreal h = fine / 2;          // a fine line's middle, inside the edge it draws
    // Draws a folder with its tab at the upper left, over x 0 to 12 and y 1 to 11, the same area
    // as in the letter grids.
    auto folder = [&](const QColor& top, const QColor& bottom) {
        QPainterPath shape;
        shape.moveTo(h, 11 - h);
        shape.lineTo(h, 2.2);
        shape.lineTo(1.2, 1 + h);
        shape.lineTo(4.6, 1 + h);
        shape.lineTo(5.6, 2 + h);
        shape.lineTo(12 - h, 2 + h);
        shape.lineTo(12 - h, 11 - h);
        shape.closeSubpath();
        QLinearGradient fill(0, 1, 0, 11);
        fill.setColorAt(0, top);
        // The stops at 0.25 and 0.3 lie at y 3.5 and 4, so top changes to bottom almost at once
        // and looks like the front edge of the folder.
        fill.setColorAt(0.25, top);
        fill.setColorAt(0.3, bottom);
        fill.setColorAt(1, bottom);
        p.setBrush(fill);
        p.setPen(QPen(item::outline, fine));
        p.drawPath(shape);
    };
    switch (kind) {
        case ItemKind::Closed:
            folder(ink::gold, ink::amber);
            break;
        case ItemKind::Open: {
            // One colour for both parts gives a plain back, on which the flap is then drawn.
            folder(item::back, item::back);
            QPainterPath flap;
            flap.moveTo(2.6, 4 + h);
            // The flap leans to the right and reaches x 13, one further than the back, so the
            // folder looks open.
            flap.lineTo(13 - h, 4 + h);
            flap.lineTo(11 - h, 11 - h);
            flap.lineTo(0.6, 11 - h);
            flap.closeSubpath();
            QLinearGradient fill(0, 4, 0, 11);
            fill.setColorAt(0, ink::gold);
            fill.setColorAt(0.35, ink::amber);
            fill.setColorAt(1, ink::amber);
            p.setBrush(fill);
            p.setPen(QPen(item::outline, fine));
            p.drawPath(flap);
            break;
        }
        case ItemKind::Leaf: {
            QPainterPath page;
            page.moveTo(2 + h, h);
            page.lineTo(8.4, h);
            page.lineTo(11 - h, 2.6);
            page.lineTo(11 - h, 12 - h);
            page.lineTo(2 + h, 12 - h);
            page.closeSubpath();
            p.setBrush(Qt::white);
            p.setPen(QPen(item::edge, fine));
            p.drawPath(page);
            // The fold shares its slanted side with the cut corner of the page, so the two
            // outlines fall on each other there.
            QPainterPath corner;
            corner.moveTo(8.4, h);
            corner.lineTo(8.4, 2.6);
            corner.lineTo(11 - h, 2.6);
            corner.closeSubpath();
            p.setBrush(item::fold);
            p.drawPath(corner);
            // Each pair is the top and the right end of a line of writing, which is one canvas
            // pixel high. The last ends at 8 instead of 9.
            for (const auto& [top, right] : {std::pair{5.0, 9.0}, {7.0, 9.0}, {9.0, 8.0}})
                p.fillRect(QRectF(4, top + fine, right - 4, fine), item::line);
            break;
        }
    }
    return opaque(image);
}

}  // namespace

QImage itemPicture(ItemKind kind) {
    // The grids below give one letter to a pixel and serve only at scale 1.
    if (scale() > 1) return finerItemPicture(kind);
    // The dot and p are both white but mean different things: the ground round the picture and the
    // paper of the page.
    const std::initializer_list<std::pair<char, QColor>> colours{
        {'.', Qt::white}, {'o', item::outline}, {'y', ink::amber},
        {'g', ink::gold}, {'d', item::back},    {'k', item::edge},
        {'p', Qt::white}, {'l', item::line},    {'f', item::fold},
    };
    switch (kind) {
        case ItemKind::Closed:
            return pixelArt({".............", ".oooo........", "oggggooooooo.", "ogggggggggyo.",
                             "oyyyyyyyyyyo.", "oyyyyyyyyyyo.", "oyyyyyyyyyyo.", "oyyyyyyyyyyo.",
                             "oyyyyyyyyyyo.", "oyyyyyyyyyyo.", "oooooooooooo.", "............."},
                            colours);
        case ItemKind::Open:
            return pixelArt({".............", ".oooo........", "oddddooooooo.", "oddddddddddo.",
                             "oddoooooooooo", "odogggggggggo", "odgyyyyyyyyo.", "oogyyyyyyyyo.",
                             "oogyyyyyyyo..", "ooyyyyyyyyo..", "ooooooooooo..", "............."},
                            colours);
        case ItemKind::Leaf:
            // The one item picture a pixel taller than the others.
            return pixelArt({"..kkkkkkk....", "..kpppppkk...", "..kpppppkfk..", "..kpppppkkk..",
                             "..kpppppppk..", "..kplllllpk..", "..kpppppppk..", "..kplllllpk..",
                             "..kpppppppk..", "..kpllllppk..", "..kpppppppk..", "..kkkkkkkkk..",
                             "............."},
                            colours);
    }
    // Each case returns, so this is reached only with a value that is none of the enumerators.
    throw std::out_of_range("item picture");
}

QImage icon(int pixels) {
    // Transparent round the tile, for the desktop's own background to show. Designed on a
    // 32-pixel grid and drawn at the size asked for, so each size is the same picture drawn
    // sharp rather than another size scaled; the rim stays a whole pixel at the least.
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, so it has to be filled before anything is painted
    // on it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal unit = pixels / 32.0;
    // At 16 pixels the unit is 0.5 and the rim stays at 1; at 64 both are 2.
    const qreal rim = std::max(1.0, unit);
    QPainterPath tile;
    // Drawn in by half the rim, so that the frame stroked along this path stays inside the image.
    tile.addRoundedRect(QRectF(rim / 2, rim / 2, pixels - rim, pixels - rim), 6 * unit, 6 * unit);
    QLinearGradient g(0, 0, 0, pixels);
    g.setColorAt(0, ink::slate.lighter(125));
    g.setColorAt(1, ink::night);
    p.fillPath(tile, g);
    p.save();
    // Up to the restore, coordinates are those of the 32-unit grid. The tile and its rim are
    // already in real pixels and would be scaled a second time in here.
    p.scale(unit, unit);
    // A plectrum: the guitar pick says "band" even at this size.
    QPainterPath pick;
    pick.moveTo(16, 29);
    // The curves go from the tip at (16, 29) up the left side, over the top and down the right.
    // Their points mirror each other about x 16, 4 against 28 and 9 against 23, so a change on one
    // side needs its twin on the other.
    pick.cubicTo(9, 22, 4, 14, 5, 9);
    pick.cubicTo(6, 3, 26, 3, 27, 9);
    pick.cubicTo(28, 14, 23, 22, 16, 29);
    QLinearGradient pg(0, 4, 0, 29);
    pg.setColorAt(0, ink::gold);
    pg.setColorAt(1, ink::copper);
    p.fillPath(pick, pg);
    p.setFont(serif(20, true));
    p.setPen(ink::night);
    p.drawText(QRectF(0, 2, 32, 22), Qt::AlignCenter, QStringLiteral("T"));
    p.restore();
    p.setPen(QPen(ink::amber, rim));
    // The frame comes last, over the edge of the tile fill.
    p.drawPath(tile);
    return image;
}

}  // namespace pictures
