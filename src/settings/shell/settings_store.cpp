#include "settings/shell/settings_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace settings {

SettingsRead readSettingsFile(const QString& path, const platform::FileReader& read) {
    const std::string name = QFile::encodeName(path).toStdString();
    return readSettings(read ? read(name, kMaxSettingsBytes)
                             : platform::readRegularFile(name, kMaxSettingsBytes));
}

platform::FileWrite writeSettingsFile(const QString& path, const Settings& settings) {
    return platform::replaceRegularFile(QFile::encodeName(path).toStdString(),
                                        settings.serialize());
}

void removeLeftovers(const QString& path) {
    const std::string leftover =
        QFile::encodeName(path).toStdString() + std::string(platform::kReplacementSuffix);
    struct stat st {};
    if (::lstat(leftover.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(leftover.c_str());
}

}  // namespace settings
