/*
 * Composes an accessibility signal by hand and sends it over the connection Qt's bridge has
 * already opened. It gives up quietly when accessibility is off, the interface is null or that
 * connection is not up.
 */
#include "platform/access/shell/atspi_signal.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace platform {

namespace {

// The bridge's connection to the accessibility bus and how it names an interface's
// object: Qt's own, unchanged since Qt 5.
const QString kBridgeConnection = QStringLiteral("a11y");
const QString kObjectPath = QStringLiteral("/org/a11y/atspi/accessible/");

}  // namespace

void sendAtSpiObjectEvent(QAccessibleInterface* part, const QString& member, const QString& detail,
                          int detail1, const QVariant& data) {
    if (!QAccessible::isActive() || !part) return;
    // This looks up an existing connection by name and opens none; if there is none, the object is
    // simply not connected.
    QDBusConnection bus(kBridgeConnection);
    if (!bus.isConnected()) return;
    QDBusMessage signal =
        QDBusMessage::createSignal(kObjectPath + QString::number(QAccessible::uniqueId(part)),
                                   QStringLiteral("org.a11y.atspi.Event.Object"), member);
    // The body's order is fixed by the receivers: detail, two numbers, a variant, then this
    // structure, which names the sending application by its bus name and root object.
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(kObjectPath + QStringLiteral("root"));
    application.endStructure();
    signal << detail << detail1 << 0 << QVariant::fromValue(QDBusVariant(data))
           << QVariant::fromValue(application);
    bus.send(signal);
}

}  // namespace platform
