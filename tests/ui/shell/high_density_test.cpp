// The main window on a dense screen, read back pixel by pixel from what the platform shows.
// The test command runs these at 100 % offscreen and again at 100, 125, 150, 175 and 200 % on
// an X server of their own (QT_SCALE_FACTOR, see CMakeLists.txt); the window stays 640 x 480
// layout pixels and each picture, line and label is drawn in the screen's own pixels: nothing
// cut off, no line lost, nothing a plain picture with its pixels doubled.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "browse/shell/browser.h"
#include "game/shell/board_picture.h"
#include "game/shell/game_show.h"
#include "platform/outline/shell/outline_list.h"
#include "platform/screen/shell/pictures.h"
#include "platform/screen/shell/twips.h"
#include "support/shell/program_fixture.h"
#include "ui/shell/controls.h"
#include "ui/shell/splash.h"

namespace {

// The ratio the screen is run at, as the test command sets it.
qreal expectedRatio() {
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    return factor.isEmpty() ? 1.0 : factor.toDouble();
}

// A line one layout pixel thick, in whole screen pixels.
int lineThickness(qreal ratio) { return std::max(1, static_cast<int>(std::lround(ratio))); }

// How many pixels of the colour follow each other from `from` on, in steps of `step`,
// after any pixels of other colours (up to `limit` pixels looked at in all).
int runOf(const QImage& shot, QPoint from, QPoint step, QRgb colour, int limit = 12) {
    QPoint at = from;
    int looked = 0;
    while (looked < limit && shot.valid(at) && shot.pixel(at) != colour) at += step, ++looked;
    int run = 0;
    while (looked < limit && shot.valid(at) && shot.pixel(at) == colour)
        at += step, ++looked, ++run;
    return run;
}

// The smallest rectangle holding every pixel of the colour in area; empty for none.
QRect boundsOf(const QImage& shot, const QRect& area, QRgb colour) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shot.valid(x, y) && shot.pixel(x, y) == colour) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The share of neighbouring rows (or columns) of the area that are pixel for pixel the same:
// a third or a half of them where a plain picture is enlarged to 150 % or 200 %. A picture
// drawn for the screen repeats few: a pattern's symmetric crossings, a flat stretch.
constexpr double kFewRepeats = 0.2;
double repeatedLines(const QImage& shot, const QRect& area, bool rows) {
    int repeated = 0;
    const int lines = rows ? area.height() : area.width();
    for (int i = 1; i < lines; ++i) {
        bool same = true;
        const int length = rows ? area.width() : area.height();
        for (int j = 0; j < length && same; ++j) {
            const QPoint here = rows ? QPoint(area.left() + j, area.top() + i)
                                     : QPoint(area.left() + i, area.top() + j);
            const QPoint before = rows ? here - QPoint(0, 1) : here - QPoint(1, 0);
            same = shot.pixel(here) == shot.pixel(before);
        }
        repeated += same;
    }
    return lines > 1 ? double(repeated) / (lines - 1) : 0.0;
}

// The picture scaled to the size by the share each of its pixels has in each new one: an
// independent measure of what the picture looks like at that size, lines and all.
QImage areaAverage(const QImage& picture, QSize size) {
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const double sx = double(source.width()) / size.width();
    const double sy = double(source.height()) / size.height();
    QImage out(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            double sum[3] = {0, 0, 0}, weights = 0;
            for (int v = int(y * sy); v < std::min(source.height(), int(std::ceil((y + 1) * sy)));
                 ++v)
                for (int u = int(x * sx);
                     u < std::min(source.width(), int(std::ceil((x + 1) * sx))); ++u) {
                    const double w =
                        (std::min<double>(u + 1, (x + 1) * sx) - std::max<double>(u, x * sx)) *
                        (std::min<double>(v + 1, (y + 1) * sy) - std::max<double>(v, y * sy));
                    const QRgb p = source.pixel(u, v);
                    sum[0] += w * qRed(p), sum[1] += w * qGreen(p), sum[2] += w * qBlue(p);
                    weights += w;
                }
            out.setPixel(
                x, y,
                qRgb(qRound(sum[0] / weights), qRound(sum[1] / weights), qRound(sum[2] / weights)));
        }
    return out;
}

