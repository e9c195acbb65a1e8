#include "settings/shell/settings_store.h"

#include <QFile>
#include <QSaveFile>

namespace settings {

Settings readSettingsFile(const QString& path) {
    Settings settings;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        settings.parse(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    }
    return settings;
}

QString writeSettingsFile(const QString& path, const Settings& settings) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    const std::string bytes = settings.serialize();
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.commit())
        return file.errorString();
    return {};
}

}  // namespace settings
