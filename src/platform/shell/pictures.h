#pragma once
// The pictures compiled into the program (":/pictures/<name>.png"), decoded the first time
// they are asked for and kept from then on. Decoding is the costliest part of showing the
// first screen, so nothing is decoded before something shows it. On a dense screen (a
// device pixel ratio above 1) a picture comes from "<name>@2x.png" with a ratio of 2, and
// so shows at its plain size with twice the detail. A missing picture comes back empty. On
// the user-interface thread only.

#include <QPixmap>
#include <QString>

namespace platform {

QPixmap picture(const QString& name);

}  // namespace platform