// How far apart two pictures of one size are: the mean and the largest difference of a
// colour channel.
struct Difference {
    double mean = 0;
    int largest = 0;
};
Difference differenceOf(const QImage& a, const QImage& b) {
    Difference d;
    long sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int channel : {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))}) {
                sum += channel;
                d.largest = std::max(d.largest, channel);
            }
        }
    d.mean = double(sum) / (3.0 * a.width() * a.height());
    return d;
}

bool white(QRgb pixel) { return qRed(pixel) >= 250 && qGreen(pixel) >= 250 && qBlue(pixel) >= 250; }

// The runs of pixels that are not white down the middle column of the picture.
int runsDownTheMiddle(const QImage& picture) {
    int runs = 0;
    bool in = false;
    for (int y = 0; y < picture.height(); ++y) {
        const bool inked = !white(picture.pixel(picture.width() / 2, y));
        runs += inked && !in;
        in = inked;
    }
    return runs;
}

class HighDensity : public testing_support::ProgramFixture {
  protected:
    qreal ratio = expectedRatio();

    void SetUp() override {
        if (ratio != 1 && QGuiApplication::platformName() == "offscreen")
            GTEST_SKIP() << "offscreen gives its windows back in layout pixels at any scale; "
                            "the test command runs these on Xvfb";
        platform::overrideTwipsPerPixel(15);
        shipFiles();
        ASSERT_TRUE(start());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        // Without this the variants at 150 % and 200 % would quietly test 100 % again.
        ASSERT_DOUBLE_EQ(window().devicePixelRatio(), ratio);
    }
    void TearDown() override { platform::overrideTwipsPerPixel(0); }

    ui::MainControls& c() { return window().controls(); }

    // What the platform shows of the window, in screen pixels.
    QImage shot() {
        window().repaint();
        const QPixmap grabbed = window().screen()->grabWindow(window().winId());
        return grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Where a control lies in the shot.
    QRect onScreen(const QWidget* control, const QRect& part) {
        const QRectF layout(QPointF(control->mapTo(&window(), part.topLeft())), part.size());
        const QPointF topLeft = layout.topLeft() * ratio;
        const QPointF bottomRight = layout.bottomRight() * ratio;
        return QRect(QPoint(qRound(topLeft.x()), qRound(topLeft.y())),
                     QPoint(qRound(bottomRight.x()) - 1, qRound(bottomRight.y()) - 1));
    }
    QRect onScreen(const QWidget* control) { return onScreen(control, control->rect()); }
    // Where a picture of the given layout size, its top left at the control's point, lies at
    // its size in the screen's pixels (the whole pixels it covers) in the shot.
    QRect pictureOnScreen(const QWidget* control, QPoint at, QSizeF size) {
        const QPointF corner = QPointF(control->mapTo(control->window(), at)) * ratio;
        const auto whole = [&](qreal layout) { return int(std::floor(layout * ratio + 1e-6)); };
        return QRect(QPoint(qRound(corner.x()), qRound(corner.y())),
                     QSize(whole(size.width()), whole(size.height())));
    }
};

// The picture over a white background, as a list shows it.
QImage onWhite(const QPixmap& picture) {
    QImage pixels = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    pixels.setDevicePixelRatio(1);
    QImage out(pixels.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.drawImage(0, 0, pixels);
    return out;
}

// Every item picture of the list at its exact size in the screen's pixels, from a whole one:
// as the picture looks at that size, its outline and lines all there (the page picture's
// three lines of text among them), and each copy of a picture drawn alike.
TEST_F(HighDensity, EveryListPictureKeepsItsOutlineAndDrawsAlikeInEveryRow) {
    platform::OutlineList& list = *c().lists.Outline[0];
    ASSERT_TRUE(list.isVisible());
    // The first entry opened, as a double click opens it: its folder shows open.
    const QPoint entry = list.entryRect(0).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, entry);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, entry);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, entry);
    ASSERT_EQ(list.model().picture(0), platform::OutlineModel::Open);
    const QImage screen = shot();
    const char* names[] = {"item_closed", "item_open", "item_leaf"};
    std::map<int, QImage> first;
    std::map<int, int> rows;
    for (int index : list.shownEntries()) {
        const QRect box = list.pictureRect(index);
        const int kind = list.model().picture(index);
        if (box.isEmpty() || kind < 0 || kind > 2) continue;
        SCOPED_TRACE(testing::Message() << "entry " << index << ", " << names[kind]);
        const QPixmap picture = platform::picture(names[kind]);
        ASSERT_FALSE(picture.isNull());
        // Drawn from the top left of its box, the list's white round it.
        const QRect at =
            pictureOnScreen(list.viewport(), box.topLeft(), picture.deviceIndependentSize());
        const QImage drawn = screen.copy(at);
        const Difference d = differenceOf(drawn, areaAverage(onWhite(picture), at.size()));
        EXPECT_LT(d.mean, 3.0) << "largest " << d.largest;
        EXPECT_LT(d.largest, 64) << "mean " << d.mean;
        const QRect around = at.adjusted(-1, -1, 1, 1) & onScreen(list.viewport());
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                if (!at.contains(x, y)) {
                    ASSERT_TRUE(white(screen.pixel(x, y))) << "off its place";
                }
        if (kind == platform::OutlineModel::Leaf) {
            const QImage plain(":/pictures/item_leaf.png");
            EXPECT_EQ(runsDownTheMiddle(drawn),
                      runsDownTheMiddle(onWhite(QPixmap::fromImage(plain))))
                << "a line lost";
        }
        ++rows[kind];
        if (!first.count(kind))
            first[kind] = drawn;
        else
            EXPECT_EQ(drawn, first[kind]) << "drawn otherwise than in the row above";
    }
    for (int kind = 0; kind <= 2; ++kind) EXPECT_GE(rows[kind], kind == 1 ? 1 : 2) << names[kind];
}

