#pragma once
// The band itself: the one place that names Orlan's four members. Everything that
// needs a member (thumbnails, birthday greetings, the quote game, the record mask)
// reads this table, so the catalogue's articles must agree with it.

#include <array>
#include <string_view>

namespace band {

struct Member {
    std::string_view fullName;   // as the articles and section headings spell it
    std::string_view firstName;  // quote game player lists
    std::string_view birthday;   // "dd/mm"
    int birthYear;
    int thumbnail;       // 1..4: MemberPic1..MemberPic4, left to right
    int maskBit;         // the record mask bit that lights this member
    int profileSection;  // information list entry of the member's section
    int photo;           // picture store photograph of the member
};

// Member order: the quote game's member 0..3 and the birthday table, both.
inline constexpr std::array<Member, 4> members{{
    {"Corin Halvard", "Corin", "14/03", 1951, 1, 2, 7, 1},
    {"Mabry Quellan", "Mabry", "02/11", 1949, 2, 1, 3, 2},
    {"Jory Estmere", "Jory", "27/07", 1952, 3, 4, 10, 3},
    {"Pell Danvoy", "Pell", "09/01", 1950, 4, 8, 0, 4},
}};

// The author caption under single-word information sections.
inline constexpr std::string_view authorName = "Aled Brennick";

// The section whose photo caption stays empty, compared in capitals.
inline constexpr std::string_view uncaptionedSection = "BAND HISTORY";

}  // namespace band
