/*
 * Turns the data text into a Catalogue in one forward pass. Two calendar lists, three catalogue
 * lists and the numbered records follow one another in a fixed order, and the position of the
 * shared line reader is what tells the sections apart. A problem found at any depth is thrown as a
 * Failure, and loadCatalogue turns it into the error of its outcome. Results are appended
 * throughout, so the pass needs a catalogue that starts empty.
 */
#include "database/loader.h"

#include <charconv>
#include <optional>

#include "database/records.h"
#include "platform/text/digits.h"
#include "platform/text/lines.h"

namespace database {

namespace {

// Carries a message already worded for a person; it is caught in loadCatalogue and does not leave
// this file.
struct Failure {
    std::string message;
};

// Exactly three decimal digits: an unsigned parse, so no sign gets through either.
std::optional<int> recordNumber(std::string_view line) {
    // Makes sure the three characters handed to from_chars below exist.
    if (line.size() < 3) return std::nullopt;
    unsigned number = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + 3, number);
    // from_chars stops quietly at the first non-digit, so "12a" parses as 12 and only the end
    // check rejects it; "007" gives 7.
    if (error != std::errc{} || end != line.data() + 3) return std::nullopt;
    return static_cast<int>(number);
}

class Loader {
  public:
    explicit Loader(std::string_view text) : m_lines(text) {}

    void run(Catalogue& c) {
        static constexpr const char* kCalendarNames[] = {"the list of live events",
                                                         "the list of releases and other dates"};
        for (int list = 0; list < 2; ++list) {
            while (auto line = listLine(kCalendarNames[list])) c.calendar[list].emplace_back(*line);
        }
        static constexpr const char* kCatalogueNames[] = {"the Information list", "the Orlan list",
                                                          "the Solo/Misc list"};
        for (int list = 0; list < 3; ++list) {
            while (auto line = listLine(kCatalogueNames[list])) addEntry(c, list, *line);
        }
        readRecords(c);
    }

  private:
    // The next entry of a "*"-terminated list, or nothing at its terminator.
    std::optional<std::string_view> listLine(const char* listName) {
        auto line = m_lines.next();
        if (!line)
            throw Failure{"The data text ends inside " + std::string(listName) +
                          ": its closing \"*\" line is missing (the text has " +
                          std::to_string(m_lines.lineNumber()) + " lines)."};
        // Only a line that is exactly "*" closes a list. An empty line is handed on as an entry,
        // which the catalogue lists then refuse for want of a number.
        if (*line == "*") return std::nullopt;
        return line;
    }

    // A line is three digits, a flag character (not in the Information list), an optional marker
    // and the title. In the Solo list "045.\Name" gives record 45, flag '.', level 3 and a song
    // called "Name".
    void addEntry(Catalogue& c, int list, std::string_view line) {
        auto number = recordNumber(line);
        if (!number)
            throw Failure{"Line " + std::to_string(m_lines.lineNumber()) +
                          " of the data text should start with a three-digit record number, but "
                          "starts with \"" +
                          std::string(line.substr(0, 3)) + "\"."};
        char flag = ' ';
        std::string_view rest;
        if (list == Information) {
            rest = line.substr(3);
        } else {
            if (line.size() > 3) flag = line[3];
            // substr would throw for a start past the end, so a line of just three digits gets an
            // empty rest here.
            rest = line.size() > 4 ? line.substr(4) : std::string_view{};
        }
        // An empty rest yields '\0', which matches no marker: the entry becomes an untitled leaf
        // of level 2.
        char marker = rest.empty() ? '\0' : rest.front();
        bool heading = marker == '|' || marker == '^';
        const EntryKind leaf = list == Information ? EntryKind::Article : EntryKind::Song;
        Entry entry;
        entry.record = *number;
        if (heading || marker == '\\') {
            entry.title = std::string(rest.substr(1));
            entry.level = marker == '|' ? 1 : marker == '^' ? 2 : 3;
            entry.kind = heading ? EntryKind::Heading : leaf;
        } else {
            entry.title = std::string(rest);
            entry.level = 2;
            entry.kind = leaf;
        }
        // A flagged line is also copied elsewhere. The game list is flattened to levels 1 and 2
        // and its headings lose their record; the Solo quote list keeps the number and marks a
        // heading by a blank before its title.
        if (flag == '.') {
            if (list == Band) {
                c.lists[GameSongs].push_back(
                    heading ? Entry{entry.title, 1, EntryKind::Heading, std::nullopt}
                            : Entry{entry.title, 2, EntryKind::Song, *number});
            } else if (list == Solo) {
                c.soloQuote.push_back({heading ? " " + entry.title : entry.title, *number});
            }
        }
        // The move comes last because the copies above still read the title.
        c.lists[list].push_back(std::move(entry));
    }

    // A record's number is simply its position in the text. The lines "~1x" and "$abc`" become
    // "~1x", a line break, a tab and "abc".
    void readRecords(Catalogue& c) {
        int k = 0;
        while (!m_lines.onlyEmptyLinesLeft()) {
            auto first = m_lines.next();
            int firstLine = m_lines.lineNumber();
            // Must come before the slot is taken, since k would index past the table.
            if (k >= kRecordSlots)
                throw Failure{"Line " + std::to_string(firstLine) +
                              " of the data text starts record " + std::to_string(k) +
                              ", but Tavro holds at most " + std::to_string(kRecordSlots) +
                              " records (0 to " + std::to_string(kRecordSlots - 1) + ")."};
            std::string& slot = c.records[k];
            std::string_view line = *first;
            // Only a backquote at the end of a line closes the record; those inside a line stay in
            // the text as field separators.
            while (line.empty() || line.back() != '`') {
                slot.append(line);
                slot.append("\r\n");
                auto next = m_lines.next();
                if (!next)
                    throw Failure{"The data text ends inside record " + std::to_string(k) +
                                  " (begun at line " + std::to_string(firstLine) +
                                  "): the line that closes it with a backquote is missing."};
                line = *next;
                // A leading "$" stands for a tab on continuation lines only; on a record's first
                // line it is kept as it is.
                if (!line.empty() && line.front() == '$') {
                    slot.push_back('\t');
                    line.remove_prefix(1);
                }
            }
            line.remove_suffix(1);
            slot.append(line);
            if (isNoText(slot)) c.noTextList += platform::threeDigits(k) + " ";
            ++k;
        }
    }

    platform::LineReader m_lines;
};

}  // namespace

LoadOutcome loadCatalogue(std::string_view text) {
    LoadOutcome outcome;
    try {
        Loader(text).run(outcome.catalogue);
    } catch (const Failure& failure) {
        // Drops whatever was read before the failure, so a caller never gets half a catalogue.
        outcome.catalogue = Catalogue{};
        outcome.error = failure.message;
    }
    return outcome;
}

}  // namespace database
