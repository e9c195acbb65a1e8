#include "search/text_search.h"

#include <algorithm>

#include "database/records.h"
#include "platform/text/cp1252.h"

namespace search {

namespace {

constexpr std::size_t kNone = std::string_view::npos;
// The one entry of the information list that the search never visits.
constexpr int kSkippedEntry = 16;

// Where the needle first lies in text at or after from; a start past the end finds nothing.
std::size_t find(std::string_view text, std::size_t from, std::string_view needle) {
    if (from >= text.size()) return kNone;
    return text.find(needle, from);
}

bool contains(std::string_view text, std::string_view needle) {
    return find(text, 0, needle) != kNone;
}

// Whether the parts of the record that the search reads hold the needle. Of a song that is
// all that follows the comments, even a single character the page leaves out.
bool recordMatches(std::string_view record, std::string_view needle) {
    const auto holds = [needle](std::string_view part) {
        return contains(cp1252::upper(part), needle);
    };
    switch (database::recordKind(record)) {
        case database::RecordKind::Information:
            return holds(database::splitInfo(record).text);
        case database::RecordKind::Album:
            return holds(database::splitAlbum(record).text);
        case database::RecordKind::Song: {
            const database::SongRecord song = database::splitSong(record);
            return holds(song.credits) || holds(song.comments) || holds(song.afterComments);
        }
        default:
            return false;
    }
}

// The needle in a box after its caret, from the character after the one at the caret.
std::optional<Select> inBox(const std::array<Box, 6>& boxes, int area, int caret,
                            std::string_view needle) {
    const std::size_t from = static_cast<std::size_t>(caret + 1);
    const std::size_t at = find(cp1252::upper(boxes[area].text), from, needle);
    if (at == kNone) return std::nullopt;
    return Select{area, static_cast<int>(at), static_cast<int>(needle.size())};
}

// Inside the entry on screen, from the caret of the box the last focus was in. Lyrics
// carry on through the comments and the credits, the comments through the credits.
std::optional<Select> inShownEntry(const SearchState& state, std::string_view needle) {
    const int area = state.area;
    if (area < InfoArea || area > CreditsArea) return std::nullopt;
    int caret = state.boxes[area].caret;
    if (area == InfoArea || area == AlbumArea) return inBox(state.boxes, area, caret, needle);
    // Carrying on, the next box is read from its first character.
    if (area == LyricsArea) {
        if (auto found = inBox(state.boxes, LyricsArea, caret, needle)) return found;
        caret = -1;
    }
    if (area != CreditsArea) {
        if (auto found = inBox(state.boxes, CommentsArea, caret, needle)) return found;
        caret = -1;
    }
    return inBox(state.boxes, CreditsArea, caret, needle);
}

}  // namespace

std::string searchingFor(std::string_view needle) {
    return "Searching for " + cp1252::upper(needle) + "...";
}

Action textSearchStep(const SearchState& state) {
    const std::string needle = cp1252::upper(state.needle);

    int list = 0;
    for (int k = 0; k < 3; ++k)
        if (state.lists[k].visible) list = k;
    int index = state.lists[list].selected;
    if (index < 0 || !state.fromSelection) {
        index = 0;
        list = 0;
    } else {
        if (list == 0 && index == kSkippedEntry) index = kSkippedEntry + 1;
        if (auto found = inShownEntry(state, needle)) return *found;
        // From the lists, the entry under the selection is read from its start.
        if (state.area == Lists) index = std::max(index - 1, -1);
    }

    for (;;) {
        ++index;
        if (list == 0 && index == kSkippedEntry) index = kSkippedEntry + 1;
        if (list == 0 && index > state.lists[0].count - 1) {
            list = 1;
            index = 0;
        }
        if (list == 1 && index > state.lists[1].count - 1) {
            list = 2;
            index = 0;
        }
        if (list == 2 && index > state.lists[2].count - 1) return Completed{};
        if (recordMatches(state.record(list, index), needle)) return Open{list, index};
    }
}

std::optional<Select> matchOnPage(int page, const std::array<Box, 6>& boxes,
                                  std::string_view needle) {
    const std::string capitals = cp1252::upper(needle);
    std::array<int, 3> order{};
    int count = 0;
    switch (page) {
        case 0:
            order[count++] = InfoArea;
            break;
        case 1:
            order[count++] = AlbumArea;
            break;
        case 2:
            for (int area : {LyricsArea, CommentsArea, CreditsArea}) order[count++] = area;
            break;
        default:
            break;
    }
    for (int k = 0; k < count; ++k)
        if (auto found = inBox(boxes, order[k], -1, capitals)) return found;
    return std::nullopt;
}

}  // namespace search
