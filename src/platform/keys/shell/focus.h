#pragma once
// Which focus changes the program's GotFocus and LostFocus handlers hear about.

#include <QFocusEvent>

namespace platform {

// Focus that returns with the window, or goes to a popup (a menu), is not a move between
// the window's controls.
inline bool movedBetweenControls(const QFocusEvent& event) {
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

}  // namespace platform
