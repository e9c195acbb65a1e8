/*
 * Gives checkable menu actions an accessibility interface of their own, with the role of a check
 * box. Once the factory is installed, it answers for a checkable QAction that sits in a QMenu and
 * returns null for other objects. The interface keeps no copy of what it reports: text, place and
 * check mark are read from the action and its menu at each call.
 */
#include "platform/shell/check_menu_item.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>

#include "platform/shell/accessible_parts.h"

namespace platform {

namespace {

// An action can be attached to several widgets, such as a tool bar and a menu; the first menu
// found is taken, and null means it is in none.
QMenu* menuOf(QAction* action) {
    for (QObject* holder : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder)) return menu;
    return nullptr;
}

class CheckMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    CheckMenuItemAccessible(QMenu* menu, QAction* action) : m_menu(menu), m_action(action) {}

    static QAccessibleInterface* factory(const QString&, QObject* object) {
        auto* action = qobject_cast<QAction*>(object);
        if (!action || !action->isCheckable()) return nullptr;
        QMenu* menu = menuOf(action);
        return menu ? new CheckMenuItemAccessible(menu, action) : nullptr;
    }

    bool isValid() const override { return m_menu && m_action; }
    QObject* object() const override { return m_action; }
    QWindow* window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return m_menu ? QAccessible::queryAccessibleInterface(m_menu) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        if (!isValid()) return {};
        switch (kind) {
            case QAccessible::Name:
                return QString(m_action->text()).remove(QLatin1Char('&'));
            case QAccessible::Accelerator:
                return m_action->shortcut().toString(QKeySequence::NativeText);
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        // actionGeometry answers in the menu's own coordinates, while accessibility expects screen
        // coordinates, so the corner is mapped and the size kept.
        const QRect box = m_menu->actionGeometry(m_action);
        return QRect(m_menu->mapToGlobal(box.topLeft()), box.size());
    }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.checkable = true;
        state.checked = m_action->isChecked();
        state.disabled = !m_action->isEnabled();
        state.focusable = true;
        state.focused = m_menu->activeAction() == m_action;
        // An action can be visible in itself while its menu is closed, so both are asked.
        state.invisible = !m_action->isVisible() || !m_menu->isVisible();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // With two base classes, the cast picks the action base's address before it becomes a void
        // pointer; a bare "this" would point at the wrong base.
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& name) override {
        // trigger() acts as a click does, so the check mark flips and handlers of triggered() run
        // as well as those of toggled().
        if (isValid() && name == toggleAction()) m_action->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    // An interface can outlive the menu or the action. These pointers turn null when Qt destroys
    // their object, and isValid() then fails.
    QPointer<QMenu> m_menu;
    QPointer<QAction> m_action;
};

}  // namespace

void readCheckMenuItemsAsCheckBoxes() {
    installAccessibleFactoryOnce<&CheckMenuItemAccessible::factory>();
}

}  // namespace platform
