#pragma once
// File names are matched without regard to case, as the program's files always were.

#include <filesystem>
#include <string>

namespace platform {

// The entry of folder whose name equals name in any case; folder / name when none does.
std::filesystem::path findNoCase(const std::filesystem::path& folder, const std::string& name);

// A folder path with exactly one trailing separator.
std::string withTrailingSeparator(std::string folder);

}  // namespace platform
