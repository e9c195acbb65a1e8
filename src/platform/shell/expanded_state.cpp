/*
 * Tells assistive programs that a part of a widget has opened or closed. announceExpanded() raises
 * Qt's own state-change event first, then, while accessibility is active, sends an AT-SPI signal
 * over the bridge's D-Bus connection. Without that connection, or without an interface for the
 * part, the second step does nothing.
 */
#include "platform/shell/expanded_state.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QWidget>

namespace platform {

namespace {

// The bridge's connection to the accessibility bus and how it names an interface's
// object: Qt's own, unchanged since Qt 5.
const QString kBridgeConnection = QStringLiteral("a11y");
const QString kObjectPath = QStringLiteral("/org/a11y/atspi/accessible/");

void sendAtSpiExpanded(QAccessibleInterface* part, bool expanded) {
    QDBusConnection bus(kBridgeConnection);
    if (!bus.isConnected() || !part) return;
    QDBusMessage signal = QDBusMessage::createSignal(
        kObjectPath + QString::number(QAccessible::uniqueId(part)),
        QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(kObjectPath + QStringLiteral("root"));
    application.endStructure();
    // The state's name comes first, then its new value, 1 for open and 0 for closed; the sender's
    // bus name and root object come last.
    signal << QStringLiteral("expanded") << (expanded ? 1 : 0) << 0
           << QVariant::fromValue(QDBusVariant(0)) << QVariant::fromValue(application);
    bus.send(signal);
}

}  // namespace

void announceExpanded(QWidget* owner, int child, bool expanded) {
    QAccessible::State changed;
    // These bits tell which states changed, not their new values, so both are set in either
    // direction.
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(owner, changed);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
    if (QAccessible::isActive()) sendAtSpiExpanded(event.accessibleInterface(), expanded);
}

}  // namespace platform
