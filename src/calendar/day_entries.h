#pragma once
// What happened on one day of the year: the lines of the two calendar lists dated on that
// day and month, in every year, as the Calendar window shows them. A calendar line is
// "yymmdd" followed by its text.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calendar {

enum Group { LiveEvents = 0, Releases = 1 };
using Lists = std::array<std::vector<std::string>, 2>;

inline constexpr std::string_view kNothingFound = "Can't find anything!";

// "mmdd" for month 1..12 and day 1..31.
std::string dayKey(int month, int day);

// Appends "19yy: text" and CR LF for every line of list dated key, in list order. Lines
// shorter than the six date characters never match.
void appendMatches(std::string& out, const std::vector<std::string>& list, std::string_view key);

// The whole text for a day: the ticked groups, a blank line after the live events when
// they found anything, or kNothingFound when nothing did.
std::string dayText(const Lists& lists, std::string_view key, bool liveEvents, bool releases);

// Positions in the day list (0 is "1") and the month list (0 is January).
struct DayMonth {
    int day = 0;
    int month = 0;
    bool operator==(const DayMonth&) const = default;
};

inline constexpr int kDays = 31;
inline constexpr int kMonths = 12;

// Down past the last day goes to the first day of the next month, Up past the first day to
// the last day of the previous one, across the year's end. Any other key or day: nothing.
std::optional<DayMonth> wrapAtEnd(int keyCode, DayMonth selected);

}  // namespace calendar
