#pragma once
// Text is kept as Windows-1252 bytes. Comparisons fold case byte by byte, on the
// capitals of that character set, with no locale involved.

#include <string>
#include <string_view>

namespace cp1252 {

char upper(char c);
char lower(char c);
std::string upper(std::string_view text);
std::string lower(std::string_view text);
// Removes the blanks at the end, as trimming always has here.
std::string_view trimEnd(std::string_view text);

}  // namespace cp1252
