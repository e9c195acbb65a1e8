/*
 * Draws the outline, turns mouse and keys into signals and moves of the current entry, and tells
 * assistive technology what changed. Rows are positions in m_rows, which holds the model indices
 * of the shown entries; the scroll bar counts rows too. A model change only marks the rows stale
 * and queues sync, and whatever needs rows calls sync first, so row numbers are current even
 * before the queued call runs. sync then compares the model with what was last announced. Opening
 * and closing are only requested by signal: the rows change once a receiver changes the model.
 */
#include "platform/outline/shell/outline_list.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/access/shell/expanded_state.h"
#include "platform/keys/shell/focus.h"
#include "platform/keys/shell/key_codes.h"
#include "platform/outline/shell/outline_accessible.h"
#include "platform/screen/shell/pictures.h"
#include "platform/screen/shell/screen_pixels.h"
#include "platform/text/shell/text.h"

namespace platform {

namespace {
// Item pictures are 13 x 12, the leaf 13 x 13: each is drawn from the top of a box that
// holds the tallest.
constexpr int kPictureWidth = 13;
constexpr int kPictureHeight = 13;
constexpr int kMargin = 2;
constexpr int kGap = 2;

// The plus or minus box, drawn in the screen's pixels so that its lines are whole and even
// at any pixel ratio: a grey box of 9 layout pixels round a black sign, centred where a
// 13 x 12 item picture has its middle.
void drawPlusMinus(QPainter& painter, const QRect& cell, bool plus) {
    ScreenPixels screen(painter);
    const qreal ratio = screen.ratio();
    // Worked through at ratio 2: edge 1, stroke and margin 2, side 18, so the arm is 12 pixels
    // long and starts 3 in from the box, and the bar lies 8 pixels from either side.
    const int edge = std::max(1, static_cast<int>(ratio * 0.75));  // a fine line at 2x
    const int stroke = std::max(1, static_cast<int>(std::lround(ratio)));
    const int margin = stroke;
    int side = static_cast<int>(std::lround(9 * ratio));
    // At a ratio of 1.33 the stroke is 1 and the side 12, which would leave 11 pixels to split; a
    // side of 13 leaves 6 on each side of the sign.
    if ((side - stroke) % 2 != 0) ++side;  // the sign sits exactly in the middle
    // Back to layout pixels from the rounded side, so that the box stays centred after rounding.
    // At ratio 1 this is 4.5, which puts the corner 2 right of and 1 below the cell's.
    const qreal half = side / ratio / 2;
    const QRect box(screen.toScreen(QPointF(cell.left() + 6.5 - half, cell.top() + 5.5 - half)),
                    QSize(side, side));
    screen.fill(box, QColor(128, 128, 128));
    screen.fill(box.adjusted(edge, edge, -edge, -edge), Qt::white);
    const int arm = side - 2 * (edge + margin);
    const int across = (side - stroke) / 2;
    const QColor ink(24, 24, 28);
    screen.fill(QRect(box.left() + edge + margin, box.top() + across, arm, stroke), ink);
    // The bar across is drawn for both signs; the upright one makes the plus.
    if (plus) screen.fill(QRect(box.left() + across, box.top() + edge + margin, stroke, arm), ink);
}

// The order must follow the Picture values 0 to 2, since paintEvent uses an entry's picture kind
// as the index into the pictures loaded from these names.
constexpr const char* kItemPictures[] = {"item_closed", "item_open", "item_leaf"};

}  // namespace

void OutlineList::decodePicturesAhead() {
    for (const char* name : kItemPictures) decodeAhead(name);
}

OutlineList::OutlineList(QWidget* parent) : QAbstractScrollArea(parent) {
    installAccessibleFactoryOnce<&OutlineAccessible::factory>();
    for (size_t i = 0; i < m_pictures.size(); ++i)
        m_pictures[i].setPicture(picture(kItemPictures[i]));
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // One step is one row, not one pixel: entryRect, entryAt and paintEvent all add or subtract
    // the bar's value as a number of rows.
    verticalScrollBar()->setSingleStep(1);
    // A hundred appends in a row queue one sync, not a hundred. If a query calls sync before the
    // queued call runs, that call finds m_dirty clear and does nothing.
    m_model.setOnChange([this] {
        viewport()->update();
        if (m_dirty) return;  // a refresh is on its way already
        m_dirty = true;
        QMetaObject::invokeMethod(this, &OutlineList::sync, Qt::QueuedConnection);
    });
}

// The picture sets the least height: a font 16 high gives rows of 18, one 10 high gives 15.
int OutlineList::rowHeight() const { return std::max(fontMetrics().height(), kPictureHeight) + 2; }

// Counts whole rows, and at least one, so that paging still moves in a tiny viewport. With rows of
// 18, a height of 100 gives 5; the 10 pixels left over show part of a sixth.
int OutlineList::visibleRows() const { return std::max(1, viewport()->height() / rowHeight()); }

void OutlineList::sync() {
    if (!m_dirty) return;
    // Cleared before the work starts, because announceChanges calls rowOf, which calls sync again:
    // with the flag still set that would never end. The rows are replaced before anything is
    // announced for the same reason, as events name rows in the new order.
    m_dirty = false;
    std::vector<int> before = std::exchange(m_rows, m_model.shownEntries());
    QScrollBar* bar = verticalScrollBar();
    // With 30 shown entries and 12 in sight the bar runs from 0 to 18, the first row in sight at
    // the very end.
    bar->setRange(0, std::max(0, static_cast<int>(m_rows.size()) - visibleRows()));
    bar->setPageStep(visibleRows());
    announceChanges(before);
}

void OutlineList::announceChanges(const std::vector<int>& rowsBefore) {
    const int count = m_model.count();
    // Only a different count is taken as a new set of entries. A change that keeps the count, such
    // as a move, goes through the comparison by index below and is told as new names and expanded
    // flags.
    const bool replaced = count != static_cast<int>(m_seenExpanded.size());
    if (replaced) {
        // Entry interfaces go by index; after an insertion or removal an index may stand
        // for another entry.
        m_accessibleEntries.clear();
        m_seenExpanded.assign(static_cast<size_t>(count), false);
        m_seenTexts.assign(static_cast<size_t>(count), {});
        for (int i = 0; i < count; ++i) {
            m_seenExpanded[static_cast<size_t>(i)] = m_model.expanded(i);
            m_seenTexts[static_cast<size_t>(i)] = m_model.text(i);
        }
    } else {
        for (int i = 0; i < count; ++i) {
            const auto seen = static_cast<size_t>(i);
            const int row = rowOf(i);
            // A reader keeps the names it has read: an entry moved or renamed in place
            // would still be read under its old one.
            if (m_seenTexts[seen] != m_model.text(i)) {
                m_seenTexts[seen] = m_model.text(i);
                // A hidden entry has no row to send an event for, so its interface is dropped
                // instead.
                if (row < 0) {
                    m_accessibleEntries.forget(i);
                } else {
                    QAccessibleEvent event(this, QAccessible::NameChanged);
                    event.setChild(row);
                    QAccessible::updateAccessibility(&event);
                }
            }
            if (m_seenExpanded[seen] == m_model.expanded(i)) continue;
            // Recorded for hidden entries too, so that a flag changed out of sight is not
            // announced late, when the entry comes into view.
            m_seenExpanded[seen] = m_model.expanded(i);
            if (row >= 0) announceExpanded(this, row, m_model.expanded(i));
        }
    }
    if (replaced || rowsBefore != m_rows) {
        QAccessibleEvent event(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
    // Comes after the reorder event, so that the row named here belongs to an order already
    // announced. The selection is told with or without the focus.
    if (m_model.current() != m_seenCurrent) {
        m_seenCurrent = m_model.current();
        if (hasFocus()) announce(QAccessible::Focus, m_seenCurrent);
        announce(QAccessible::Selection, m_seenCurrent);
    }
}

void OutlineList::announce(QAccessible::Event type, int index) {
    const int row = rowOf(index);
    if (row < 0) return;
    QAccessibleEvent event(this, type);
    // The child number is the row, matching what OutlineAccessible::child expects.
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

const std::vector<int>& OutlineList::shownEntries() {
    // The reference is to m_rows itself, so the next sync after a model change replaces its
    // contents; copy it to keep the rows across changes.
    sync();
    return m_rows;
}

QAccessibleInterface* OutlineList::accessibleEntry(int index) {
    if (!m_model.isValid(index)) return nullptr;
    return m_accessibleEntries.get(index, [&] { return makeEntryAccessible(this, index); });
}

void OutlineList::pressText(int index) {
    if (!m_model.isValid(index)) return;
    setFocus(Qt::OtherFocusReason);
    m_model.setCurrent(index);
    ensureVisible(index);
    // Click carries no index, so the current entry must be set before it: a receiver learns from
    // the model which entry was pressed.
    emit Click();
}

void OutlineList::pressPlusMinus(int index) {
    if (m_model.hasSubItems(index)) emit PictureDblClick(index);
}

int OutlineList::rowOf(int index) {
    sync();
    // The binary search relies on the rows being in ascending order of index. With rows 0, 1 and
    // 4, entry 4 is row 2, while entry 2 lands on 4, does not match and gives -1.
    auto it = std::lower_bound(m_rows.begin(), m_rows.end(), index);
    if (it == m_rows.end() || *it != index) return -1;
    return static_cast<int>(it - m_rows.begin());
}

int OutlineList::indentOf(int index) const {
    // Level 1 starts at 2 and level 3 at 28. An index out of range reads as level 0 and is treated
    // as level 1.
    return kMargin + (std::max(1, m_model.level(index)) - 1) * kPictureWidth;
}

QRect OutlineList::entryRect(int index) {
    const int row = rowOf(index);
    const int onScreen = row - verticalScrollBar()->value();
    if (row < 0 || onScreen < 0 || onScreen >= visibleRows()) return {};
    return QRect(0, onScreen * rowHeight(), viewport()->width(), rowHeight());
}

QRect OutlineList::plusMinusRect(int index) {
    const QRect row = entryRect(index);
    if (row.isEmpty()) return {};
    return QRect(indentOf(index), row.top() + (row.height() - kPictureHeight) / 2, kPictureWidth,
                 kPictureHeight);
}

QRect OutlineList::pictureRect(int index) {
    const QRect box = plusMinusRect(index);
    return box.isEmpty() ? box : box.translated(kPictureWidth + kGap, 0);
}

int OutlineList::entryAt(QPoint point) {
    sync();
    // Needed before the division, which rounds toward zero: a point just above the viewport would
    // otherwise count as the first row.
    if (point.y() < 0) return -1;
    // With rows of 18 and the bar at 5, a point at y 40 is in row 2 on screen, so row 7 of the
    // list.
    const size_t row = static_cast<size_t>(point.y() / rowHeight() + verticalScrollBar()->value());
    return row < m_rows.size() ? m_rows[row] : -1;
}

OutlineList::Part OutlineList::partAt(QPoint point, int& index) {
    index = entryAt(point);
    if (index < 0) return Part::None;
    if (pictureRect(index).contains(point)) return Part::Picture;
    // Where an entry without sub-entries has no box drawn, a press does nothing.
    if (plusMinusRect(index).contains(point))
        return m_model.hasSubItems(index) ? Part::PlusMinus : Part::None;
    // Everything else in the row counts as text, including the indent on the left and the empty
    // space after the words.
    return Part::Text;
}

void OutlineList::ensureVisible(int index) {
    // rowOf also brings the scroll range up to date; setValue would otherwise be held to the old
    // range. The bar moves no further than needed: with 10 rows in sight and the bar at 5, row 20
    // sets it to 11.
    const int row = rowOf(index);
    if (row < 0) return;
    QScrollBar* bar = verticalScrollBar();
    if (row < bar->value())
        bar->setValue(row);
    else if (row >= bar->value() + visibleRows())
        bar->setValue(row - visibleRows() + 1);
}

void OutlineList::paintEvent(QPaintEvent*) {
    sync();
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().base());
    const int first = verticalScrollBar()->value();
    // One row more than fits whole, for the part of a row at the bottom edge.
    const int last = std::min(static_cast<int>(m_rows.size()), first + visibleRows() + 1);
    for (int row = first; row < last; ++row) {
        const int index = m_rows[static_cast<size_t>(row)];
        const QRect rect(0, (row - first) * rowHeight(), viewport()->width(), rowHeight());
        // Worked out here because plusMinusRect is empty for a row that is only partly in sight.
        const QRect box(indentOf(index), rect.top() + (rect.height() - kPictureHeight) / 2,
                        kPictureWidth, kPictureHeight);
        if (m_model.hasSubItems(index)) {
            painter.save();
            drawPlusMinus(painter, box, !m_model.expanded(index));
            painter.restore();
        }
        const int kind = m_model.picture(index);
        // A picture kind is a plain int in the model; one outside the three pictures draws none
        // and must not reach the array.
        if (kind >= 0 && kind <= 2)
            m_pictures[static_cast<size_t>(kind)].draw(
                painter, QPointF(box.topLeft() + QPoint(kPictureWidth + kGap, 0)));
        const QString text = fromCp1252(m_model.text(index));
        const int textLeft = box.left() + 2 * kPictureWidth + 2 * kGap + 1;
        // The 4 extra pixels leave 2 on each side of the words inside the highlight.
        QRect textRect(textLeft, rect.top(), fontMetrics().horizontalAdvance(text) + 4,
                       rect.height());
        if (index == m_model.current()) {
            painter.fillRect(textRect, palette().highlight());
            painter.setPen(palette().highlightedText().color());
        } else {
            painter.setPen(palette().text().color());
        }
        painter.drawText(textRect.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
        if (index == m_model.current() && hasFocus()) {
            painter.setPen(QPen(palette().highlightedText().color(), 1, Qt::DotLine));
            painter.drawRect(textRect.adjusted(0, 0, -1, -1));
        }
    }
}

void OutlineList::mousePressEvent(QMouseEvent* event) {
    // Taken first, so that a GotFocus comes before the signals of the press.
    setFocus(Qt::MouseFocusReason);
    int index = -1;
    switch (partAt(event->position().toPoint(), index)) {
        case Part::Text:
            m_model.setCurrent(index);
            emit Click();
            break;
        case Part::Picture:
            emit PictureClick(index);
            break;
        case Part::PlusMinus:
            emit PictureDblClick(index);
            break;
        case Part::None:
            break;
    }
}

// Qt delivers the first press of a double click as an ordinary press, so the entry is already
// current and Click already sent. On the plus or minus box, two quick presses thus make two
// requests, one from each handler.
void OutlineList::mouseDoubleClickEvent(QMouseEvent* event) {
    int index = -1;
    switch (partAt(event->position().toPoint(), index)) {
        case Part::Text:
            emit DblClick();
            break;
        case Part::Picture:
        case Part::PlusMinus:
            emit PictureDblClick(index);
            break;
        case Part::None:
            break;
    }
}

void OutlineList::moveCurrent(int rows) {
    sync();
    if (m_rows.empty()) return;
    // Stays 0 when nothing is current: the move then goes to the first shown entry, whatever the
    // distance.
    int row = 0;
    const int current = m_model.current();
    if (current >= 0) {
        // A hidden current entry counts as sitting on the shown entry just above it.
        auto it = std::upper_bound(m_rows.begin(), m_rows.end(), current);
        row = static_cast<int>(it - m_rows.begin()) - 1;
        // With rows 0, 1 and 4 and hidden entry 2 current, the start is row 1. Going up to that
        // row already uses one step, so Up lands on entry 1 and Down on entry 4.
        if (row >= 0 && m_rows[static_cast<size_t>(row)] != current && rows < 0) ++rows;
        row = std::clamp(row + rows, 0, static_cast<int>(m_rows.size()) - 1);
    }
    const int index = m_rows[static_cast<size_t>(row)];
    m_model.setCurrent(index);
    ensureVisible(index);
}

void OutlineList::treeKey(int key) {
    const int entry = m_model.current();
    const bool opens = m_model.hasSubItems(entry);
    const bool open = opens && m_model.expanded(entry);
    // Moves the current entry without a Click, as moveCurrent does.
    auto stepTo = [this](int index) {
        m_model.setCurrent(index);
        ensureVisible(index);
    };
    switch (key) {
        case Qt::Key_Right:
            // The first sub-entry of an open entry is the one right after it, so entry + 1 is the
            // next one shown.
            if (open)
                stepTo(entry + 1);
            else if (opens)
                emit PictureDblClick(entry);
            break;
        case Qt::Key_Left:
            if (open)
                emit PictureDblClick(entry);
            else if (const int above = m_model.parent(entry); above >= 0)
                stepTo(above);
            break;
        case Qt::Key_Plus:
            if (opens && !open) emit PictureDblClick(entry);
            break;
        case Qt::Key_Minus:
            if (open) emit PictureDblClick(entry);
            break;
        case Qt::Key_Asterisk:
            // Asked for an open entry as well, since entries further down may still be closed.
            if (opens) emit OpenBranch(entry);
            break;
        default:
            break;
    }
}

void OutlineList::keyPressEvent(QKeyEvent* event) {
    // The model's count is at least the number of shown rows, so Home and End overshoot and
    // moveCurrent stops them at the first or last row.
    const int last = static_cast<int>(m_model.count());
    switch (event->key()) {
        case Qt::Key_Up:
            moveCurrent(-1);
            break;
        case Qt::Key_Down:
            moveCurrent(1);
            break;
        case Qt::Key_PageUp:
            moveCurrent(-visibleRows());
            break;
        case Qt::Key_PageDown:
            moveCurrent(visibleRows());
            break;
        case Qt::Key_Home:
            moveCurrent(-last);
            break;
        case Qt::Key_End:
            moveCurrent(last);
            break;
        case Qt::Key_Right:
        case Qt::Key_Left:
        case Qt::Key_Plus:
        case Qt::Key_Minus:
        case Qt::Key_Asterisk:
            treeKey(event->key());
            break;
        default:
            break;
    }
    // Runs after the key has acted, so + on a closed entry gives both PictureDblClick and KeyPress
    // 43. Arrow keys carry no text and give no KeyPress.
    const QString text = event->text();
    if (!text.isEmpty() && (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
        const std::string bytes = toCp1252(text.left(1));
        // Through unsigned char, so that a character above 127 stays positive: é gives 233, not
        // -23.
        emit KeyPress(static_cast<unsigned char>(bytes.empty() ? '?' : bytes[0]));
    }
    // Accepted whatever the key was, so it does not go on to the parent widget.
    event->accept();
}

void OutlineList::keyReleaseEvent(QKeyEvent* event) {
    // A key held down repeats KeyPress but gives a single KeyUp, when it is really let go.
    if (event->isAutoRepeat()) return;
    emit KeyUp(virtualKeyCode(event->key()));
}

void OutlineList::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
    // Pending changes are announced now, ahead of the focus event queued below.
    sync();
    // Qt tells of the list's own focus once this returns; a reader speaks the last focus
    // it hears, which must be the entry.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Asked again because the focus may have moved on before the queued call runs; the
            // current entry is also read only then.
            if (hasFocus()) announce(QAccessible::Focus, m_model.current());
        },
        Qt::QueuedConnection);
    if (movedBetweenControls(*event)) emit GotFocus();
}

void OutlineList::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    // The dotted frame goes with the focus, while the highlight stays.
    viewport()->update();
}

void OutlineList::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The rows have not changed, but the number in sight has, and sync would return at once
    // without the flag.
    m_dirty = true;
    sync();
}

}  // namespace platform
