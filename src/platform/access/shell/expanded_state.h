#pragma once
// Tells a screen reader that a part of a control (an outline entry) opened or closed.
// Qt sends its own state-change event, which tests catch and a later Qt passes on; Qt 6.4's
// bridge to AT-SPI drops it, so the same change also goes out on the bridge's own bus
// connection as the AT-SPI signal a reader listens for (object:state-changed:expanded).

class QWidget;

namespace platform {

void announceExpanded(QWidget* owner, int child, bool expanded);

}  // namespace platform