// The photograph, a cover and the splash, each at its exact size in the screen's pixels from
// a whole one: as the picture for dense screens looks at that size, line for line.
TEST_F(HighDensity, PhotosCoversAndTheSplashAreDrawnAtTheScreensSize) {
    const struct {
        const char* name;
        std::function<ui::Image*()> show;
    } pictures[] = {
        {"photograph", [&] { return c().info.Orlan; }},
        {"cover",
         [&] {
             program->browser()->goToItem(1, 0);
             return c().album.Covers;
         }},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        ui::Image* image = picture.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return image->isVisible(); }));
        const QPixmap& drawnFrom = image->picture();
        ASSERT_FALSE(drawnFrom.isNull());
        const QRect at = pictureOnScreen(image, {}, drawnFrom.deviceIndependentSize());
        const QImage drawn = shot().copy(at);
        const Difference d = differenceOf(drawn, areaAverage(drawnFrom.toImage(), at.size()));
        EXPECT_LT(d.mean, 3.0) << "largest " << d.largest;
        EXPECT_LT(d.largest, 64) << "mean " << d.mean;
    }
    ui::Splash splash(&window());
    ASSERT_TRUE(splash.load({"tavro", "/F"}, programFolder.toStdString()));
    splash.prepareAbout();
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    splash.repaint();
    ui::Image& image = *splash.controls().Image1;
    const QRect at = pictureOnScreen(&image, {}, image.picture().deviceIndependentSize());
    const QImage drawn =
        splash.screen()->grabWindow(splash.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    // Its captions lie over the picture: a part with none.
    const QRect plainPart(at.topLeft() + QPoint(qRound(260 * ratio), qRound(80 * ratio)),
                          QSize(qRound(130 * ratio), qRound(120 * ratio)));
    const QImage reference = areaAverage(image.picture().toImage(), at.size());
    const Difference d =
        differenceOf(drawn.copy(plainPart), reference.copy(plainPart.translated(-at.topLeft())));
    EXPECT_LT(d.mean, 3.0) << "splash, largest " << d.largest;
    EXPECT_LT(d.largest, 64) << "splash, mean " << d.mean;
}

