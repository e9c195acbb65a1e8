#pragma once
// Where the program's files are: its own folder for what ships with it, a per-user
// configuration folder (standing in for the Windows directory) for the settings file, and
// a per-user cache folder for the temporary data file when the program's own folder is
// read-only.

#include <QString>
#include <string>

namespace platform {

// The executable's folder as the system names it, ending in exactly one "/": bytes, which
// need not be valid UTF-8 (Qt's own answer is empty for such a name).
std::string programFolder();
// $XDG_CONFIG_HOME/tavro/ (default ~/.config/tavro/), ending in "/"; created when missing.
QString settingsFolder();
// $XDG_CACHE_HOME/tavro/ (default ~/.cache/tavro/), ending in "/"; made by whoever writes there.
QString cacheFolder();

}  // namespace platform
