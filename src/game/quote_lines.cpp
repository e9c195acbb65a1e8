#include "game/quote_lines.h"

#include <algorithm>

#include "database/records.h"
#include "platform/clock.h"
#include "platform/text/cp1252.h"

namespace game {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

// The lyrics with every line break found once, so that all picks of a song cost one scan.
struct Lyrics {
    std::string_view text;
    std::vector<std::size_t> breaks;  // where each CR LF starts
    int pickCount = 0;

    explicit Lyrics(std::string_view record) : text(database::splitSong(record).lyrics) {
        for (std::size_t at = text.find(kLineBreak); at != std::string_view::npos;
             at = text.find(kLineBreak, at + 1))
            breaks.push_back(at);
        pickCount = static_cast<int>(breaks.size());
        // A break with nothing after it ends the text and is not counted.
        if (!breaks.empty() && breaks.back() + 2 >= text.size()) --pickCount;
    }

    // The line after the (k + 1)-th break, starting with that break's line feed; the first
    // line when there are not that many breaks.
    std::string_view candidate(int k) const {
        const auto next = static_cast<std::size_t>(k);
        const std::size_t begin = next < breaks.size() ? breaks[next] + 1 : 0;
        const std::size_t end = text.find('\r', begin);
        return text.substr(begin,
                           end == std::string_view::npos ? std::string_view::npos : end - begin);
    }
};

std::optional<std::string> accepted(std::string_view line, const std::string& upperTitle) {
    // Blanks at the end are counted before they are trimmed away.
    auto spaces = std::count(line.begin(), line.end(), ' ');
    line = cp1252::trimEnd(line);
    if (line.empty() || spaces < 2) return std::nullopt;
    if (line.front() == '\n') line.remove_prefix(1);
    if (cp1252::upper(line).find(upperTitle) != std::string::npos) return std::nullopt;
    if (line.find("???") != std::string_view::npos) return std::nullopt;
    return std::string(line);
}

}  // namespace

int quotePickCount(std::string_view record) { return Lyrics(record).pickCount; }

std::optional<std::string> quoteForPick(std::string_view record, std::string_view title, int k) {
    const Lyrics lyrics(record);
    if (lyrics.pickCount < 2) return std::nullopt;
    return accepted(lyrics.candidate(k), cp1252::upper(title));
}

std::vector<std::string> quotableLines(std::string_view record, std::string_view title) {
    std::vector<std::string> lines;
    const Lyrics lyrics(record);
    if (lyrics.pickCount < 2) return lines;
    const std::string upperTitle = cp1252::upper(title);
    for (int k = 1; k <= lyrics.pickCount; ++k) {
        if (auto quote = accepted(lyrics.candidate(k), upperTitle))
            lines.push_back(std::move(*quote));
    }
    return lines;
}

std::optional<std::string> pickQuote(std::string_view record, std::string_view title,
                                     platform::Clock& clock) {
    std::vector<std::string> lines = quotableLines(record, title);
    if (lines.empty()) return std::nullopt;
    const int last = static_cast<int>(lines.size()) - 1;
    return std::move(
        lines[static_cast<std::size_t>(std::clamp(clock.randomBetween(0, last), 0, last))]);
}

}  // namespace game
