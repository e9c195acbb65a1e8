/*
 * Builds the program's folder paths from the running executable's link and from environment
 * variables, with fallbacks for each.
 */
#include "platform/files/shell/paths.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdlib>
#include <filesystem>

#include "platform/files/files.h"
#include "platform/files/user_folders.h"

namespace platform {

namespace {
// With the variable at /x this gives /x/tavro/; unset or relative, with HOME=/home/u and .config,
// it gives /home/u/.config/tavro/.
std::string tavroFolder(const char* variable, std::string_view underHome) {
    return withTrailingSeparator(
               baseFolder(std::getenv(variable), homeFolder(std::getenv("HOME")), underHome)) +
           "tavro/";
}
}  // namespace

std::string programFolder() {
    std::error_code ec;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && executable.has_parent_path())
        return withTrailingSeparator(executable.parent_path().string());
    // Reached only when the link gives no usable path; Qt needs its application object to exist by
    // then.
    return withTrailingSeparator(
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

std::string settingsFolder() {
    std::string folder = tavroFolder("XDG_CONFIG_HOME", ".config");
    // A folder that cannot be made shows when the settings are written.
    std::error_code ec;
    // The error is dropped, so the path comes back even if creation failed.
    std::filesystem::create_directories(folder, ec);
    return folder;
}

std::string cacheFolder() { return tavroFolder("XDG_CACHE_HOME", ".cache"); }

}  // namespace platform
