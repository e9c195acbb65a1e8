#include "platform/shell/pictures.h"

#include <QCoreApplication>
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

}  // namespace

QPixmap picture(const QString& name) {
    QHash<QString, QPixmap>& pictures = decoded();
    if (auto it = pictures.constFind(name); it != pictures.constEnd()) return *it;
    if (pictures.isEmpty()) qAddPostRoutine(forget);
    // Naming the format keeps Qt from loading every image plugin to ask which one reads it.
    QImageReader reader(QStringLiteral(":/pictures/%1.png").arg(name), "png");
    const QPixmap pixmap = QPixmap::fromImage(reader.read());
    pictures.insert(name, pixmap);
    return pixmap;
}

}  // namespace platform
