#pragma once
// The accessible interfaces of the parts of a control that are no widgets of their own
// (an outline list's entries, the tabs of a tab strip picture): what they all answer
// alike, and a keeper that makes them on first use, registers them with Qt's
// accessibility cache under a key of its owner's choosing, and deletes them when it goes
// or is told to forget them.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <unordered_map>

namespace platform {

// Installs a factory of accessible interfaces once, however many controls ask for it.
template <QAccessible::InterfaceFactory Factory>
void installAccessibleFactoryOnce() {
    static const bool installed = (QAccessible::installFactory(Factory), true);
    (void)installed;
}

// One part of a control, a leaf with actions: what every such part answers alike.
class AccessiblePart : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    explicit AccessiblePart(QWidget* owner) : m_owner(owner) {}

    QWidget* owner() const { return m_owner; }

    // No object: Qt's cache keeps one interface per object, and the owner has its own.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_owner ? m_owner->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return m_owner ? QAccessible::queryAccessibleInterface(m_owner) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override {
        if (isValid()) return liveState();
        QAccessible::State gone;
        gone.invalid = true;
        return gone;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  protected:
    // The state of a part that is still there.
    virtual QAccessible::State liveState() const = 0;

  private:
    QPointer<QWidget> m_owner;
};

class AccessibleParts {
  public:
    AccessibleParts() = default;
    AccessibleParts(const AccessibleParts&) = delete;
    AccessibleParts& operator=(const AccessibleParts&) = delete;
    ~AccessibleParts() { clear(); }

    // make() gives a new interface for key; Qt's cache owns it from then on.
    template <class Make>
    QAccessibleInterface* get(int key, Make make) {
        if (auto found = m_ids.find(key); found != m_ids.end())
            if (QAccessibleInterface* known = QAccessible::accessibleInterface(found->second))
                return known;
        QAccessibleInterface* made = make();
        m_ids[key] = QAccessible::registerAccessibleInterface(made);
        return made;
    }

    void clear() {
        for (const auto& [key, id] : m_ids) QAccessible::deleteAccessibleInterface(id);
        m_ids.clear();
    }
    // The next get() for key makes a new interface.
    void forget(int key) {
        if (auto found = m_ids.find(key); found != m_ids.end()) {
            QAccessible::deleteAccessibleInterface(found->second);
            m_ids.erase(found);
        }
    }

  private:
    std::unordered_map<int, QAccessible::Id> m_ids;
};

}  // namespace platform
