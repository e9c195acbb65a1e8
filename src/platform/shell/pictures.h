#pragma once
// The pictures compiled into the program (":/pictures/<name>.png"), decoded the first time
// they are asked for and kept from then on. Decoding is the costliest part of showing the
// first screen, so nothing is decoded before something shows it. A missing picture comes
// back empty. On the user-interface thread only.

#include <QPixmap>
#include <QString>

namespace platform {

QPixmap picture(const QString& name);

}  // namespace platform
