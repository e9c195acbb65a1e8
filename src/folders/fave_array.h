#pragma once
// The folder store: the Bootlegs list's lines, one per entry of list 3 and in its order.
// A folder line is the folder's name; a song line is a space, the song's record number, a
// space and the name it is filed under. This type keeps the lines and reads them; the
// folder commands and list 3, which is drawn from the lines alone, build on it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/catalogue.h"

namespace folders {

// A folder line is any line that does not start with a space, the empty one included.
bool isFolderLine(std::string_view line);

// The record number a line names: the digits after a song line's leading space. A folder
// line (or a song line without a number) names none.
std::optional<int> songLineRecord(std::string_view line);

// The name a song line shows: everything after its second space, whatever the number's
// width; empty when there is no second space.
std::string_view songLineName(std::string_view line);

// The entry a line stands for in list 3: a folder line a level-1 heading without a record,
// a song line a level-2 song under the name it is filed as, with its record (if it names
// one).
database::Entry lineEntry(std::string_view line);

struct FaveArray {
    std::vector<std::string> lines;

    // The entry index of list 3 stands for; none off the list.
    std::optional<database::Entry> entry(int index) const;
};

}  // namespace folders
