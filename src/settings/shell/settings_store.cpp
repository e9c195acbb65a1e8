#include "settings/shell/settings_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace settings {

SettingsRead readSettingsFile(const std::string& path, const platform::FileReader& read) {
    return readSettings(read ? read(path, kMaxSettingsBytes)
                             : platform::readRegularFile(path, kMaxSettingsBytes));
}

platform::FileWrite writeSettingsFile(const std::string& path, const Settings& settings) {
    // A folder removed while the program ran is made again, rather than losing the folders;
    // one that cannot be made shows in the write's own failure.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    return platform::replaceRegularFile(path, settings.serialize());
}

void removeLeftovers(const std::string& path) {
    const std::string leftover = path + std::string(platform::kReplacementSuffix);
    struct stat st {};
    if (::lstat(leftover.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(leftover.c_str());
}

}  // namespace settings