TEST_F(HighDensity, TheWindowStays640By480LayoutPixels) {
    EXPECT_EQ(window().size(), QSize(640, 480));
    EXPECT_EQ(shot().size(), QSize(qRound(640 * ratio), qRound(480 * ratio)));
}

TEST_F(HighDensity, ThePhotoFrameHasFourWholeSidesOfOneThickness) {
    ASSERT_TRUE(c().info.Orlan->isVisible());
    const QImage screen = shot();
    const QRect frame = onScreen(c().info.Shape2);
    const QRgb blue = qRgb(0, 0, 255);
    const QPoint middle = frame.center();
    const struct {
        const char* side;
        QPoint from;
        QPoint step;
    } sides[] = {
        {"top", {middle.x(), frame.top() - 3}, {0, 1}},
        {"bottom", {middle.x(), frame.bottom() + 3}, {0, -1}},
        {"left", {frame.left() - 3, middle.y()}, {1, 0}},
        {"right", {frame.right() + 3, middle.y()}, {-1, 0}},
    };
    for (const auto& side : sides)
        EXPECT_EQ(runOf(screen, side.from, side.step, blue), lineThickness(ratio)) << side.side;
}

TEST_F(HighDensity, ThePhotoIsDrawnForTheScreenNotEnlarged) {
    ASSERT_TRUE(c().info.Orlan->isVisible());
    const QPixmap& photo = c().info.Orlan->picture();
    ASSERT_FALSE(photo.isNull());
    EXPECT_GE(photo.devicePixelRatio(), ratio) << "a plain picture on a dense screen";
    const QRect area = onScreen(c().info.Orlan).adjusted(3, 3, -3, -3);
    const QImage screen = shot();
    EXPECT_LT(repeatedLines(screen, area, true), kFewRepeats) << "rows doubled";
    EXPECT_LT(repeatedLines(screen, area, false), kFewRepeats) << "columns doubled";
}

// Each plus or minus box: a frame as thick on every side round a sign of one thickness,
// exactly in the middle.
TEST_F(HighDensity, TheListBoxesHaveEvenLinesAndACentredSign) {
    platform::OutlineList& list = *c().lists.Outline[0];
    ASSERT_TRUE(list.isVisible());
    const QImage screen = shot();
    const QRgb grey = qRgb(128, 128, 128);
    const QRgb ink = qRgb(24, 24, 28);
    int boxes = 0;
    for (int index : list.shownEntries()) {
        if (!list.model().hasSubItems(index)) continue;
        const QRect cell = onScreen(list.viewport(), list.plusMinusRect(index));
        if (cell.isEmpty()) continue;
        ++boxes;
        SCOPED_TRACE(testing::Message() << "entry " << index);
        const QRect box = boundsOf(screen, cell.adjusted(-1, -1, 1, 1), grey);
        const QRect sign = boundsOf(screen, box, ink);
        ASSERT_FALSE(box.isEmpty());
        ASSERT_FALSE(sign.isEmpty());
        EXPECT_EQ(box.width(), box.height());
        // Each side of the frame, a quarter of the way along, away from the sign.
        const int quarterX = box.left() + box.width() / 4;
        const int quarterY = box.top() + box.height() / 4;
        const int frame = runOf(screen, {box.left(), quarterY}, {1, 0}, grey);
        EXPECT_GE(frame, 1);
        EXPECT_EQ(runOf(screen, {box.right(), quarterY}, {-1, 0}, grey), frame) << "right";
        EXPECT_EQ(runOf(screen, {quarterX, box.top()}, {0, 1}, grey), frame) << "top";
        EXPECT_EQ(runOf(screen, {quarterX, box.bottom()}, {0, -1}, grey), frame) << "bottom";
        // The bar across, measured at its left end; the plus's upright at its top.
        const int bar = runOf(screen, {sign.left(), box.top()}, {0, 1}, ink, box.height());
        EXPECT_GE(bar, 1);
        if (list.model().expanded(index))
            EXPECT_EQ(sign.height(), bar) << "a minus is a bar alone";
        else
            EXPECT_EQ(runOf(screen, {box.left(), sign.top()}, {1, 0}, ink, box.width()), bar)
                << "the plus's upright";
        EXPECT_EQ(sign.left() - box.left(), box.right() - sign.right()) << "off centre";
        EXPECT_EQ(sign.top() - box.top(), box.bottom() - sign.bottom()) << "off centre";
    }
    EXPECT_GT(boxes, 0);
}

