#pragma once
// TAVRO.INI: the user's state between runs, a fixed sequence of CR LF lines read back by
// position. Settings holds what the file carries, and its member initialisers are the
// state of a first run. parse() takes from a file whatever reads cleanly and leaves the
// rest as it was, so a short, damaged or foreign file never stops the start; serialize()
// gives the exact bytes the program writes. The menus, the lists and the file on disk
// are the shell's part.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files/regular_file.h"

namespace settings {

// The file's opening lines, which warn the user off editing it.
inline constexpr std::array<std::string_view, 3> kComments = {
    "# This file is not editable, please don't even try.",
    "# If Tavro seems to cock up because it tries to read this file,",
    "# rename or delete it and try again!"};
inline constexpr std::string_view kSeparator = "-----";

struct Settings {
    bool showGraphics = true;
    // The entry to reopen as a position key (the list digit 0 to 4, then the entry's
    // index), or empty for none.
    std::string reopenKey;
    // The ticked Text Size item, 0 to 2; none leaves the panes their own fonts.
    std::optional<int> textSize;
    // The folder store, first line to last; no line holds a line break.
    std::vector<std::string> folderLines;

    void parse(std::string_view bytes);
    std::string serialize() const;
    bool operator==(const Settings&) const = default;
};

// What a start makes of the settings file as it was read. A file that is there but was
// not read whole (no permission, an I/O error, a pipe in its place) gives a first run's
// settings and the reason, and must not be written over at the end: it may hold folders
// this run knows nothing of.
struct SettingsRead {
    Settings settings;
    std::string unreadable;  // empty when the file was read whole, or is missing

    bool mayWrite() const { return unreadable.empty(); }
};
SettingsRead readSettings(const platform::FileRead& file);

// A position key: at least the list digit and one digit of the index, digits only.
bool isPositionKey(std::string_view key);
// What a reopen key asks for: the list its first character names, and the rest of it as
// the entry reference GoToItem takes (";" first, so that the list is refreshed).
std::optional<std::pair<int, std::string>> reopenTarget(std::string_view key);

}  // namespace settings
