#include "game/song_list.h"

#include <algorithm>

#include "database/catalogue.h"
#include "game/quote_lines.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/outline_model.h"

namespace game {

bool isSong(const platform::OutlineModel& songs, int entry) {
    return songs.isValid(entry) && songs.picture(entry) == platform::Leaf;
}

std::string_view songRecord(const platform::OutlineModel& songs,
                            const std::vector<std::string>& records, int entry) {
    if (!songs.isValid(entry)) return {};
    const int number = songs.itemData(entry);
    if (number < 0 || number >= static_cast<int>(records.size())) return {};
    return records[static_cast<std::size_t>(number)];
}

namespace {

bool quotable(const platform::OutlineModel& songs, const std::vector<std::string>& records,
              int entry) {
    return isSong(songs, entry) &&
           !quotableLines(songRecord(songs, records, entry), songs.text(entry)).empty();
}

}  // namespace

bool hasQuotableSong(const platform::OutlineModel& songs, const std::vector<std::string>& records) {
    for (int n = 0; n < songs.count(); ++n)
        if (quotable(songs, records, n)) return true;
    return false;
}

std::optional<int> anotherQuotableSong(const platform::OutlineModel& songs,
                                       const std::vector<std::string>& records, int entry,
                                       platform::Clock& clock) {
    std::vector<int> candidates;
    for (int n = 0; n < songs.count(); ++n)
        if (n != entry && quotable(songs, records, n)) candidates.push_back(n);
    if (candidates.empty()) return std::nullopt;
    const int last = static_cast<int>(candidates.size()) - 1;
    return candidates[static_cast<std::size_t>(std::clamp(clock.randomBetween(0, last), 0, last))];
}

void toggleSoloSongs(platform::OutlineModel& songs,
                     const std::vector<database::SoloLine>& soloQuote, bool ticked, int baseCount) {
    songs.setCurrent(-1);
    if (ticked) {
        for (const database::SoloLine& line : soloQuote) {
            const bool heading = !line.text.empty() && line.text.front() == ' ';
            platform::OutlineEntry entry;
            entry.text = std::string(cp1252::trimEnd(line.text));
            entry.itemData = line.itemData;
            entry.level = heading ? 1 : 2;
            entry.picture = heading ? platform::Closed : platform::Leaf;
            songs.append(std::move(entry));
        }
        return;
    }
    while (songs.count() > std::max(baseCount, 0)) songs.remove(songs.count() - 1);
}

}  // namespace game
