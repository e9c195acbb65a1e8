#include "game/quote_lines.h"

#include <algorithm>

#include "platform/cp1252.h"

namespace game {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

// What follows the record's two-character head and its credits and comments fields.
std::string_view lyricsOf(std::string_view record) {
    if (record.size() < 2) return {};
    std::size_t credits = record.find('`', 2);
    if (credits == std::string_view::npos) return {};
    std::size_t comments = record.find('`', credits + 1);
    if (comments == std::string_view::npos) return {};
    return record.substr(comments + 1);
}

int lineBreakCount(std::string_view lyrics) {
    int count = 0;
    // A break with nothing after it ends the text and is not counted.
    for (std::size_t at = lyrics.find(kLineBreak);
         at != std::string_view::npos && at + 2 < lyrics.size();
         at = lyrics.find(kLineBreak, at + 2))
        ++count;
    return count;
}

// The line after the (k + 1)-th break, starting with that break's line feed; the first
// line when there are not that many breaks.
std::string_view candidateLine(std::string_view lyrics, int k) {
    std::size_t at = std::string_view::npos;
    std::size_t from = 0;
    for (int n = 0; n <= k; ++n) {
        at = lyrics.find(kLineBreak, from);
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    std::size_t begin = at == std::string_view::npos ? 0 : at + 1;
    std::size_t end = lyrics.find('\r', begin);
    return lyrics.substr(begin,
                         end == std::string_view::npos ? std::string_view::npos : end - begin);
}

}  // namespace

int quotePickCount(std::string_view record) { return lineBreakCount(lyricsOf(record)); }

std::optional<std::string> quoteForPick(std::string_view record, std::string_view title, int k) {
    std::string_view lyrics = lyricsOf(record);
    if (lineBreakCount(lyrics) < 2) return std::nullopt;
    std::string_view line = candidateLine(lyrics, k);
    // Blanks at the end are counted before they are trimmed away.
    auto spaces = std::count(line.begin(), line.end(), ' ');
    line = cp1252::trimEnd(line);
    if (line.empty() || spaces < 2) return std::nullopt;
    if (line.front() == '\n') line.remove_prefix(1);
    if (cp1252::upper(line).find(cp1252::upper(title)) != std::string::npos) return std::nullopt;
    if (line.find("???") != std::string_view::npos) return std::nullopt;
    return std::string(line);
}

std::vector<std::string> quotableLines(std::string_view record, std::string_view title) {
    std::vector<std::string> lines;
    int count = quotePickCount(record);
    if (count < 2) return lines;
    for (int k = 1; k <= count; ++k) {
        if (auto quote = quoteForPick(record, title, k)) lines.push_back(std::move(*quote));
    }
    return lines;
}

}  // namespace game
