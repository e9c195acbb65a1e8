/*
 * Works out, from plain values and without touching the menu itself, which commands may run and
 * how the folders are spread over submenus.
 */
#include "folders/bootleg_menu.h"

#include <algorithm>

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

std::vector<int> folderLines(const std::vector<std::string>& lines) {
    std::vector<int> folders;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
        if (isFolderLine(lines[static_cast<size_t>(i)])) folders.push_back(i);
    return folders;
}

// Widens the span until the rounded-up number of runs fits, so most must be at least 2. With 500,
// 1200 folders give runs of 500, 500 and 200; 300000 give 250000 and 50000. A count of zero gives
// none.
std::vector<MenuRun> menuRuns(int first, int count, int most) {
    long span = 1;
    while ((count + span - 1) / span > most) span *= most;
    std::vector<MenuRun> runs;
    for (long at = 0; at < count; at += span)
        runs.push_back(
            {first + static_cast<int>(at), static_cast<int>(std::min(span, count - at))});
    return runs;
}

}  // namespace folders
