/*
 * Reports one change twice, first as Qt's event, then as an AT-SPI signal from the interface that
 * event resolves to.
 */
#include "platform/access/shell/expanded_state.h"

#include <QAccessible>
#include <QWidget>

#include "platform/access/shell/atspi_signal.h"

namespace platform {

void announceExpanded(QWidget* owner, int child, bool expanded) {
    QAccessible::State changed;
    // Both bits mark what changed, not the new value.
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(owner, changed);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
    sendAtSpiObjectEvent(event.accessibleInterface(), QStringLiteral("StateChanged"),
                         QStringLiteral("expanded"), expanded ? 1 : 0, 0);
}

}  // namespace platform
