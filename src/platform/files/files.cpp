/*
 * Finds directory entries by case-folded cp1252 name and completes folder paths.
 */
#include "platform/files/files.h"

#include "platform/text/cp1252.h"

namespace platform {

std::filesystem::path findNoCase(const std::filesystem::path& folder, const std::string& name) {
    const std::string wanted = cp1252::upper(name);
    std::error_code ec;
    // Entries come in no set order, so of two names differing only in case the first listed wins.
    // An unopenable folder yields no entries.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (cp1252::upper(entry.path().filename().string()) == wanted) return entry.path();
    }
    return folder / name;
}

std::string withTrailingSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder.push_back('/');
    return folder;
}

}  // namespace platform
