/*
 * Presents the list's shown entries to Qt's accessibility layer as the children of a tree. Two
 * numberings meet here: a child's number is its row among the shown entries, while an entry
 * interface holds its index in the model, and the list translates between them. Entry interfaces
 * keep no copy of text or state, so each query reads the model afresh. Actions go back to the
 * list, which treats them as presses.
 */
#include "platform/outline/shell/outline_accessible.h"

#include "platform/outline/shell/outline_list.h"
#include "platform/text/shell/text.h"

namespace platform {

namespace {

// One entry of the list, found by its index in the model, so that it stays the same entry
// while others above it open and close.
class EntryAccessible : public AccessiblePart {
  public:
    EntryAccessible(OutlineList* list, int index) : AccessiblePart(list), m_index(index) {}

    // The list's queries bring its rows up to date, so they are not const.
    OutlineList* list() const { return static_cast<OutlineList*>(owner()); }
    int index() const { return m_index; }

    // A valid index says only that some entry has it. After an insertion it may be a different
    // entry, which is why the list drops its interfaces when the count changes.
    bool isValid() const override { return list() && list()->model().isValid(m_index); }

    QString text(QAccessible::Text kind) const override {
        if (!isValid()) return {};
        switch (kind) {
            case QAccessible::Name:
                return fromCp1252(list()->model().text(m_index));
            case QAccessible::Description: {
                // Where it stands, which moving it up or down changes.
                const OutlineModel::Place place = list()->model().placeAmongSiblings(m_index);
                return QStringLiteral("%1 of %2, level %3")
                    .arg(place.position)
                    .arg(place.count)
                    .arg(list()->model().level(m_index));
            }
            default:
                return {};
        }
    }
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect local = list()->entryRect(m_index);
        // An entry without a row or scrolled out of sight stays an empty rectangle; mapping it
        // would give it a place on the screen.
        if (local.isEmpty()) return {};
        return QRect(list()->viewport()->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::Role role() const override { return QAccessible::TreeItem; }

    QAccessible::State liveState() const override {
        QAccessible::State state;
        const OutlineModel& model = list()->model();
        state.selectable = true;
        state.focusable = true;
        const bool current = model.current() == m_index;
        state.selected = current;
        state.focused = current && list()->hasFocus();
        if (model.hasSubItems(m_index)) {
            state.expandable = true;
            state.expanded = model.expanded(m_index);
            state.collapsed = !model.expanded(m_index);
        }
        // Invisible and offscreen exclude each other. With ten rows in sight and the scroll bar at
        // 5, row 2 is offscreen, while an entry under a closed one has no row and is invisible.
        state.invisible = !list()->isVisible() || list()->rowOf(m_index) < 0;
        state.offscreen = !state.invisible && list()->entryRect(m_index).isEmpty();
        return state;
    }

    QStringList actionNames() const override {
        if (!isValid()) return {};
        QStringList names{pressAction()};
        if (list()->model().hasSubItems(m_index)) names << toggleAction();
        return names;
    }
    void doAction(const QString& name) override {
        if (!isValid()) return;
        if (name == pressAction())
            list()->pressText(m_index);
        else if (name == toggleAction())
            list()->pressPlusMinus(m_index);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == toggleAction()) return {QStringLiteral("Return")};
        return {};
    }

  private:
    int m_index;
};

}  // namespace

QAccessibleInterface* makeEntryAccessible(OutlineList* list, int index) {
    return new EntryAccessible(list, index);
}

int entryIndexOf(const QAccessibleInterface* entry, const OutlineList* list) {
    // The cast gives null for a null pointer or another class of interface. Comparing the list
    // keeps out an entry of a second list, whose index means something else here.
    const auto* known = dynamic_cast<const EntryAccessible*>(entry);
    return known && known->list() == list ? known->index() : -1;
}

OutlineAccessible::OutlineAccessible(OutlineList* list)
    : QAccessibleWidget(list, QAccessible::Tree) {}

QAccessibleInterface* OutlineAccessible::factory(const QString&, QObject* object) {
    // Null for any other object lets Qt go on to the next factory.
    if (auto* list = qobject_cast<OutlineList*>(object)) return new OutlineAccessible(list);
    return nullptr;
}

OutlineList* OutlineAccessible::list() const { return static_cast<OutlineList*>(widget()); }

int OutlineAccessible::childCount() const {
    return static_cast<int>(list()->shownEntries().size());
}

QAccessibleInterface* OutlineAccessible::child(int row) const {
    const std::vector<int>& rows = list()->shownEntries();
    if (row < 0 || row >= static_cast<int>(rows.size())) return nullptr;
    // With entries 0, 1 and 4 shown, row 2 leads to entry 4.
    return list()->accessibleEntry(rows[static_cast<size_t>(row)]);
}

int OutlineAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // A foreign interface becomes index -1, which has no row, so the answer is -1 as well.
    return list()->rowOf(entryIndexOf(child, list()));
}

QAccessibleInterface* OutlineAccessible::childAt(int x, int y) const {
    const int index = list()->entryAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
    return index >= 0 ? list()->accessibleEntry(index) : nullptr;
}

QAccessibleInterface* OutlineAccessible::focusChild() const {
    const int current = list()->model().current();
    // Having no current entry is index -1, which has no row, so this one test covers both that and
    // a hidden current entry.
    if (!list()->hasFocus() || list()->rowOf(current) < 0) return nullptr;
    return list()->accessibleEntry(current);
}

}  // namespace platform
