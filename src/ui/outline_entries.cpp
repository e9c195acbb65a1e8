/*
 * Translates catalogue entries into outline rows and redraws a list without losing what the user
 * had open. redraw() builds the new rows, copies the old state onto them through the index
 * mapping, and only then replaces the model's contents.
 */
#include "ui/outline_entries.h"

namespace ui {

using database::EntryKind;
using platform::OutlineEntry;

// An entry without a record number carries 0 as its item data.
OutlineEntry outlineEntry(const database::Entry& entry) {
    return {entry.title, entry.level,
            entry.kind == EntryKind::Heading ? platform::Closed : platform::Leaf,
            entry.record.value_or(0), false};
}

std::vector<OutlineEntry> outlineEntries(const std::vector<database::Entry>& entries) {
    std::vector<OutlineEntry> drawn;
    drawn.reserve(entries.size());
    for (const database::Entry& entry : entries) drawn.push_back(outlineEntry(entry));
    return drawn;
}

void redraw(platform::OutlineModel& list, const std::vector<database::Entry>& entries,
            const std::function<std::optional<int>(int before)>& after) {
    std::vector<OutlineEntry> drawn = outlineEntries(entries);
    const auto stays = [&](int before) -> std::optional<int> {
        const std::optional<int> now = after(before);
        // An index outside the new rows counts as gone, so the lookups below stay in range.
        if (!now || *now < 0 || *now >= static_cast<int>(drawn.size())) return std::nullopt;
        return now;
    };
    std::vector<int> shownOpen;
    // If a row was put in ahead of heading 2, after(2) is 3 and new row 3 takes over the old
    // picture and open state. New headings, which no old index maps to, stay closed.
    for (int before = 0; before < list.count(); ++before) {
        const std::optional<int> now = stays(before);
        if (!now || entries[static_cast<std::size_t>(*now)].kind != EntryKind::Heading) continue;
        OutlineEntry& entry = drawn[static_cast<std::size_t>(*now)];
        entry.picture = list.picture(before);
        entry.expanded = list.expanded(before);
        // Drawn open yet not expanded: remembered by its new index, since it can be expanded only
        // after assign() has put the new rows in.
        if (entry.picture == platform::Open && !entry.expanded) shownOpen.push_back(*now);
    }
    // Asked before assign(), while the list's current index still refers to the old rows.
    const std::optional<int> current = stays(list.current());
    list.assign(std::move(drawn));
    // An open folder that had nothing to show opens onto what it has gained.
    for (int heading : shownOpen) list.expand(heading);
    if (current) list.setCurrent(*current);
}

}  // namespace ui
