/*
 * Turns the store's lines into outline entries and gives them to list 3, either wholesale or with
 * a map from old index to new.
 */
#include "folders/bootleg_list.h"

#include "folders/fave_array.h"
#include "ui/outline_entries.h"

namespace folders {

std::vector<database::Entry> folderEntries(const std::vector<std::string>& lines) {
    std::vector<database::Entry> entries;
    entries.reserve(lines.size());
    for (const std::string& line : lines) entries.push_back(lineEntry(line));
    return entries;
}

void drawFolders(platform::OutlineModel& list, const std::vector<std::string>& lines) {
    list.assign(ui::outlineEntries(folderEntries(lines)));
}

void redrawFolders(platform::OutlineModel& list, const std::vector<std::string>& lines, int at,
                   int count) {
    // With at 2 and count -1, entry 1 stays, entry 2 is dropped and entry 3 becomes 2.
    ui::redraw(list, folderEntries(lines), [at, count](int before) -> std::optional<int> {
        if (before < at) return before;
        if (count < 0 && before < at - count) return std::nullopt;
        return before + count;
    });
}

}  // namespace folders
