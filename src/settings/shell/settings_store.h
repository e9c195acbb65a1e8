#pragma once
// The settings file on disk. A file that is there but cannot be read whole (no permission,
// an I/O error, a pipe or device in its place, far too big) is never written over: it may
// hold folders this run knows nothing of. Writing is all or nothing: a failure, or the
// program killed while writing, leaves the previous file whole. Only when the folder
// refuses the new file beside it is the file rewritten in place.

#include <QString>
#include <cstddef>
#include <string>

#include "settings/settings_file.h"

namespace settings {

// Far beyond any folder store a user can build.
inline constexpr std::size_t kMaxSettingsBytes = std::size_t{16} << 20;

// path: as the system names it.
SettingsRead readSettingsFile(const std::string& path,
                              const platform::FileReader& read = platform::FileReader());
platform::FileWrite writeSettingsFile(const std::string& path, const Settings& settings);
// Removes what a write killed before its rename left beside path, and nothing else: a name
// of the user's own, a copy renamed as the file's first lines advise, say, stays.
void removeLeftovers(const std::string& path);

}  // namespace settings
