#include "settings/shell/settings_store.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstring>

namespace settings {

SettingsRead readSettingsFile(const QString& path, const platform::FileReader& read) {
    const std::string name = QFile::encodeName(path).toStdString();
    return readSettings(read ? read(name, kMaxSettingsBytes)
                             : platform::readRegularFile(name, kMaxSettingsBytes));
}

QString writeSettingsFile(const QString& path, const Settings& settings) {
    QSaveFile file(path);
    // The user may write the file but not its folder: then it is rewritten in place.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    // Through the descriptor, so that a short write on a full disk gives the system's own
    // reason rather than none.
    if (const int error = platform::writeAll(file.handle(), settings.serialize()); error != 0) {
        file.cancelWriting();
        return QString::fromLocal8Bit(std::strerror(error));
    }
    if (!file.commit()) return file.errorString();
    return {};
}

void removeLeftovers(const QString& path) {
    const QFileInfo target(path);
    const QString prefix = target.fileName() + ".";
    const QDir folder = target.dir();
    for (const QString& name : folder.entryList({prefix + "??????"}, QDir::Files)) {
        if (!name.startsWith(prefix, Qt::CaseSensitive)) continue;
        const QStringView tail = QStringView(name).mid(prefix.size());
        const bool letters = std::all_of(tail.begin(), tail.end(), [](QChar c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        });
        struct stat st {};
        const QByteArray file = QFile::encodeName(folder.filePath(name));
        if (letters && ::lstat(file.constData(), &st) == 0 && S_ISREG(st.st_mode))
            QFile::remove(folder.filePath(name));
    }
}

}  // namespace settings
