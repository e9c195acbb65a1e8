/*
 * Reads the store's lines as folders and songs. The first character alone decides the kind, and
 * lineEntry builds on the other readers to make the list entry.
 */
#include "folders/fave_array.h"

#include "platform/text/digits.h"

namespace folders {

bool isFolderLine(std::string_view line) { return line.empty() || line.front() != ' '; }

std::optional<int> songLineRecord(std::string_view line) {
    if (isFolderLine(line)) return std::nullopt;
    line.remove_prefix(1);
    // " 42 Name" gives 42. Without a second space, find returns npos and the whole remainder is
    // taken as the number.
    return platform::digitsValue(line.substr(0, line.find(' ')));
}

std::string_view songLineName(std::string_view line) {
    const std::size_t second = line.find(' ', 1);
    return second == std::string_view::npos ? std::string_view() : line.substr(second + 1);
}

database::Entry lineEntry(std::string_view line) {
    if (isFolderLine(line)) return {std::string(line), 1, database::EntryKind::Heading, {}};
    return {std::string(songLineName(line)), 2, database::EntryKind::Song, songLineRecord(line)};
}

std::optional<database::Entry> FaveArray::entry(int index) const {
    if (index < 0 || index >= static_cast<int>(lines.size())) return std::nullopt;
    return lineEntry(lines[static_cast<size_t>(index)]);
}

}  // namespace folders
