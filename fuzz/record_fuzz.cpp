// Any record text in a good catalogue, shown as each kind of record: the input as it
// stands and behind each tag ("~" information, "|" album, "&" song), reached directly and
// through reference chains, from an entry of each list. Every page must match its record,
// every exported article must be whole lines, and a text search for part of the record
// must find it and end.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "browse/navigation.h"
#include "database/loader.h"
#include "page_checks.h"
#include "search_pass.h"
#include "ui/outline_entries.h"

namespace {

using fuzzing::require;

// Record 30 takes the input; 31 refers to it, 32 to 31. Information list: more than
// seventeen entries, so that the entry the text search skips is there; the sections are
// a member (captioned with the name), the author's own (one word) and the uncaptioned one.
constexpr std::string_view kCatalogue =
    "690816Kessick, The Anchor Rooms\r\n"
    "*\r\n"
    "721103Saltwater Engine released\r\n"
    "*\r\n"
    "000|Pell Danvoy\r\n"
    "001Pell's profile\r\n"
    "030Input as an article\r\n"
    "031Input through one reference\r\n"
    "000|Tavro\r\n"
    "032Input through two references\r\n"
    "030Frequently Asked Questions\r\n"
    "001A\r\n"
    "001B\r\n"
    "001C\r\n"
    "000|Band History\r\n"
    "030The early years\r\n"
    "001D\r\n"
    "001E\r\n"
    "001F\r\n"
    "001G\r\n"
    "030Skipped by the search\r\n"
    "031After the skipped one\r\n"
    "*\r\n"
    "030.|Wolf Hour\r\n"
    "031.Harbour Song\r\n"
    "032 Chained Twice\r\n"
    "000 |Extras\r\n"
    "030 Input in the band list\r\n"
    "*\r\n"
    "000 |Corin Solo\r\n"
    "030 ^First Solo\r\n"
    "031 \\Solo Song\r\n"
    "*\r\n"
    "#`\r\n"
    "~84`Pell's own page.`\r\n";
constexpr int kInputRecord = 30;

struct Fixture {
    database::Catalogue catalogue;
    std::array<platform::OutlineModel, 3> models;

    Fixture() {
        database::LoadOutcome outcome = database::loadCatalogue(kCatalogue);
        require(outcome.ok(), "the fixed catalogue does not load");
        catalogue = std::move(outcome.catalogue);
        for (int k = 28; k < kInputRecord; ++k) catalogue.records[k] = "@";
        catalogue.records[31] = "^032";
        catalogue.records[32] = "^033";
        for (int list = 0; list < 3; ++list)
            models[list].assign(ui::outlineEntries(catalogue.lists[list]));
    }
};

// Every entry of lists 0 to 2 that leads to the input record, and a song filed in a
// bootleg folder under a name taken from the input.
void showEverywhere(const Fixture& f, std::string_view filedName, bool showGraphics) {
    const std::vector<std::string>& records = f.catalogue.records;
    for (int list = 0; list < 3; ++list) {
        const platform::OutlineModel& model = f.models[list];
        for (int entry = 0; entry < model.count(); ++entry) {
            if (model.itemData(entry) < kInputRecord) continue;
            const int section = browse::sectionOf(model, entry);
            const browse::EntryToShow shown{
                list, model.text(entry), model.text(section >= 0 ? section : entry),
                records[static_cast<std::size_t>(model.itemData(entry))]};
            const browse::PageView view = fuzzing::checkedPageView(shown, records, showGraphics);
            // A reference shows what it refers to.
            browse::EntryToShow direct = shown;
            direct.record = database::resolveReferences(records, shown.record);
            const browse::PageView target = browse::pageView(direct, records, showGraphics);
            require(view.page == target.page && view.mask == target.mask &&
                        view.title == target.title && view.captions == target.captions &&
                        view.content == target.content,
                    "a reference that shows other than its record");
        }
    }
    for (int record = kInputRecord; record <= 32; ++record)
        fuzzing::checkedPageView(
            {database::Bootlegs, filedName, "Live", records[static_cast<std::size_t>(record)]},
            records, showGraphics);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture f;
    const std::string input(reinterpret_cast<const char*>(data), size);
    // The first line names the song in a folder and is the needle of one search.
    const std::string_view firstLine = std::string_view(input).substr(0, input.find('\r'));
    const std::string_view needle = firstLine.substr(0, 16);
    bool showGraphics = input.size() % 2 == 0;
    for (std::string_view tag : {"", "~", "|", "&"}) {
        std::string& record = f.catalogue.records[kInputRecord];
        record = std::string(tag) + input;
        showEverywhere(f, firstLine, showGraphics);
        showGraphics = !showGraphics;
        fuzzing::searchPass({&f.models[0], &f.models[1], &f.models[2]}, f.catalogue.records,
                            needle);
        // The record's own end: lies in the shown text more often than not.
        const std::string_view tail = std::string_view(record).substr(record.size() / 2, 5);
        fuzzing::searchPass({&f.models[0], &f.models[1], &f.models[2]}, f.catalogue.records, tail);
    }
    return 0;
}
