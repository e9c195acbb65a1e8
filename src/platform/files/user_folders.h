#pragma once
// The user's own folders, found by the XDG base directory rules and kept as the system's
// bytes: a home folder whose name is not valid UTF-8 (a Latin-1 "josé") is still the
// user's, and the same bytes reach every open, mkdir and lock.

#include <string>
#include <string_view>

namespace platform {

// home ($HOME) when it is an absolute path; otherwise (unset, empty, relative) the home
// folder the password database gives this user; "/" when neither names one.
std::string homeFolder(const char* home);

// The base folder an XDG variable names: value when it is an absolute path, else
// underHome (".config", ".cache") in home. A relative value is ignored, as the rules say,
// so the folders never depend on where the program was started. No trailing "/".
std::string baseFolder(const char* value, const std::string& home, std::string_view underHome);

}  // namespace platform
