#include "folders/fave_array.h"

#include "platform/digits.h"

namespace folders {

std::optional<int> songLineRecord(std::string_view line) {
    if (line.empty() || line.front() != ' ') return std::nullopt;
    line.remove_prefix(1);
    return platform::digitsValue(line.substr(0, line.find(' ')));
}

std::optional<int> FaveArray::recordOf(int index) const {
    if (index < 0 || index >= static_cast<int>(lines.size())) return std::nullopt;
    return songLineRecord(lines[static_cast<std::size_t>(index)]);
}

}  // namespace folders
