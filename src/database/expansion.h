#pragma once
// Expands a data file's bytes when they are in the Microsoft LZ (SZDD) compressed format;
// any other bytes are the data text already.

#include <cstddef>
#include <string>

namespace database {

// Far above what the 601 records of the data text can hold, far below what would strain a
// machine. Files and expanded texts beyond it are damaged, whatever they contain.
inline constexpr std::size_t kMaxDataBytes = std::size_t{16} << 20;

struct Expanded {
    std::string text;
    std::string error;  // empty on success; else what is wrong, to follow "The data file <path> is
                        // damaged: "
};

bool isCompressed(const std::string& bytes);
// SZDD bytes expanded; other bytes unchanged. A header that promises more than
// kMaxDataBytes, or a stream that does not give the length its header promises, is an
// error, and the first is found before anything is allocated for the text.
Expanded expand(const std::string& bytes);

}  // namespace database
