#pragma once
// What assistive technology sees of an outline list: a tree whose children are the shown
// entries, top to bottom. Each entry gives its text as its name, its place among the
// entries of its parent and its level as its description ("2 of 5, level 2"), whether it
// can open and is open, and whether it is the current entry; its "Press" action is a press
// on its text and "Toggle" a press on its plus or minus box. The list keeps the entries'
// interfaces and announces what changes (OutlineList).

#include <QAccessibleWidget>

namespace platform {

class OutlineList;

// A new interface for entry index of the list, and the entry index an interface stands
// for (-1 for an interface that is no entry of that list).
QAccessibleInterface* makeEntryAccessible(OutlineList* list, int index);
int entryIndexOf(const QAccessibleInterface* entry, const OutlineList* list);

class OutlineAccessible : public QAccessibleWidget {
  public:
    explicit OutlineAccessible(OutlineList* list);

    // For QAccessible::installFactory: the interface of any OutlineList.
    static QAccessibleInterface* factory(const QString& key, QObject* object);

    int childCount() const override;
    QAccessibleInterface* child(int row) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

  private:
    OutlineList* list() const;
};

}  // namespace platform
