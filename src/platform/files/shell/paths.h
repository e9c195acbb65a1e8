#pragma once
// Where the program's files are: its own folder for what ships with it, a per-user
// configuration folder (standing in for the Windows directory) for the settings file, and
// a per-user cache folder for the temporary data file when the program's own folder is
// read-only. All three are bytes, as the system names them, which need not be valid UTF-8:
// they become text only where a path is shown to the user.

#include <string>

namespace platform {

// The executable's folder, ending in exactly one "/" (Qt's own answer is empty for a name
// that is not UTF-8).
std::string programFolder();
// $XDG_CONFIG_HOME/tavro/ (default ~/.config/tavro/), ending in "/"; created when missing.
std::string settingsFolder();
// $XDG_CACHE_HOME/tavro/ (default ~/.cache/tavro/), ending in "/"; made by whoever writes there.
std::string cacheFolder();

}  // namespace platform
