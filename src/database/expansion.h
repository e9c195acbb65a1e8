#pragma once
// Copies a data file to a destination, expanding it on the way when it is in the
// Microsoft LZ (SZDD) compressed format; any other file is copied unchanged.

#include <filesystem>
#include <string>

namespace database {

// Returns an empty text on success, else a description of what went wrong. The
// destination is replaced when it exists; on failure it may hold a partial copy.
std::string expandFile(const std::filesystem::path& source, const std::filesystem::path& destination);

}  // namespace database
