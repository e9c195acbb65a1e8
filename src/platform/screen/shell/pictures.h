#pragma once
// The pictures compiled into the program (":/pictures/<name>.png"), decoded the first time
// they are asked for and kept from then on, unless released. Decoding is the costliest part
// of showing the first screen, so nothing is decoded before something is about to show it;
// what is about to be shown can be decoded ahead on two worker threads while the window is
// still being made.
// On a dense screen (a device pixel ratio above 1) a picture comes from "<name>@2x.png" with
// a ratio of 2, and so shows at its plain size with twice the detail. A missing picture
// comes back empty. Called on the user-interface thread only.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace platform {

QPixmap picture(const QString& name);

// Starts decoding the picture on a worker; picture() then takes the result, waiting for it
// if it is not ready yet.
void decodeAhead(const QString& name);

// Lets go of the decoded picture, one shown only now and then (the splash), so that its
// memory goes with the last control that shows it; the next picture() decodes it again.
void release(const QString& name);

// The program's icon at each size it is drawn in, 16 to 256 pixels, so that a window
// manager or a task switcher takes the one it draws rather than enlarging a small one.
QIcon programIcon();

}  // namespace platform
