#pragma once
// Copies a data file to a destination, expanding it on the way when it is in the
// Microsoft LZ (SZDD) compressed format; any other file is copied unchanged.

#include <filesystem>
#include <string>

namespace database {

struct Expanded {
    std::string text;
    std::string error;  // empty on success
};

// The file's bytes in one read; false when it cannot be opened or read.
bool readWholeFile(const std::filesystem::path& file, std::string& bytes);

bool isCompressed(const std::string& bytes);
// SZDD bytes expanded; other bytes unchanged. A stream that ends early, or that does
// not give the length its header promises, is an error.
Expanded expand(const std::string& bytes);

// Returns an empty text on success, else a description of what went wrong. The
// destination is replaced when it exists.
std::string expandFile(const std::filesystem::path& source, const std::filesystem::path& destination);

}  // namespace database
