#pragma once
// List 3 as the store's lines make it: the store is the list's only source, and the list
// is drawn from it anew after every change. RebuildFolders draws it with every folder
// closed; after a command the folders the user had open stay open and the entry they were
// on stays current.

#include <string>
#include <vector>

#include "database/catalogue.h"
#include "platform/outline/outline_model.h"

namespace folders {

// One entry per line, in order (lineEntry, fave_array.h).
std::vector<database::Entry> folderEntries(const std::vector<std::string>& lines);

// Draws list 3 from the lines, every folder closed and nothing current.
void drawFolders(platform::OutlineModel& list, const std::vector<std::string>& lines);

// Draws list 3 from the lines after a command moved them: count lines came in at index at,
// or, for a negative count, that many went from there. The entries that stay keep what the
// user made of them at their new place.
void redrawFolders(platform::OutlineModel& list, const std::vector<std::string>& lines, int at,
                   int count);

}  // namespace folders
