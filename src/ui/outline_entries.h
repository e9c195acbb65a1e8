#pragma once
// How the entries of a list are drawn in its outline control: a heading as a folder, closed
// until it is opened, anything else as a leaf; the item data is the record number. What an
// entry is stays with the entry (database::Entry): nothing reads a picture to learn it.

#include <functional>
#include <optional>
#include <vector>

#include "database/catalogue.h"
#include "platform/outline/outline_model.h"

namespace ui {

platform::OutlineEntry outlineEntry(const database::Entry& entry);
std::vector<platform::OutlineEntry> outlineEntries(const std::vector<database::Entry>& entries);

// Draws list anew from entries that changed. The entry that stood at index i before stands
// at after(i) now, or has gone (none). Each heading that stays keeps its picture and
// whether it is open, and one drawn open shows what it holds now; the current entry stays
// current.
void redraw(platform::OutlineModel& list, const std::vector<database::Entry>& entries,
            const std::function<std::optional<int>(int before)>& after);

}  // namespace ui
