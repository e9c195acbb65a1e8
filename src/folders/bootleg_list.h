#pragma once
// List 3 as the store's lines make it. RebuildFolders fills the list from the lines,
// every folder closed; adding a song rebuilds it and then opens again the folders the
// user had open and returns to the entry they were on.

#include <string>
#include <vector>

#include "platform/outline_model.h"

namespace folders {

// One entry per line, in order: a folder line a closed level-1 folder, a song line a
// level-2 leaf showing the song's name.
std::vector<platform::OutlineEntry> folderEntries(const std::vector<std::string>& lines);

// The folders shown open and the current entry, as the user left them.
struct OpenState {
    std::vector<int> openFolders;
    int current = -1;
};
OpenState noteOpenState(const platform::OutlineModel& list);
// The same folders and entry again after a line was inserted at index `inserted`: those
// at or after it have moved one down.
void restoreOpenState(platform::OutlineModel& list, const OpenState& state, int inserted);

}  // namespace folders
