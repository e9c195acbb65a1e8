/*
 * Works out the program's own, settings and cache folders, each ending in a separator so that a
 * file name can be appended directly.
 */
#include "platform/shell/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <filesystem>

#include "platform/files.h"

namespace platform {

std::string programFolder() {
    std::error_code ec;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Qt's answer is used only when the link can't be read or has no parent folder.
    if (!ec && executable.has_parent_path())
        return withTrailingSeparator(executable.parent_path().string());
    return withTrailingSeparator(
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

QString settingsFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString folder = base + "/tavro/";
    // Makes missing parent folders too.
    QDir().mkpath(folder);
    return folder;
}

QString cacheFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/tavro/";
}

}  // namespace platform
