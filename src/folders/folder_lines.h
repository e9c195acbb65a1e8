#pragma once
// The folder commands on the store's lines: add a song, create, rename, delete, move a
// song within its folder. Each one changes nothing when its case does not hold (an index
// off the list, a folder where a song is wanted, a name that is taken) and says so in
// what it returns. Asking for names and answering the user are the shell's part; so is
// keeping list 3 in step, which each result tells it how to do.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace folders {

using Lines = std::vector<std::string>;

// A typed name as the store keeps it. A name never holds a line break (each one becomes
// a blank), and loses the blanks at its end; a folder's loses those at its start too,
// since a line that starts with a space reads back as a song's.
std::string folderName(std::string_view typed);
std::string songName(std::string_view typed);

// Where a song added to the folder at line `folder` goes: after the folder's last song,
// or right after the folder line when it holds none.
int insertionPoint(const Lines& lines, int folder);

// Files record under the typed name at the end of the folder at line `folder`. The
// index of the new line; none when `folder` is not a folder line.
std::optional<int> addSong(Lines& lines, int folder, int record, std::string_view typed);

// Whether a folder line carries the name, compared without regard to case.
bool hasFolderNamed(const Lines& lines, std::string_view name);

// Appends a folder under the typed name. The index of its line; none when a folder of
// that name exists already.
std::optional<int> createFolder(Lines& lines, std::string_view typed);

// Renames the folder or song of line `index` to the typed name and returns the name its
// list entry now shows; none, with nothing changed, when the name comes out empty or the
// index is off the list. A song keeps its record number.
std::optional<std::string> rename(Lines& lines, int index, std::string_view typed);

// Deletes line `index`, and for a folder the songs it holds. How many lines went.
int removeEntry(Lines& lines, int index);

// Moves the song of line `index` one place up (step -1) or down (step +1) within its
// folder. Its new index; none for a folder, or at the top or bottom of its folder.
std::optional<int> moveSong(Lines& lines, int index, int step);

}  // namespace folders
