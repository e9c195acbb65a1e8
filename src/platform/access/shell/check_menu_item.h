#pragma once
// A menu item with a check mark reads as a check item of a menu, ticked or not. Qt 6.4
// reads it as a plain menu item and does not pass its "checkable" state on to AT-SPI, so
// a reader says "checked" of a ticked one and nothing of the others. These items take a
// role of their own, which Qt's bridge to AT-SPI is taught to call a check menu item, and
// a parent that finds them in their places in their menu; other menu items keep Qt's own
// reading.

#include <QAccessible>

namespace platform {

inline constexpr auto kCheckMenuItemRole =
    static_cast<QAccessible::Role>(QAccessible::UserRole + 1);

// For every menu of the program, before the first one opens; once is enough.
void readCheckMenuItemsAsSuch();

}  // namespace platform
