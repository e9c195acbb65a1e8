#pragma once
// Alt with a letter opens the menu or presses the control whose access key it is; where it
// names none, a text box would take the letter as typed (Alt+T in the Find window's box gave
// "t", and the next search looked for it). Installed once on the application, this keeps
// every text box of every window from typing it: the keys then do nothing. AltGr, which types
// a language's letters, is no Alt here.

class QApplication;

namespace platform {

void keepAltFromTyping(QApplication& application);

}  // namespace platform
