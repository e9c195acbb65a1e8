// The main window on a dense screen, read back pixel by pixel from what the platform shows.
// The test command runs these at 100 % offscreen and again at 150 % and 200 % on an X server
// of their own (QT_SCALE_FACTOR, see CMakeLists.txt); the window stays 640 x 480 layout
// pixels and each picture, line and label is drawn in the screen's own pixels: nothing cut
// off, nothing a plain picture with its pixels doubled.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <vector>

#include "game/shell/board_picture.h"
#include "game/shell/game_show.h"
#include "platform/shell/outline_list.h"
#include "platform/shell/twips.h"
#include "support/shell/program_fixture.h"
#include "ui/shell/controls.h"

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
};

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
