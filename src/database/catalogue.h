#pragma once
// The fact database as the program holds it after loading: read-only stores that every
// feature reads. Filling them is the loader's job; showing them is the shell's.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace database {

inline constexpr int kRecordSlots = 601;

enum Picture { Closed = 0, Open = 1, Leaf = 2 };

// One line of an outline list as loaded: the expanded state lives with the list itself.
struct Entry {
    std::string text;
    int level = 1;
    int picture = Closed;
    int itemData = 0;
};

// A SoloQuote line: a leading space marks an album or group heading.
struct SoloLine {
    std::string text;
    int itemData = 0;
};

enum List { Information = 0, Band = 1, Solo = 2, Bootlegs = 3, GameSongs = 4 };

struct Catalogue {
    std::array<std::vector<std::string>, 2> calendar;  // live events, releases and others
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
