#pragma once
// A one-line box whose text goes into a file or a search, both of which hold Windows-1252
// only: a character outside it is refused as it is typed or pasted, with the system beep,
// and the text stays as it was. Nothing is ever turned into "?" behind the user's back.

#include <QString>

class QLineEdit;

namespace platform {

// Also refuses every character of refused (the marks a search cannot look for, say).
void keepToCp1252(QLineEdit& box, const QString& refused = {});

}  // namespace platform
