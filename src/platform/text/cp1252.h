#pragma once
// Text is kept as Windows-1252 bytes. Comparisons fold case byte by byte onto the capitals
// of that character set, with no locale involved: one folding for the whole program.

#include <string>
#include <string_view>

namespace cp1252 {

char upper(char c);
std::string upper(std::string_view text);
// Removes the blanks at the end, as trimming always has here.
std::string_view trimEnd(std::string_view text);

}  // namespace cp1252
