/*
 * Answers questions about the song list by entry index and adds or removes the solo songs at its
 * end. An entry is quotable when it is a song and quotableLines() finds something in its record;
 * both hasQuotableSong() and anotherQuotableSong() rest on that one test. Nothing is kept between
 * calls: the caller owns the list, the records and the base length.
 */
#include "game/song_list.h"

#include <algorithm>

#include "game/quote_lines.h"
#include "platform/clock.h"
#include "platform/text/cp1252.h"

namespace game {

namespace {

bool valid(const SongEntries& songs, int entry) {
    return entry >= 0 && entry < static_cast<int>(songs.size());
}

// No range check of its own: call it only after valid() or isSong() has accepted the entry.
const database::Entry& at(const SongEntries& songs, int entry) {
    return songs[static_cast<std::size_t>(entry)];
}

bool quotable(const SongEntries& songs, const std::vector<std::string>& records, int entry) {
    return isSong(songs, entry) &&
           !quotableLines(songRecord(songs, records, entry), at(songs, entry).title).empty();
}

}  // namespace

bool isSong(const SongEntries& songs, int entry) {
    return valid(songs, entry) && at(songs, entry).kind == database::EntryKind::Song;
}

// The result is a view into records, so it must not outlive them or a change to them.
std::string_view songRecord(const SongEntries& songs, const std::vector<std::string>& records,
                            int entry) {
    if (!valid(songs, entry)) return {};
    // An entry without a record becomes -1 and leaves by the same range check as a bad number.
    const int number = at(songs, entry).record.value_or(-1);
    if (number < 0 || number >= static_cast<int>(records.size())) return {};
    return records[static_cast<std::size_t>(number)];
}

bool hasQuotableSong(const SongEntries& songs, const std::vector<std::string>& records) {
    for (int n = 0; n < static_cast<int>(songs.size()); ++n)
        if (quotable(songs, records, n)) return true;
    return false;
}

std::optional<int> anotherQuotableSong(const SongEntries& songs,
                                       const std::vector<std::string>& records, int entry,
                                       platform::Clock& clock) {
    std::vector<int> candidates;
    for (int n = 0; n < static_cast<int>(songs.size()); ++n)
        if (n != entry && quotable(songs, records, n)) candidates.push_back(n);
    if (candidates.empty()) return std::nullopt;
    const int last = static_cast<int>(candidates.size()) - 1;
    // The draw picks a position among the candidates, not an entry: with candidates 2, 5 and 7,
    // last is 2 and a draw of 1 gives entry 5. The clamp keeps the index inside the vector
    // whatever the clock returns.
    return candidates[static_cast<std::size_t>(std::clamp(clock.randomBetween(0, last), 0, last))];
}

void toggleSoloSongs(SongEntries& songs, const std::vector<database::SoloLine>& soloQuote,
                     bool ticked, int baseCount) {
    // Nothing checks whether the solo lines are already in, so a second ticked call without a
    // cleared one between them appends them again.
    if (ticked) {
        for (const database::SoloLine& line : soloQuote) {
            // front() needs a non-empty string, hence the order of the test; an empty line counts
            // as a song.
            const bool heading = !line.text.empty() && line.text.front() == ' ';
            songs.push_back({std::string(cp1252::trimEnd(line.text)), heading ? 1 : 2,
                             heading ? database::EntryKind::Heading : database::EntryKind::Song,
                             line.itemData});
        }
        return;
    }
    // Only ever shortens: with a baseCount of 100, 130 entries are cut to 100, while 90 stay 90. A
    // negative baseCount is taken as 0.
    if (static_cast<int>(songs.size()) > std::max(baseCount, 0))
        songs.resize(static_cast<std::size_t>(std::max(baseCount, 0)));
}

}  // namespace game
