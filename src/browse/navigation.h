#pragma once
// Opening and closing entries of a catalogue list, and the walk that opens a list at a
// given entry. Which list is visible, and showing the entry, are the shell's part.

#include <functional>
#include <string_view>

#include "platform/outline/outline_model.h"

namespace browse {

// The start-up article: entry 14 of the information list, below its section 13, shown as a
// left press on the first tab strip at this height (twips) shows it.
inline constexpr int kStartupSection = 13;
inline constexpr int kStartupArticle = 14;
inline constexpr int kStartupTabY = 540;

enum class Toggle { Nothing, Collapsed, Expanded, Empty };

// Whether an entry is a heading, which opens onto the entries below it; a leaf never opens.
using IsHeading = std::function<bool(int index)>;

// Expands or collapses the current entry of list number `list`. Empty: the entry has
// nothing below it and stays as it was; the caller says so.
Toggle toggleEntry(platform::OutlineModel& model, int list, const IsHeading& heading);

// Opens `entry` and every entry below it that has entries of its own.
void openBranch(platform::OutlineModel& model, int entry, const IsHeading& heading);

// The record of an entry: resolved (what GetRecord gives) and as the table holds it.
using RecordOf = std::function<std::string_view(int index)>;

// Opens the album or group above `entry` (in the solo list its group first) and makes
// `entry` current. False, with nothing changed, when `entry` is not in the list.
bool openAt(platform::OutlineModel& model, int list, int entry, const IsHeading& heading,
            const RecordOf& resolved, const RecordOf& raw);

// The nearest level-1 entry at or above `index`; -1 when there is none.
int sectionOf(const platform::OutlineModel& model, int index);

}  // namespace browse
