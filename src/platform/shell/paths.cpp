#include "platform/shell/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "platform/files.h"

namespace platform {

QString programFolder() {
    return QString::fromStdString(
        withTrailingSeparator(QCoreApplication::applicationDirPath().toStdString()));
}

QString settingsFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString folder = base + "/tavro/";
    QDir().mkpath(folder);
    return folder;
}

QString cacheFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/tavro/";
}

}  // namespace platform
