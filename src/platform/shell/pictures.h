#pragma once
// The pictures compiled into the program (":/pictures/<name>.png"). Decoding them is the
// slowest part of the start-up, so preloadPictures() starts decoding all of them on the
// other cores at once; picture() then only waits for the one it wants, or decodes it
// itself when nothing was started. A missing picture comes back empty.

#include <QPixmap>
#include <QString>

namespace platform {

// Once, early in the start-up, on the user-interface thread.
void preloadPictures();
// On the user-interface thread.
QPixmap picture(const QString& name);

}  // namespace platform
