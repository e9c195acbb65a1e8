#include "settings/shell/settings_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace settings {

SettingsRead readSettingsFile(const std::string& path, const platform::FileReader& read) {
    return readSettings(read ? read(path, kMaxSettingsBytes)
                             : platform::readRegularFile(path, kMaxSettingsBytes));
}

QString writeSettingsFile(const std::string& path, const Settings& settings) {
    const int error = platform::replaceRegularFile(path, settings.serialize());
    return error == 0 ? QString() : QString::fromLocal8Bit(std::strerror(error));
}

void removeLeftovers(const std::string& path) {
    const std::string leftover = path + std::string(platform::kReplacementSuffix);
    struct stat st {};
    if (::lstat(leftover.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(leftover.c_str());
}

}  // namespace settings
