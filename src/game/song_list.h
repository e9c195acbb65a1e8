#pragma once
// The game's song list Outline(4): which of its entries are songs, the record behind each,
// and the solo-album songs that join it while "Include solo albums" is ticked.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace database {
struct SoloLine;
}
namespace platform {
class Clock;
class OutlineModel;
}  // namespace platform

namespace game {

bool isSong(const platform::OutlineModel& songs, int entry);

// The record an entry's item data names, references not followed; empty outside the table.
std::string_view songRecord(const platform::OutlineModel& songs,
                            const std::vector<std::string>& records, int entry);

// Whether some song of the list has a line the game may quote.
bool hasQuotableSong(const platform::OutlineModel& songs, const std::vector<std::string>& records);

// A song of the list, other than entry, that has a line to quote, drawn evenly among them.
std::optional<int> anotherQuotableSong(const platform::OutlineModel& songs,
                                       const std::vector<std::string>& records, int entry,
                                       platform::Clock& clock);

// Ticked: the solo lines join the end of the list (a line starting with a space is an
// album heading, any other a song). Cleared: the list goes back to its baseCount entries;
// it never loses an entry of its own, even when no solo line had joined it.
void toggleSoloSongs(platform::OutlineModel& songs,
                     const std::vector<database::SoloLine>& soloQuote, bool ticked, int baseCount);

}  // namespace game
