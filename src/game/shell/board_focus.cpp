#include "game/shell/board_focus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "game/shell/board_accessible.h"
#include "platform/access/shell/accessible_parts.h"
#include "ui/shell/controls.h"

namespace game {

namespace {

struct Arrow {
    int key;
    int columns;
    int rows;
};
constexpr Arrow kArrows[] = {
    {Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}};

// A frame of the given width just inside the rectangle.
void frame(QPainter& painter, const QRect& box, int width, const QColor& colour) {
    painter.fillRect(box.left(), box.top(), box.width(), width, colour);
    // QRect::bottom is the last row inside the box, hence the + 1: for top 0, height 20 and width
    // 2 it is 19, and the strip covers rows 18 and 19.
    painter.fillRect(box.left(), box.bottom() - width + 1, box.width(), width, colour);
    painter.fillRect(box.left(), box.top(), width, box.height(), colour);
    painter.fillRect(box.right() - width + 1, box.top(), width, box.height(), colour);
}

}  // namespace

BoardFocus::BoardFocus(ui::PictureBox& grid, BoardReading reading)
    : QWidget(&grid), m_reading(std::move(reading)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(grid.rect());
    // From the Tab key only: a press with the mouse leaves the focus where it was.
    grid.setFocusPolicy(Qt::TabFocus);
    grid.installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &BoardFocus::focusMoved);
    platform::installAccessibleFactoryOnce<&BoardAccessible::factory>();
    // The box's name was set before it was a board, which may have given it an interface
    // of Qt's own: make it again, now as a board.
    QAccessibleInterface* known = QAccessible::queryAccessibleInterface(&grid);
    if (known && !dynamic_cast<BoardAccessible*>(known))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

// The cast holds because the constructor makes the picture box the parent.
ui::PictureBox& BoardFocus::grid() const { return *static_cast<ui::PictureBox*>(parentWidget()); }

void BoardFocus::setMark(Square square) {
    m_shown = true;
    update();
    if (square == m_mark) return;
    m_mark = square;
    if (grid().hasFocus()) announce(QAccessible::Focus, m_mark);
}

void BoardFocus::resetMark() {
    m_mark = {0, 0};
    update();
}

// Told after the board's own focus event. A focus that comes back with the window leaves the
// mark as it was.
void BoardFocus::focusMoved(QWidget* from, QWidget* to) {
    if (to != &grid() || !from) return;
    // A control loses the focus as it is disabled: handed on, not chosen.
    m_shown = from->isEnabled();
    update();
}

QRect BoardFocus::squareRect(Square square) const {
    const QPoint inside = grid().contentsRect().topLeft();
    return {inside.x() + squareOrigin(square.column), inside.y() + squareOrigin(square.row),
            kFillPixels, kFillPixels};
}

void BoardFocus::press(Square square) {
    setMark(square);
    emit pressed(square);
}

void BoardFocus::announceName(Square square) { announce(QAccessible::NameChanged, square); }

void BoardFocus::announceInPlay(Square square) { announce(QAccessible::Selection, square); }

// The event names the picture box and a child number, which must count the squares as
// BoardAccessible::child does.
void BoardFocus::announce(QAccessible::Event type, Square square) {
    QAccessibleEvent event(&grid(), type);
    event.setChild(cellIndex(square));
    QAccessible::updateAccessibility(&event);
}

void BoardFocus::paintEvent(QPaintEvent*) {
    if (!grid().hasFocus() || !m_shown) return;
    QPainter painter(this);
    const QRect box = squareRect(m_mark);
    frame(painter, box, 2, Qt::yellow);
    frame(painter, box.adjusted(2, 2, -2, -2), 1, Qt::black);
}

bool BoardFocus::eventFilter(QObject* watched, QEvent* event) {
    if (watched != parent()) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(static_cast<const QKeyEvent&>(*event));
        case QEvent::FocusIn:
            update();
            // Qt tells of the board's own focus once this returns; a reader speaks the last
            // focus it hears, which must be the square.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (grid().hasFocus()) announce(QAccessible::Focus, m_mark);
                },
                Qt::QueuedConnection);
            break;
        case QEvent::FocusOut:
            update();
            break;
        case QEvent::Resize:
            setGeometry(grid().rect());
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

bool BoardFocus::keyPress(const QKeyEvent& key) {
    // Keypad keys carry a modifier of their own, which is let through; with Ctrl, Alt or Shift
    // held the key is left to others.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space) {
        press(m_mark);
        return true;
    }
    for (const Arrow& arrow : kArrows) {
        // Left on {0, 0} clamps column -1 back to 0: the mark stays, nothing is announced, and the
        // key still counts as handled.
        if (arrow.key != key.key()) continue;
        // The edges hold the mark.
        setMark({std::clamp(m_mark.column + arrow.columns, 0, kSide - 1),
                 std::clamp(m_mark.row + arrow.rows, 0, kSide - 1)});
        return true;
    }
    return false;
}

}  // namespace game
