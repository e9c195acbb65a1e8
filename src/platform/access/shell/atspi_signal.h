#pragma once
// An event of the accessibility bus sent as AT-SPI spells it, for what Qt 6.4's bridge
// drops or sends in a form a reader cannot read. It goes out on the bridge's own bus
// connection, under the name the bridge gave the interface, and only while a reader
// listens (Qt's accessibility is on): otherwise nothing happens.

#include <QString>
#include <QVariant>

class QAccessibleInterface;

namespace platform {

// An org.a11y.atspi.Event.Object signal of part: member ("StateChanged",
// "PropertyChange"), its detail ("expanded", "accessible-description"), its first number
// and its data.
void sendAtSpiObjectEvent(QAccessibleInterface* part, const QString& member, const QString& detail,
                          int detail1, const QVariant& data);

}  // namespace platform
