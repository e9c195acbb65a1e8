/*
 * Presents the quote game's board to assistive technology as one grouping widget whose children
 * are its hundred squares, which can also be reached as table cells by row and column. Neither the
 * board's interface nor a cell keeps game state: names, rectangles, the marked square and the
 * square in play are read from BoardFocus at each query, and a press is handed back to it. Cells
 * come from m_cells by index, and cellIndex and cellSquare translate between that index and a
 * Square.
 */
#include "game/shell/board_accessible.h"

#include "game/shell/board_focus.h"
#include "ui/shell/controls.h"

namespace game {

namespace {

class SquareAccessible : public platform::AccessiblePart, public QAccessibleTableCellInterface {
  public:
    SquareAccessible(BoardFocus* focus, Square square)
        : AccessiblePart(&focus->grid()), m_focus(focus), m_square(square) {}

    Square square() const { return m_square; }
    const BoardFocus* focus() const { return m_focus; }

    // A client may hold a cell longer than the board lives, so names, rectangles, actions and
    // selection ask this before following either pointer.
    bool isValid() const override { return owner() && m_focus; }
    QString text(QAccessible::Text kind) const override {
        return isValid() && kind == QAccessible::Name ? m_focus->name(m_square) : QString();
    }
    // squareRect is in the grid's coordinates while accessibility clients expect screen
    // coordinates, so the corner is mapped and the size kept.
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect box = m_focus->squareRect(m_square);
        return {owner()->mapToGlobal(box.topLeft()), box.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    // Focused and selected are separate: the first needs the grid's keyboard focus and the mark on
    // this square, the second follows the square in play. With nothing in play the empty optional
    // equals no square, so no cell is selected.
    QAccessible::State liveState() const override {
        QAccessible::State state;
        state.focusable = true;
        state.focused = owner()->hasFocus() && m_focus->mark() == m_square;
        state.selectable = true;
        state.selected = m_focus->inPlay() == m_square;
        state.invisible = !owner()->isVisible();
        return state;
    }

    // The result is a bare void pointer, so the cast must first move to the table cell base, whose
    // address differs from that of the object's first base.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return AccessiblePart::interface_cast(type);
    }
    QStringList actionNames() const override {
        return isValid() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& name) override {
        if (isValid() && name == pressAction()) m_focus->press(m_square);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == pressAction()) return {QStringLiteral("Space")};
        return {};
    }

    bool isSelected() const override { return isValid() && m_focus->inPlay() == m_square; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_square.column; }
    int rowIndex() const override { return m_square.row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    // Becomes null when BoardFocus is destroyed, which isValid relies on.
    QPointer<BoardFocus> m_focus;
    Square m_square;
};

}  // namespace

BoardAccessible::BoardAccessible(BoardFocus* focus)
    // Not the role of a table: a reader reads a table's whole row at each step up or down,
    // ten squares for one.
    : QAccessibleWidget(&focus->grid(), QAccessible::Grouping), m_focus(focus) {}

// Null for any object that is not a picture box with a BoardFocus as direct child, which leaves Qt
// free to try its other factories.
QAccessibleInterface* BoardAccessible::factory(const QString&, QObject* object) {
    auto* grid = qobject_cast<ui::PictureBox*>(object);
    if (!grid) return nullptr;
    auto* focus = grid->findChild<BoardFocus*>(QString(), Qt::FindDirectChildrenOnly);
    return focus ? new BoardAccessible(focus) : nullptr;
}

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int BoardAccessible::childCount() const { return m_focus ? kSquareCount : 0; }

QAccessibleInterface* BoardAccessible::child(int index) const {
    if (!m_focus || index < 0 || index >= kSquareCount) return nullptr;
    return m_cells.get(index,
                       [&] { return new SquareAccessible(m_focus.data(), cellSquare(index)); });
}

// The cast gives null for a foreign interface, and comparing the focus objects rejects a cell of
// another board; both end in -1.
int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cell = dynamic_cast<const SquareAccessible*>(child);
    return cell && m_focus && cell->focus() == m_focus ? cellIndex(cell->square()) : -1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
    if (!m_focus) return nullptr;
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
    for (int index = 0; index < kSquareCount; ++index)
        if (m_focus->squareRect(cellSquare(index)).contains(at)) return child(index);
    return nullptr;
}

QAccessibleInterface* BoardAccessible::focusChild() const {
    if (!m_focus || !widget()->hasFocus()) return nullptr;
    return child(cellIndex(m_focus->mark()));
}

// Qt passes the row first but Square holds the column first: cellAt(2, 7) asks for Square{7, 2}.
QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const {
    if (row < 0 || row >= kSide || column < 0 || column >= kSide) return nullptr;
    return child(cellIndex({column, row}));
}

int BoardAccessible::selectedCellCount() const { return static_cast<int>(selectedCells().size()); }

// Holds one cell at most, the square in play, so selectedCellCount is 0 or 1.
QList<QAccessibleInterface*> BoardAccessible::selectedCells() const {
    const std::optional<Square> inPlay = m_focus ? m_focus->inPlay() : std::nullopt;
    if (!inPlay) return {};
    return {child(cellIndex(*inPlay))};
}

int BoardAccessible::columnCount() const { return kSide; }

int BoardAccessible::rowCount() const { return kSide; }

}  // namespace game
