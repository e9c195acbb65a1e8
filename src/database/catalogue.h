#pragma once
// The fact database as the program holds it after loading: read-only stores that every
// feature reads. Filling them is the loader's job; showing them is the shell's.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/outline_model.h"

namespace database {

inline constexpr int kRecordSlots = 601;

// A SoloQuote line: a leading space marks an album or group heading.
struct SoloLine {
    std::string text;
    int itemData = 0;
};

enum List { Information = 0, Band = 1, Solo = 2, Bootlegs = 3, GameSongs = 4 };

struct Catalogue {
    std::array<std::vector<std::string>, 2> calendar;  // live events, releases and others
    std::array<std::vector<platform::OutlineEntry>, 5> lists;
    std::vector<SoloLine> soloQuote;
    std::vector<std::string> records = std::vector<std::string>(kRecordSlots);
    std::string noTextList;  // "007 012 " style: records whose text is only "#"
};

// Follows "^" references (the number in the last three characters, minus 2) to the record
// meant. A reference that leaves the table or loops gives "#", which shows nothing.
std::string_view resolveReferences(const std::vector<std::string>& records, std::string_view text);
std::string_view resolveRecord(const std::vector<std::string>& records, int number);

}  // namespace database
