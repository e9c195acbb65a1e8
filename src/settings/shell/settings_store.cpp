/*
 * Joins the settings value to a path on disk: Qt's file name encoding is applied here, and the
 * reading and replacing are left to the platform functions.
 */
#include "settings/shell/settings_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cstring>

namespace settings {

SettingsRead readSettingsFile(const QString& path, const platform::FileReader& read) {
    const std::string name = QFile::encodeName(path).toStdString();
    return readSettings(read ? read(name, kMaxSettingsBytes)
                             : platform::readRegularFile(name, kMaxSettingsBytes));
}

QString writeSettingsFile(const QString& path, const Settings& settings) {
    const int error =
        platform::replaceRegularFile(QFile::encodeName(path).toStdString(), settings.serialize());
    // strerror() gives text in the locale's encoding, hence fromLocal8Bit().
    return error == 0 ? QString() : QString::fromLocal8Bit(std::strerror(error));
}

void removeLeftovers(const QString& path) {
    const std::string leftover =
        QFile::encodeName(path).toStdString() + std::string(platform::kReplacementSuffix);
    struct stat st {};
    // lstat() does not follow a symbolic link, so a link, like a folder or a pipe under that name,
    // fails the test and stays.
    if (::lstat(leftover.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(leftover.c_str());
}

}  // namespace settings
