/*
 * Turns the bytes of the settings file into a Settings value and back. Lines are known by position
 * alone, so parse() and serialize() must change together: three comments, version, graphics flag,
 * reopen key, text size, separator, then folders to the end. readSettings() joins parse() to the
 * outcome of the disk read, and the key helpers check and split the reopen key.
 */
#include "settings/settings_file.h"

#include "database/version.h"
#include "platform/text/digits.h"
#include "platform/text/lines.h"

namespace settings {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

// A missing file counts as a first run and leaves unreadable empty. Other failures need a
// non-empty reason, since mayWrite() tests only that text; hence the fallback wording.
SettingsRead readSettings(const platform::FileRead& file) {
    SettingsRead result;
    if (file.read())
        result.settings.parse(file.bytes);
    else if (file.outcome != platform::FileRead::Outcome::Missing)
        result.unreadable = file.why.empty() ? "it could not be read" : file.why;
    return result;
}

bool isPositionKey(std::string_view key) {
    return key.size() >= 2 && key.front() <= '4' &&
           key.find_first_not_of("0123456789") == std::string_view::npos;
}

// Key "312" gives list 3 and ";12"; "512" and "3" give none.
std::optional<std::pair<int, std::string>> reopenTarget(std::string_view key) {
    if (!isPositionKey(key)) return std::nullopt;
    return std::pair{key.front() - '0', ";" + std::string(key.substr(1))};
}

void Settings::parse(std::string_view bytes) {
    platform::LineReader in(bytes, platform::LineReader::Breaks::AnyBreak);
    // The three comments and the version are read past, unchecked.
    for (int line = 1; line <= 4; ++line)
        if (!in.next()) return;

    std::optional<std::string_view> line = in.next();
    if (!line) return;
    if (trimBlanks(*line) == "1") showGraphics = true;
    if (trimBlanks(*line) == "0") showGraphics = false;

    if (!(line = in.next())) return;
    if (isPositionKey(*line)) reopenKey = *line;

    // Written as a whole number is printed, " 2 ", and read as one, with or without blanks.
    if (!(line = in.next())) return;
    if (const std::optional<int> size = platform::digitsValue(trimBlanks(*line));
        size && *size <= 2)
        textSize = size;

    // The separator is read past, not compared.
    if (!in.next()) return;
    // Reached only past the separator, so a file cut short before it leaves the folders as they
    // were.
    folderLines.clear();
    while ((line = in.next())) folderLines.emplace_back(*line);
}

std::string Settings::serialize() const {
    std::string out;
    for (std::string_view comment : kComments) (out += comment) += kLineEnd;
    (out += database::version) += kLineEnd;
    (out += showGraphics ? "1" : "0") += kLineEnd;
    (out += reopenKey) += kLineEnd;
    if (textSize) out += " " + std::to_string(*textSize) + " ";
    // Written even when no size is set, or the separator and the folders would move up one line.
    out += kLineEnd;
    (out += kSeparator) += kLineEnd;
    for (const std::string& line : folderLines) (out += line) += kLineEnd;
    return out;
}

}  // namespace settings
