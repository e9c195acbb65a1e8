#include "platform/shell/pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>

namespace platform {

namespace {

QHash<QString, QPixmap>& decoded() {
    static QHash<QString, QPixmap> pictures;
    return pictures;
}

// Runs as the application object goes, while Qt can still free pictures.
void forget() { decoded().clear(); }

// The picture drawn at twice the size where a screen has more than one pixel to the layout's
// pixel; the plain one otherwise, so a plain screen never reads the larger files.
QString fileOf(const QString& name) {
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1) {
        const QString dense = QStringLiteral(":/pictures/%1@2x.png").arg(name);
        if (QFile::exists(dense)) return dense;
    }
    return QStringLiteral(":/pictures/%1.png").arg(name);
}

}  // namespace

QPixmap picture(const QString& name) {
    QHash<QString, QPixmap>& pictures = decoded();
    if (auto it = pictures.constFind(name); it != pictures.constEnd()) return *it;
    if (pictures.isEmpty()) qAddPostRoutine(forget);
    // Naming the format keeps Qt from loading every image plugin to ask which one reads it.
    // The reader gives a file named "@2x" a device pixel ratio of 2.
    QImageReader reader(fileOf(name), "png");
    const QPixmap pixmap = QPixmap::fromImage(reader.read());
    pictures.insert(name, pixmap);
    return pixmap;
}

}  // namespace platform
