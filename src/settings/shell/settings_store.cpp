#include "settings/shell/settings_store.h"

#include <sys/stat.h>
#include <unistd.h>

namespace settings {

SettingsRead readSettingsFile(const std::string& path, const platform::FileReader& read) {
    return readSettings(read ? read(path, kMaxSettingsBytes)
                             : platform::readRegularFile(path, kMaxSettingsBytes));
}

platform::FileWrite writeSettingsFile(const std::string& path, const Settings& settings) {
    return platform::replaceRegularFile(path, settings.serialize());
}

void removeLeftovers(const std::string& path) {
    const std::string leftover = path + std::string(platform::kReplacementSuffix);
    struct stat st {};
    if (::lstat(leftover.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(leftover.c_str());
}

}  // namespace settings
