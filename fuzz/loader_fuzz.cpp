// The loader on any text, as a damaged or hand-edited data file may expand to. A text it
// refuses leaves nothing behind but the reason; a text it takes gives a catalogue whose
// every part the program can show: the lists' entries and their pages, the calendar's
// days, the Find window's titles and a whole text search.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/day_entries.h"
#include "database/loader.h"
#include "page_checks.h"
#include "search/title_list.h"
#include "search_pass.h"
#include "ui/outline_entries.h"

namespace {

using fuzzing::require;

// Enough to reach every kind of entry the input makes without making long inputs slow.
constexpr int kEntriesShown = 48;
// Each line checked costs two dayText calls, so a group costs at most 32.
constexpr std::size_t kDaysShown = 16;

// The record table keeps its kRecordSlots slots even after a refusal, so an empty catalogue means
// a full-sized table of empty strings, not a table of size zero.
void checkRefused(const database::LoadOutcome& outcome) {
    const database::Catalogue& c = outcome.catalogue;
    bool empty =
        c.soloQuote.empty() && c.noTextList.empty() && c.records.size() == database::kRecordSlots;
    // Folding with && keeps a false found in an earlier list, so one leftover anywhere still fails
    // the single check at the end.
    for (const auto& list : c.calendar) empty = empty && list.empty();
    for (const auto& list : c.lists) empty = empty && list.empty();
    for (const std::string& record : c.records) empty = empty && record.empty();
    require(empty, "a refused text leaves a part of its catalogue");
}

// The table's size has to be checked first: the NoTextList check below indexes records with
// numbers up to kRecordSlots - 1. The game song list has rules of its own and is checked apart
// from the catalogue lists.
void checkShape(const database::Catalogue& c) {
    require(c.records.size() == database::kRecordSlots, "a record table of another size");
    for (int list = database::Information; list <= database::Solo; ++list) {
        const database::EntryKind leaf = list == database::Information
                                             ? database::EntryKind::Article
                                             : database::EntryKind::Song;
        for (const database::Entry& entry : c.lists[list]) {
            require(entry.level >= 1 && entry.level <= 3, "an entry level outside 1..3");
            const bool heading = entry.kind == database::EntryKind::Heading;
            require(heading || entry.kind == leaf, "an entry of a kind its list does not hold");
            // Together with the range above, this makes level 1 always a heading and level 3
            // always a leaf, while level 2 may be either.
            require(heading ? entry.level <= 2 : entry.level >= 2, "a heading below level 2");
            // The record must be present before it is dereferenced; an entry without one fails
            // here too, headings included.
            require(entry.record && *entry.record >= 0 && *entry.record <= 999,
                    "a record number of four digits");
            require(entry.title.find('\n') == std::string::npos, "an entry text across lines");
        }
    }
    for (const database::Entry& entry : c.lists[database::GameSongs])
        require(entry.level == 1 || entry.level == 2, "a game song list entry below level 2");
    require(c.lists[database::GameSongs].size() <= c.lists[database::Band].size() &&
                c.soloQuote.size() <= c.lists[database::Solo].size(),
            "a game list longer than its catalogue list");

    // NoTextList names exactly the records that hold only "#".
    require(c.noTextList.size() % 4 == 0, "NoTextList not in numbers of three digits");
    // Each number takes four characters, its three digits and a blank, the last one included: "007
    // 042 " has 8 characters and names two records.
    std::size_t named = 0;
    for (std::size_t at = 0; at < c.noTextList.size(); at += 4, ++named) {
        const std::string_view number = std::string_view(c.noTextList).substr(at, 4);
        require(number[3] == ' ', "NoTextList not separated by blanks");
        // "042 " gives 0 * 100 + 4 * 10 + 2 = 42. The range test stands before the table lookup,
        // so that a number outside the table fails without being used as an index.
        const int k = (number[0] - '0') * 100 + (number[1] - '0') * 10 + (number[2] - '0');
        require(k >= 0 && k < database::kRecordSlots && c.records[k] == "#",
                "NoTextList names a record with text");
    }
    // The loop proves that what is named holds only "#"; the count proves that the list is neither
    // shorter nor longer than the number of such records.
    require(named == static_cast<std::size_t>(std::count(c.records.begin(), c.records.end(), "#")),
            "a record of only \"#\" missing from NoTextList");

    // Line breaks inside a record are CR LF, as the text boxes expect them.
    for (const std::string& record : c.records)
        for (std::size_t at = record.find('\n'); at != std::string::npos;
             at = record.find('\n', at + 1))
            require(at > 0 && record[at - 1] == '\r', "a line feed without its carriage return");
}

// Shows the first entries of each list as pages, passing the last argument as true for even
// entries and false for odd ones, so that both settings are reached in one input.
void checkPages(const database::Catalogue& c, const std::array<platform::OutlineModel, 3>& models) {
    for (int list = 0; list < 3; ++list) {
        const platform::OutlineModel& model = models[list];
        for (int entry = 0; entry < std::min(model.count(), kEntriesShown); ++entry) {
            // A negative section means that the entry has none; its own text then stands in for
            // the section's.
            const int section = browse::sectionOf(model, entry);
            fuzzing::checkedPageView(
                {list, model.text(entry), model.text(section >= 0 ? section : entry),
                 fuzzing::tableRecord(c.records, model.itemData(entry))},
                c.records, entry % 2 == 0);
        }
    }
}

void checkDays(const calendar::Lists& lists) {
    // With both groups off the answer must be kNothingFound whatever the lists hold, so any day
    // serves as the key.
    require(calendar::dayText(lists, "0101", false, false) == calendar::kNothingFound,
            "a day with no group ticked shows something");
    for (int group = calendar::LiveEvents; group <= calendar::Releases; ++group) {
        const std::vector<std::string>& list = lists[group];
        for (std::size_t k = 0; k < std::min(list.size(), kDaysShown); ++k) {
            const std::string& line = list[k];
            // A line starts with six characters of date. On a shorter one substr(6) would throw;
            // one of exactly six is kept and has an empty text.
            if (line.size() < 6) continue;
            // For "850713Text" the key is "0713" and the line must be shown as "1985: Text" with
            // CR LF after it.
            const std::string key = line.substr(2, 4);
            const std::string all = calendar::dayText(lists, key, true, true);
            // The same day with only this line's group on, to compare with the day that has both.
            const std::string own = calendar::dayText(lists, key, group == calendar::LiveEvents,
                                                      group == calendar::Releases);
            const std::string shown = "19" + line.substr(0, 2) + ": " + line.substr(6) + "\r\n";
            require(fuzzing::contains(own, shown) && fuzzing::contains(all, shown),
                    "a calendar line missing from its day");
            require(all.ends_with("\r\n") && own.ends_with("\r\n"), "a day not ended by CR LF");
            // Only the first group can be tested as a prefix of the full day; releases may have
            // live events before them, so for those the containment test above has to do.
            if (group == calendar::LiveEvents)
                require(all.starts_with(own), "the live events not first on their day");
        }
    }
}

// The title list the Find window compiles, for one prefix.
void checkTitles(const std::array<platform::OutlineModel, 3>& models, std::string_view noTextList,
                 std::string_view prefix) {
    // The sources point into models, which must therefore outlive the stepped compile further down
    // as well.
    const search::TitleSources sources{{&models[0], &models[1], &models[2]}, noTextList};
    std::vector<search::TitleEntry> listed = search::compileTitles(sources, prefix, false);
    std::vector<search::TitleEntry> sorted = search::compileTitles(sources, prefix, true);

    // The prefix is matched without its trailing blanks and without regard to case: "ab " looks
    // for "AB". An empty prefix matches every title.
    const std::string capitals = cp1252::upper(cp1252::trimEnd(prefix));
    int leaves = 0;
    for (const platform::OutlineModel& model : models)
        for (int k = 0; k < model.count(); ++k)
            leaves += !model.hasSubItems(k) && cp1252::upper(model.text(k)).starts_with(capitals);
    // The leaf count is only a lower bound, because the list may also hold titles of entries that
    // have sub-items.
    require(listed.size() >= static_cast<std::size_t>(leaves), "a leaf title missing");
    for (const search::TitleEntry& entry : listed) {
        require(cp1252::upper(entry.text).starts_with(capitals), "a title without the prefix");
        // The list number is tested before it picks a model, and the index is then judged by that
        // model.
        require(entry.ref.list >= 0 && entry.ref.list < 3 &&
                    models[entry.ref.list].isValid(entry.ref.index),
                "a title that leads to no entry");
    }
    // Neighbours are compared in capitals and may be equal, so titles that differ only in case can
    // stand in either order.
    for (std::size_t k = 1; k < sorted.size(); ++k)
        require(cp1252::upper(sorted[k - 1].text) <= cp1252::upper(sorted[k].text),
                "a sorted title list out of order");
    // List and index break ties between equal texts. Without them the same titles could end up in
    // different orders, and the comparisons below would fail for no reason.
    const auto byText = [](const search::TitleEntry& a, const search::TitleEntry& b) {
        return a.text != b.text
                   ? a.text < b.text
                   : std::pair(a.ref.list, a.ref.index) < std::pair(b.ref.list, b.ref.index);
    };
    // This reorders both lists, so it has to come after the check of the sorted list's own order.
    std::sort(listed.begin(), listed.end(), byText);
    std::sort(sorted.begin(), sorted.end(), byText);
    require(listed == sorted, "the sorted list holds other titles");

    // The window compiles a chunk at a time; that gives the one list, with a bar that grows.
    search::TitleCompile compile(sources, prefix, false);
    int bar = 0;
    // The chunk size runs 1, 2, up to 7 and then starts again at 1, so that the compile is
    // interrupted at varied places.
    for (int chunk = 1; !compile.done(); chunk = chunk % 7 + 1) {
        // A step may report no width; the bar then keeps its last value, and the next width
        // reported is compared with that.
        if (const std::optional<int> width = compile.step(chunk)) {
            require(*width >= bar && *width <= search::kProgressWidth,
                    "a progress bar that shrinks");
            bar = *width;
        }
    }
    std::vector<search::TitleEntry> stepped = compile.takeEntries();
    std::sort(stepped.begin(), stepped.end(), byText);
    // Both sides are in byText order here, so this compares which entries were found, not the
    // order in which the chunks gave them.
    require(stepped == listed, "a compile in chunks that lists other titles");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const database::LoadOutcome outcome = database::loadCatalogue(text);
    if (!outcome.ok()) {
        checkRefused(outcome);
        return 0;
    }
    const database::Catalogue& c = outcome.catalogue;
    checkShape(c);

    // The pages, the titles and the text search all use these same three models, so a list number
    // means the same list in each check.
    std::array<platform::OutlineModel, 3> models;
    for (int list = 0; list < 3; ++list) models[list].assign(ui::outlineEntries(c.lists[list]));
    checkPages(c, models);
    checkDays(c.calendar);

    // The needle and the prefix as a user might type them: taken from the text itself, so
    // that they are often found.
    const std::string_view first =
        c.lists[0].empty() ? std::string_view() : std::string_view(c.lists[0].front().title);
    // The empty prefix lists every leaf, which also covers inputs whose first title is empty or
    // missing.
    checkTitles(models, c.noTextList, "");
    checkTitles(models, c.noTextList, first.substr(0, 2));
    // Without a calendar line the first title serves, and without that an empty needle. From
    // "850713Summer tour" the first 12 characters give "850713Summer". These are views into the
    // catalogue, so outcome has to live until the search is over.
    const std::string_view needle =
        c.calendar[0].empty() ? first : std::string_view(c.calendar[0].front());
    fuzzing::searchPass({&models[0], &models[1], &models[2]}, c.records, needle.substr(0, 12));
    return 0;
}
