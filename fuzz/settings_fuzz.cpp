// The settings reader on any bytes at all, as a damaged or foreign TAVRO.INI may hold.
// It must not crash or hang; whatever it reads must write back in the file's own layout;
// and what it writes must read back to the same state, so that a file once written by
// the program keeps the user's settings from then on.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/version.h"
#include "folders/bootleg_list.h"
#include "require.h"
#include "settings/settings_file.h"

namespace {

using fuzzing::require;

// The written file cut at its CR LF pairs; nothing may follow the last one, and no CR
// or LF may stand on its own.
std::vector<std::string_view> writtenLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find("\r\n");
        require(end != std::string_view::npos, "a line not ended by CR LF");
        const std::string_view line = bytes.substr(0, end);
        require(line.find_first_of("\r\n") == std::string_view::npos, "a lone CR or LF");
        lines.push_back(line);
        bytes.remove_prefix(end + 2);
    }
    return lines;
}

bool digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The layout, written out here once more rather than taken from the writer.
void requireLayout(std::string_view bytes) {
    const std::vector<std::string_view> lines = writtenLines(bytes);
    require(lines.size() >= 8, "fewer than eight lines");
    require(lines[0] == "# This file is not editable, please don't even try." &&
                lines[1] == "# If Tavro seems to cock up because it tries to read this file," &&
                lines[2] == "# rename or delete it and try again!",
            "the comment lines");
    require(lines[3] == database::version, "the version line");
    require(lines[4] == "0" || lines[4] == "1", "the Show Graphics line");
    require(lines[5].empty() || (digits(lines[5]) && lines[5].size() >= 2 && lines[5][0] <= '4'),
            "the reopen key line");
    require(lines[6].empty() || lines[6] == " 0 " || lines[6] == " 1 " || lines[6] == " 2 ",
            "the text size line");
    require(lines[7] == "-----", "the separator line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    settings::Settings read;
    read.parse(std::string_view(reinterpret_cast<const char*>(data), size));
    // What the start makes of the folder lines, whatever they hold.
    require(folders::folderEntries(read.folderLines).size() == read.folderLines.size(),
            "one entry per folder line");

    const std::string written = read.serialize();
    requireLayout(written);
    settings::Settings again;
    again.parse(written);
    require(again == read, "what was written reads back to another state");
    require(again.serialize() == written, "the second write differs from the first");
    return 0;
}
