#pragma once
// What a screen reader sees of the board: ten rows of ten cells, a group with a table's
// interface (not a table's role, which Orca reads a whole row of at each step up or down).
// A cell's name is what the game says of its square ("row 3, column 7, 40, burnt"); the
// square being answered is the selected cell, the marked one the focused cell while the
// board has the focus, and a cell's "Press" action presses its square as the mouse would.

#include <QAccessibleWidget>
#include <QPointer>

#include "platform/access/shell/accessible_parts.h"

namespace game {

class BoardFocus;

class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit BoardAccessible(BoardFocus* focus);

    // For QAccessible::installFactory: the interface of a picture box that is a board.
    static QAccessibleInterface* factory(const QString& key, QObject* object);

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // A square is chosen by pressing it, never by selecting.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    QPointer<BoardFocus> m_focus;
    mutable platform::AccessibleParts m_cells;
};

}  // namespace game
