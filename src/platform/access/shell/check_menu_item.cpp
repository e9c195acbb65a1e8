#include "platform/access/shell/check_menu_item.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qspi_constant_mappings_p.h>
#include <QtGui/private/qspiaccessiblebridge_p.h>
#include <qpa/qplatformintegration.h>

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QPointer>

#include "platform/access/shell/accessible_parts.h"

namespace platform {

namespace {

QMenu* menuOf(QAction* action) {
    for (QObject* holder : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder)) return menu;
    return nullptr;
}

// A check item's parent: its menu as Qt reads it, except that it finds the check items
// among its children too, where Qt's own menu knows only plain menu items and would give
// the reader no place for them (which Orca takes for an item that is gone).
class MenuOfCheckItems : public QAccessibleInterface {
  public:
    explicit MenuOfCheckItems(QMenu* menu) : m_menu(menu) {}

    // One for each menu, made on first use.
    static QAccessibleInterface* of(QMenu* menu) {
        static QHash<const QMenu*, QAccessible::Id> known;
        if (QAccessible::Id id = known.value(menu))
            if (QAccessibleInterface* found = QAccessible::accessibleInterface(id)) return found;
        auto* made = new MenuOfCheckItems(menu);
        known.insert(menu, QAccessible::registerAccessibleInterface(made));
        QObject::connect(menu, &QObject::destroyed,
                         [menu] { QAccessible::deleteAccessibleInterface(known.take(menu)); });
        return made;
    }

    bool isValid() const override { return qt() != nullptr; }
    // None: the menu keeps Qt's own interface.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return qt() ? qt()->parent() : nullptr; }
    QAccessibleInterface* child(int index) const override {
        return qt() ? qt()->child(index) : nullptr;
    }
    int childCount() const override { return qt() ? qt()->childCount() : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!m_menu || !child) return -1;
        return static_cast<int>(m_menu->actions().indexOf(qobject_cast<QAction*>(child->object())));
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        return qt() ? qt()->childAt(x, y) : nullptr;
    }
    QString text(QAccessible::Text kind) const override {
        return qt() ? qt()->text(kind) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return qt() ? qt()->rect() : QRect(); }
    QAccessible::Role role() const override { return QAccessible::PopupMenu; }
    QAccessible::State state() const override {
        if (qt()) return qt()->state();
        QAccessible::State gone;
        gone.invalid = true;
        return gone;
    }

  private:
    QAccessibleInterface* qt() const {
        return m_menu ? QAccessible::queryAccessibleInterface(m_menu.data()) : nullptr;
    }
    QPointer<QMenu> m_menu;
};

class CheckMenuItemAccessible : public AccessiblePart {
  public:
    CheckMenuItemAccessible(QMenu* menu, QAction* action)
        : AccessiblePart(menu), m_action(action) {}

    static QAccessibleInterface* factory(const QString&, QObject* object) {
        auto* action = qobject_cast<QAction*>(object);
        if (!action || !action->isCheckable()) return nullptr;
        QMenu* menu = menuOf(action);
        return menu ? new CheckMenuItemAccessible(menu, action) : nullptr;
    }

    bool isValid() const override { return owner() && m_action; }
    // The action, as Qt's menu finds its items by.
    QObject* object() const override { return m_action; }
    QAccessibleInterface* parent() const override {
        return owner() ? MenuOfCheckItems::of(menu()) : nullptr;
    }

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
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect box = menu()->actionGeometry(m_action);
        return QRect(menu()->mapToGlobal(box.topLeft()), box.size());
    }
    QAccessible::Role role() const override { return kCheckMenuItemRole; }

    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& name) override {
        if (isValid() && name == toggleAction()) m_action->trigger();
    }

  protected:
    QAccessible::State liveState() const override {
        QAccessible::State state;
        state.checkable = true;
        state.checked = m_action->isChecked();
        state.disabled = !m_action->isEnabled();
        state.focusable = true;
        state.focused = menu()->activeAction() == m_action;
        state.invisible = !m_action->isVisible() || !menu()->isVisible();
        return state;
    }

  private:
    QMenu* menu() const { return static_cast<QMenu*>(owner()); }

    QPointer<QAction> m_action;
};

// Qt's bridge to AT-SPI (on X and Wayland; offscreen has none) reads every role it tells
// of in a table of its own, which it fills as a reader switches it on: adding to it beforehand
// is kept.
void nameRoleForAtSpi() {
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    auto* bridge =
        integration ? dynamic_cast<QSpiAccessibleBridge*>(integration->accessibility()) : nullptr;
    if (!bridge) return;
    auto& roles = const_cast<QSpiAccessibleBridge::SpiRoleMapping&>(bridge->spiRoleNames());
    const QString name = QStringLiteral("check menu item");
    roles.insert(kCheckMenuItemRole, RoleNames(ATSPI_ROLE_CHECK_MENU_ITEM, name, name));
}

}  // namespace

void readCheckMenuItemsAsSuch() {
    static const bool named = (nameRoleForAtSpi(), true);
    (void)named;
    installAccessibleFactoryOnce<&CheckMenuItemAccessible::factory>();
}

}  // namespace platform
