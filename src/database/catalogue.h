#pragma once
// The fact database as the program holds it after loading: read-only stores that every
// feature reads. Filling them is the loader's job; showing them is the shell's.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace database {

inline constexpr int kRecordSlots = 601;

// What an entry of a list is. A heading opens onto the entries below it: a section of the
// information list, an album or a group, a Bootlegs folder, an album of the quiz list. The
// leaves are articles in the information list and songs in the others.
enum class EntryKind { Heading, Article, Song };

// One entry of a list, as it is shown: its title at its level (1 at the left margin).
struct Entry {
    std::string title;
    int level = 1;
    EntryKind kind = EntryKind::Heading;
    std::optional<int> record;  // the record it shows; none for a quiz album or a folder
    bool operator==(const Entry&) const = default;
};

// A SoloQuote line: a leading space marks an album or group heading.
struct SoloLine {
    std::string text;
    int itemData = 0;
};

enum List { Information = 0, Band = 1, Solo = 2, Bootlegs = 3, GameSongs = 4 };

struct Catalogue {
    std::array<std::vector<std::string>, 2> calendar;  // live events, releases and others
    // By List; the Bootlegs list is not the catalogue's (see folders/) and stays empty.
    std::array<std::vector<Entry>, 5> lists;
    std::vector<SoloLine> soloQuote;
    std::vector<std::string> records = std::vector<std::string>(kRecordSlots);
    std::string noTextList;  // "007 012 " style: records whose text is only "#"
};

// Follows "^" references (the number in the last three characters, minus 2) to the record
// meant. A reference that leaves the table or loops gives "#", which shows nothing.
std::string_view resolveReferences(const std::vector<std::string>& records, std::string_view text);
std::string_view resolveRecord(const std::vector<std::string>& records, int number);

}  // namespace database
