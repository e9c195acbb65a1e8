/*
 * Builds the text of one calendar day and works out where an arrow key leads from either end of
 * the day list. The key from dayKey goes to dayText, which runs appendMatches over each ticked
 * list; nothing is kept between calls.
 */
#include "calendar/day_entries.h"

#include "platform/keys/key_codes.h"

namespace calendar {

namespace {

constexpr std::size_t kDateLength = 6;
constexpr std::size_t kKeyAt = 2;  // "mmdd" follows the year's two digits

void appendTwoDigits(std::string& out, int value) {
    out.push_back(static_cast<char>('0' + value / 10 % 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

}  // namespace

std::string dayKey(int month, int day) {
    std::string key;
    appendTwoDigits(key, month);
    appendTwoDigits(key, day);
    return key;
}

void appendMatches(std::string& out, const std::vector<std::string>& list, std::string_view key) {
    for (const std::string& line : list) {
        // The length test must come first, as substr throws when it starts past the end. With key
        // "0614", "670614Text" gives "1967: Text".
        if (line.size() < kDateLength || std::string_view(line).substr(kKeyAt, 4) != key) continue;
        out += "19";
        out.append(line, 0, 2);
        out += ": ";
        out.append(line, kDateLength);
        out += "\r\n";
    }
}

std::string dayText(const Lists& lists, std::string_view key, bool liveEvents, bool releases) {
    std::string text;
    if (liveEvents) appendMatches(text, lists[LiveEvents], key);
    // Added before the releases are looked at, so it stays even when none follow.
    if (!text.empty()) text += "\r\n";
    if (releases) appendMatches(text, lists[Releases], key);
    if (text.empty()) text = kNothingFound;
    return text;
}

std::optional<DayMonth> wrapAtEnd(int keyCode, DayMonth selected) {
    if (keyCode == platform::keys::Down && selected.day == kDays - 1)
        return DayMonth{0, (selected.month + 1) % kMonths};
    // Adding kMonths keeps the remainder from going negative: January, 0, gives 11.
    if (keyCode == platform::keys::Up && selected.day == 0)
        return DayMonth{kDays - 1, (selected.month + kMonths - 1) % kMonths};
    return std::nullopt;
}

}  // namespace calendar
