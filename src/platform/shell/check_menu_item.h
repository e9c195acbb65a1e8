#pragma once
// A menu item with a check mark reads as a check box, ticked or not: Qt 6.4 reads it as a
// plain menu item, which a screen reader calls "checked" when ticked and says nothing of
// when not. Other menu items keep Qt's own reading.

namespace platform {

// For every menu of the program; once is enough.
void readCheckMenuItemsAsCheckBoxes();

}  // namespace platform
