#pragma once
// Catches what the program announces to assistive technology while it lives: Qt hands
// every accessibility event to this handler in place of a screen reader. Offscreen no
// screen reader switches Qt's accessibility on, so this does, through the platform part
// a screen reader's bridge would use.

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace testing_support {

struct Announcement {
    QAccessible::Event type;
    const QObject* object;
    int child;  // -1: about the object itself
    QString childName;
    QAccessible::State changed;  // state changes only
};

class AccessibilityEvents {
  public:
    AccessibilityEvents() {
        m_wasActive = platform()->isActive();
        platform()->setActive(true);
        s_current = this;
        m_previous = QAccessible::installUpdateHandler(&record);
    }
    ~AccessibilityEvents() {
        QAccessible::installUpdateHandler(m_previous);
        s_current = nullptr;
        platform()->setActive(m_wasActive);
    }
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    std::vector<Announcement> seen;

    // The children that object announced with this type, by name, in order.
    QStringList children(QAccessible::Event type, const QObject* object) const {
        QStringList names;
        for (const Announcement& a : seen)
            if (a.type == type && a.object == object && a.child >= 0) names << a.childName;
        return names;
    }
    int count(QAccessible::Event type, const QObject* object) const {
        return static_cast<int>(std::count_if(seen.begin(), seen.end(), [&](const Announcement& a) {
            return a.type == type && a.object == object;
        }));
    }

  private:
    static QPlatformAccessibility* platform() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }

    static void record(QAccessibleEvent* event) {
        if (!s_current) return;
        Announcement a{event->type(), event->object(), event->child(), {}, {}};
        if (a.child >= 0)
            if (QAccessibleInterface* child = event->accessibleInterface())
                a.childName = child->text(QAccessible::Name);
        if (event->type() == QAccessible::StateChanged)
            a.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
        s_current->seen.push_back(a);
    }

    inline static AccessibilityEvents* s_current = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
    bool m_wasActive = false;
};

}  // namespace testing_support
