#pragma once
// The menu "Boot&legs" as it opens: which commands may run, and the folders the
// "&Add This Song..." submenu offers. The commands check the same rules when a shortcut
// key runs them, since the menu is not opened then.

#include <string>
#include <vector>

namespace folders {

// Where the user stands when the menu opens or a shortcut is pressed.
struct Standing {
    int visibleList = -1;         // the list the tabs show, 0 to 3; -1 for none
    bool songCurrent = false;     // the visible list's current entry is a song
    bool bootlegCurrent = false;  // list 3 has a current entry
};

struct Enabled {
    bool addSong = false;
    bool deleteIt = false;
    bool rename = false;
    bool newFolder = false;
    bool moveUp = false;
    bool moveDown = false;
    bool operator==(const Enabled&) const = default;
};

Enabled enabledCommands(const Standing& standing);

// One entry of the "&Add This Song..." submenu: the folder's name and the index of its line.
struct FolderChoice {
    std::string caption;
    int folder = 0;
    bool operator==(const FolderChoice&) const = default;
};
// Every folder, in order; the shell shows "[no folders]", disabled, for none.
std::vector<FolderChoice> folderChoices(const std::vector<std::string>& lines);

}  // namespace folders