// The runs of the colour along a row of the shot, as their lengths, left to right.
std::vector<int> runsAlong(const QImage& shot, int y, int left, int right, QRgb colour) {
    std::vector<int> runs;
    for (int x = left; x <= right; ++x) {
        if (shot.pixel(x, y) != colour) continue;
        int length = 0;
        while (x <= right && shot.pixel(x, y) == colour) ++x, ++length;
        runs.push_back(length);
    }
    return runs;
}

TEST_F(HighDensity, TheBoardIsDrawnForTheScreen) {
    ASSERT_NO_FATAL_FAILURE(activateMainWindow());
    QTest::keyClick(&window(), Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(program->game()->isOpen());
    QTest::mouseClick(c().setup.Command2, Qt::LeftButton);
    ui::PictureBox& grid = *c().game.Grid;
    ASSERT_TRUE(grid.isVisible());
    EXPECT_DOUBLE_EQ(program->game()->board().image().devicePixelRatio(), ratio);

    const QImage screen = shot();
    const QRect board = onScreen(&grid, grid.contentsRect());
    // Across the first row of squares, below its labels, over the five squares on the left
    // (a contestant's portrait stands in front of the right of the board): six lines, all
    // alike.
    const int y = board.top() + qRound(14 * ratio);
    const int right = board.left() + qRound((5 * game::kPitch + 10) * ratio);
    const std::vector<int> blue = runsAlong(screen, y, board.left(), right, qRgb(0, 0, 255));
    ASSERT_EQ(blue.size(), 6u);
    EXPECT_EQ(*std::min_element(blue.begin(), blue.end()),
              *std::max_element(blue.begin(), blue.end()))
        << "the grid's blue lines differ in width";
    const std::vector<int> navy = runsAlong(screen, y, board.left(), right, qRgb(0, 0, 128));
    ASSERT_EQ(navy.size(), 12u);  // either side of each blue line
    EXPECT_EQ(*std::min_element(navy.begin(), navy.end()),
              *std::max_element(navy.begin(), navy.end()))
        << "the grid's navy edges differ in width";
    // A square with its value label: drawn in the screen's pixels, no row or column doubled.
    const QRect square = onScreen(&grid, QRect(grid.contentsRect().topLeft() + QPoint(3, 3),
                                               QSize(game::kFillPixels, game::kFillPixels)));
    EXPECT_LT(repeatedLines(screen, square, true), kFewRepeats) << "rows doubled";
    EXPECT_LT(repeatedLines(screen, square, false), kFewRepeats) << "columns doubled";
    // The picture lands on whole screen pixels, each of its pixels on one of the screen's:
    // its top left quarter, where nothing of the page stands in front of it.
    const QImage picture =
        program->game()->board().image().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect left(0, 0, qRound(5 * game::kPitch * ratio), qRound(5 * game::kPitch * ratio));
    const QRect at = pictureOnScreen(&grid, grid.contentsRect().topLeft(), QSizeF(1, 1));
    EXPECT_EQ(screen.copy(left.translated(at.topLeft())), picture.copy(left));

    // Presses still go by layout pixels: one on a grid line is refused, one in a square
    // picks it.
    const QTimer& flash = program->game()->gridTimer();
    const QPoint origin = grid.contentsRect().topLeft();
    QTest::mousePress(&grid, Qt::LeftButton, {}, origin + QPoint(game::gridLine(1), 14));
    EXPECT_FALSE(flash.isActive()) << "a press on a grid line picked a square";
    QTest::mousePress(&grid, Qt::LeftButton, {}, origin + QPoint(game::squareOrigin(1) + 11, 14));
    EXPECT_TRUE(flash.isActive()) << "a press in a square picked nothing";
}

}  // namespace
