#pragma once
// The layout of a text record, read in one place: the kind that its first character (the
// tag) gives, and the fields inside each kind. Every feature reads records through these
// views, so a new field is a change to this file and its .cpp alone; a new kind is one
// here, then a case where a feature tells the kinds apart. The views point into the record
// as loaded; what the fields look like on screen is the features' business.
//
// The three article kinds go on, after the tag, with the member mask digit; their fields
// are ended by backquotes, and a field that finds none ends with the record.

#include <array>
#include <optional>
#include <string_view>

namespace database {

enum class RecordKind {
    NoText,       // "#": a heading without an article
    Information,  // "~"
    Album,        // "|"
    Song,         // "&"
    PageSwitch,   // "@": the information page comes up as it stands
    Reference,    // "^": stands for another record
    Unknown,      // any other first character, or no text at all: shows nothing
};

RecordKind recordKind(std::string_view record);

// A record of no text is "#" and nothing more; such records are listed by number.
bool isNoText(std::string_view record);

// The record a reference stands for: the number in its last three characters, minus 2.
// None when those are not three digits; the number may lie outside the table.
std::optional<int> referenceTarget(std::string_view record);

// Value of the member mask digit: a hexadecimal digit in either case, anything else 0.
int maskValue(char digit);

// "~" information record.
struct InfoRecord {
    int mask = 0;
    int photo = 0;
    std::string_view text;
};

// "|" album record. The dates and the chart block are raw; the browser formats them.
struct AlbumRecord {
    int mask = 0;
    int cover = 0;
    std::string_view ukDate;  // "-" or six characters
    std::string_view usDate;
    std::string_view chart;  // four peaks then four week counts, two characters each
    std::array<std::string_view, 4> certifications;  // UK, US, Japan, Australia
    std::string_view text;
};

// "&" song record.
struct SongRecord {
    int mask = 0;
    std::string_view credits;
    std::string_view comments;
    std::string_view afterComments;  // everything after the comments' backquote
    // The lyrics the song page shows: what follows the comments when that is at least two
    // characters, else nothing.
    std::string_view lyrics;
};

// Each reads the whole record, tag included, as the kind it names, whatever its tag. A
// record cut short yields empty fields.
InfoRecord splitInfo(std::string_view record);
AlbumRecord splitAlbum(std::string_view record);
SongRecord splitSong(std::string_view record);

}  // namespace database
