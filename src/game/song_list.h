#pragma once
// The game's song list, shown as Outline(4): its albums and songs as catalogue entries,
// which of them are songs, the record behind each, and the solo-album songs that join it
// while "Include solo albums" is ticked. Drawing it is the shell's part.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/catalogue.h"

namespace platform {
class Clock;
}

namespace game {

using SongEntries = std::vector<database::Entry>;

bool isSong(const SongEntries& songs, int entry);

// The record an entry names, references not followed; empty outside the table.
std::string_view songRecord(const SongEntries& songs, const std::vector<std::string>& records,
                            int entry);

// Whether some song of the list has a line the game may quote.
bool hasQuotableSong(const SongEntries& songs, const std::vector<std::string>& records);

// A song of the list, other than entry, that has a line to quote, drawn evenly among them.
std::optional<int> anotherQuotableSong(const SongEntries& songs,
                                       const std::vector<std::string>& records, int entry,
                                       platform::Clock& clock);

// Ticked: the solo lines join the end of the list (a line starting with a space is an
// album heading, any other a song). Cleared: the list goes back to its baseCount entries;
// it never loses an entry of its own, even when no solo line had joined it.
void toggleSoloSongs(SongEntries& songs, const std::vector<database::SoloLine>& soloQuote,
                     bool ticked, int baseCount);

}  // namespace game
