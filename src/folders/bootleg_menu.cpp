/*
 * Decides which commands suit the visible list and its current entry, and gathers the folders
 * there are to choose from.
 */
#include "folders/bootleg_menu.h"

#include "database/catalogue.h"
#include "folders/fave_array.h"

namespace folders {

Enabled enabledCommands(const Standing& standing) {
    Enabled enabled;
    const int list = standing.visibleList;
    enabled.addSong = (list == database::Band || list == database::Solo) && standing.songCurrent;
    if (list == database::Bootlegs) {
        enabled.newFolder = true;
        enabled.deleteIt = enabled.rename = enabled.moveUp = enabled.moveDown =
            standing.bootlegCurrent;
    }
    return enabled;
}

std::vector<FolderChoice> folderChoices(const std::vector<std::string>& lines) {
    std::vector<FolderChoice> choices;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
        if (isFolderLine(lines[static_cast<size_t>(i)]))
            choices.push_back({lines[static_cast<size_t>(i)], i});
    return choices;
}

}  // namespace folders
