#include "folders/bootleg_list.h"

#include "folders/fave_array.h"

namespace folders {

using platform::OutlineModel;

std::vector<platform::OutlineEntry> folderEntries(const std::vector<std::string>& lines) {
    std::vector<platform::OutlineEntry> entries;
    entries.reserve(lines.size());
    for (const std::string& line : lines) {
        if (isFolderLine(line))
            entries.push_back({line, 1, OutlineModel::Closed, 0, false});
        else
            entries.push_back({std::string(songLineName(line)), 2, OutlineModel::Leaf, 0, false});
    }
    return entries;
}

OpenState noteOpenState(const OutlineModel& list) {
    OpenState state;
    for (int i = 0; i < list.count(); ++i)
        if (list.level(i) == 1 && list.picture(i) == OutlineModel::Open)
            state.openFolders.push_back(i);
    state.current = list.current();
    return state;
}

void restoreOpenState(OutlineModel& list, const OpenState& state, int inserted) {
    const auto moved = [inserted](int index) { return index >= inserted ? index + 1 : index; };
    for (int folder : state.openFolders) {
        list.expand(moved(folder));
        list.setPicture(moved(folder), OutlineModel::Open);
    }
    if (state.current >= 0) list.setCurrent(moved(state.current));
}

}  // namespace folders
