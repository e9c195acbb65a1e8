/*
 * Picks a user's base folders, accepting only absolute paths from the environment or the password
 * database.
 */
#include "platform/files/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace platform {

namespace {
bool absolute(const char* path) { return path && path[0] == '/'; }
}  // namespace

std::string homeFolder(const char* home) {
    if (absolute(home)) return home;
    // sysconf gives -1 when it has no limit to report, hence the fallback size.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives 0 with found null, so both are tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        absolute(found->pw_dir))
        return found->pw_dir;
    return "/";
}

// A relative value counts as unset.
std::string baseFolder(const char* value, const std::string& home, std::string_view underHome) {
    if (absolute(value)) return value;
    std::string folder = home;
    if (folder.empty() || folder.back() != '/') folder.push_back('/');
    return folder.append(underHome);
}

}  // namespace platform
