#pragma once
// A whole text search as the user runs it with Find Next, from nothing chosen to "The
// search has completed.", over catalogue lists 0 to 2: each step's action is carried out
// as the main window carries it out (an opened entry shows its page, a match is selected
// in its box). It must end, visit entries in order, and select only what matches.

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "browse/navigation.h"
#include "browse/page_view.h"
#include "database/catalogue.h"
#include "platform/outline/outline_model.h"
#include "platform/text/cp1252.h"
#include "require.h"
#include "search/text_search.h"

namespace fuzzing {

inline void requireSelection(const search::Select& select, const std::array<search::Box, 6>& boxes,
                             std::string_view needle) {
    require(select.area >= search::InfoArea && select.area <= search::CreditsArea,
            "a selection outside the boxes");
    const std::string_view text = boxes[static_cast<std::size_t>(select.area)].text;
    require(select.start >= 0 && select.length == static_cast<int>(needle.size()) &&
                static_cast<std::size_t>(select.start) + needle.size() <= text.size(),
            "a selection outside its box");
    require(cp1252::upper(text.substr(static_cast<std::size_t>(select.start), needle.size())) ==
                cp1252::upper(needle),
            "a selection that is not the needle");
}

// The boxes of the page an entry shows; a view without content leaves them as they are.
inline void fillBoxes(const browse::PageView& view, std::array<std::string, 6>& texts) {
    if (const auto* info = std::get_if<browse::InfoView>(&view.content))
        texts[search::InfoArea] = info->text;
    if (const auto* album = std::get_if<browse::AlbumView>(&view.content))
        texts[search::AlbumArea] = album->text;
    if (const auto* song = std::get_if<browse::SongView>(&view.content)) {
        texts[search::LyricsArea] = song->lyrics;
        texts[search::CommentsArea] = song->comments;
        texts[search::CreditsArea] = song->credits;
    }
}

// The record an entry names, as the table holds it: "#" for a number beyond the table.
inline std::string_view tableRecord(const std::vector<std::string>& records, int number) {
    if (number < 0 || number >= static_cast<int>(records.size())) return "#";
    return records[static_cast<std::size_t>(number)];
}

inline void searchPass(const std::array<const platform::OutlineModel*, 3>& lists,
                       const std::vector<std::string>& records, std::string_view needle) {
    // The Find window takes no search for nothing.
    if (needle.empty()) return;
    search::SearchState state;
    // Each step opens a later entry or selects a later match in the entry's boxes, which
    // hold at most its record: never more steps than that.
    std::size_t most = 1;
    for (int k = 0; k < 3; ++k) {
        state.lists[k] = {lists[k]->count(), -1, k == 0};
        for (int index = 0; index < lists[k]->count(); ++index)
            most += 5 + database::resolveRecord(records, lists[k]->itemData(index)).size();
    }
    state.record = [&](int list, int index) {
        return database::resolveRecord(records, lists[list]->itemData(index));
    };
    state.needle = needle;
    std::array<std::string, 6> texts;
    int page = -1;
    int lastList = 0, lastIndex = -1;
    for (std::size_t steps = 0;; ++steps) {
        require(steps <= most, "a search that never completes");
        for (std::size_t area = 1; area < texts.size(); ++area)
            state.boxes[area].text = texts[area];
        const search::Action action = search::textSearchStep(state);
        if (std::holds_alternative<search::Completed>(action)) return;
        if (const auto* select = std::get_if<search::Select>(&action)) {
            requireSelection(*select, state.boxes, needle);
            state.area = select->area;
            state.boxes[static_cast<std::size_t>(select->area)].caret = select->start;
            continue;
        }
        const search::Open open = std::get<search::Open>(action);
        require(open.list >= 0 && open.list < 3 && lists[open.list]->isValid(open.index),
                "an entry to open that the lists do not hold");
        require(open.list > lastList || (open.list == lastList && open.index > lastIndex),
                "a search that goes back");
        lastList = open.list;
        lastIndex = open.index;
        const std::string_view record = state.record(open.list, open.index);
        require(cp1252::upper(record).find(cp1252::upper(needle)) != std::string::npos,
                "an entry opened whose record does not hold the needle");

        for (int k = 0; k < 3; ++k) state.lists[k].visible = k == open.list;
        state.lists[open.list].selected = open.index;
        const platform::OutlineModel& model = *lists[open.list];
        const int section = browse::sectionOf(model, open.index);
        const browse::PageView view = browse::pageView(
            {open.list, model.text(open.index), model.text(section >= 0 ? section : open.index),
             tableRecord(records, model.itemData(open.index))},
            records, true);
        fillBoxes(view, texts);
        if (view.page) page = *view.page;
        for (std::size_t area = 1; area < texts.size(); ++area) {
            state.boxes[area].text = texts[area];
            state.boxes[area].caret = 0;
        }
        if (const auto shown = search::matchOnPage(page, state.boxes, needle)) {
            requireSelection(*shown, state.boxes, needle);
            state.area = shown->area;
            state.boxes[static_cast<std::size_t>(shown->area)].caret = shown->start;
        } else {
            // A match the page does not show: the user clicks into the page's box to go
            // on, as Find Next from the list would open the same entry again.
            state.area = page == 1   ? search::AlbumArea
                         : page == 2 ? search::CreditsArea
                                     : search::InfoArea;
        }
    }
}

}  // namespace fuzzing
