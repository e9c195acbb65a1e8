#pragma once
// Splits the three displayable record kinds into their fields. The record text is kept
// as loaded; the views returned point into it. Formatting the fields for the screen is
// album_text.h's job.

#include <array>
#include <string_view>

namespace browse {

// Value of the member mask digit: a hexadecimal digit in either case, anything else 0.
int maskValue(char digit);

// "~" information record.
struct InfoRecord {
    int mask = 0;
    int photo = 0;
    std::string_view text;
};

// "|" album record. The dates and the chart block are raw; see album_text.h.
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
    std::string_view lyrics;  // empty unless at least two characters follow the comments
};

// Each takes the whole record, tag included. A record cut short yields empty fields.
InfoRecord splitInfo(std::string_view record);
AlbumRecord splitAlbum(std::string_view record);
SongRecord splitSong(std::string_view record);

// The four member thumbnails (MemberPic1..4, left to right) that a mask lights.
std::array<bool, 4> litThumbnails(int mask);

// The red marker beside the lyrics header belongs to songs whose words are the band's own.
bool wordByOrlan(std::string_view credits);

}  // namespace browse
