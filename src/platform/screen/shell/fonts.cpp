/*
 * Turns a layout's typeface name into a QFont, and fills Qt's font database away from the calling
 * thread.
 */
#include "platform/screen/shell/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <future>

namespace platform {

QFont layoutFont(const QString& face, double points) {
    QString family = face;
    if (face == "Arial" || face == "MS Sans Serif")
        family = "Liberation Sans";
    else if (face == "Times New Roman")
        family = "Liberation Serif";
    else if (face == "Small Fonts")
        family = "Liberation Sans Narrow";
    QFont font(family);
    font.setPointSizeF(points);
    font.setStyleHint(face == "Times New Roman" ? QFont::Serif : QFont::SansSerif);
    return font;
}

std::future<void> prepareFonts() {
    // A future from std::async waits in its destructor, so a caller that drops it blocks until the
    // fonts are listed.
    return std::async(std::launch::async, [] { QFontDatabase::families(); });
}

}  // namespace platform
