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

// The index of every folder line, in order: the folders the "&Add This Song..." submenu
// offers, each entry tagged with its index; the shell shows "[no folders]", disabled, for none.
std::vector<int> folderLines(const std::vector<std::string>& lines);

// Most entries one menu of folders holds. Beyond that the submenu shows runs of folders,
// each a submenu of its own made when it opens, and runs of runs beyond that: Qt takes a
// time that grows with the square of a menu's entries to make it, and a menu of 200 000
// folders would take seconds to open, and scroll off any screen.
inline constexpr int kMenuEntries = 500;

// An entry of such a menu: count folders from the first on, numbered by their order among
// the folders. One folder is an entry of its own; more are a run.
struct MenuRun {
    int first = 0;
    int count = 1;
    bool operator==(const MenuRun&) const = default;
};
// The entries that show count folders from the first on in one menu: each folder when they
// are at most `most`, else runs of most, most * most, ... folders (as few as keep the menu
// within `most` entries), the last run taking what is left.
std::vector<MenuRun> menuRuns(int first, int count, int most = kMenuEntries);

}  // namespace folders
