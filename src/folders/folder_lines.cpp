/*
 * Edits the store's lines in place. A folder owns the song lines that follow it up to the next
 * folder line, so position alone says where a song belongs. Typed names are cleaned before they
 * are stored, and the results give the index or number of lines the caller needs to redraw the
 * list.
 */
#include "folders/folder_lines.h"

#include "folders/fave_array.h"
#include "platform/text/cp1252.h"

namespace folders {

namespace {

bool valid(const Lines& lines, int index) {
    return index >= 0 && index < static_cast<int>(lines.size());
}

const std::string& at(const Lines& lines, int index) { return lines[static_cast<size_t>(index)]; }

std::string oneLine(std::string_view typed) {
    std::string name(typed);
    for (char& c : name)
        if (c == '\r' || c == '\n') c = ' ';
    return name;
}

}  // namespace

std::string songName(std::string_view typed) {
    return std::string(cp1252::trimEnd(oneLine(typed)));
}

std::string folderName(std::string_view typed) {
    std::string name = songName(typed);
    name.erase(0, name.find_first_not_of(' '));
    return name;
}

int insertionPoint(const Lines& lines, int folder) {
    // May return the size of the list, which makes an insertion there an append. removeEntry uses
    // the same point as the end of the folder.
    int point = folder + 1;
    while (valid(lines, point) && !isFolderLine(at(lines, point))) ++point;
    return point;
}

std::optional<int> addSong(Lines& lines, int folder, int record, std::string_view typed) {
    if (!valid(lines, folder) || !isFolderLine(at(lines, folder))) return std::nullopt;
    const int point = insertionPoint(lines, folder);
    lines.insert(lines.begin() + point, " " + std::to_string(record) + " " + songName(typed));
    return point;
}

bool hasFolderNamed(const Lines& lines, std::string_view name) {
    const std::string wanted = cp1252::upper(name);
    // Song lines are skipped, so a song may share a folder's name.
    for (const std::string& line : lines)
        if (isFolderLine(line) && cp1252::upper(line) == wanted) return true;
    return false;
}

std::optional<int> createFolder(Lines& lines, std::string_view typed) {
    std::string name = folderName(typed);
    // Compares the cleaned name, so blanks around a typed name do not make it a new one.
    if (hasFolderNamed(lines, name)) return std::nullopt;
    lines.push_back(std::move(name));
    return static_cast<int>(lines.size()) - 1;
}

std::optional<std::string> rename(Lines& lines, int index, std::string_view typed) {
    if (!valid(lines, index)) return std::nullopt;
    std::string& line = lines[static_cast<size_t>(index)];
    if (isFolderLine(line)) {
        std::string name = folderName(typed);
        if (name.empty()) return std::nullopt;
        line = name;
        return name;
    }
    std::string name = songName(typed);
    if (name.empty()) return std::nullopt;
    // The leading space, the number and the space after it stay.
    const std::size_t second = line.find(' ', 1);
    // " 42 Old" becomes " 42 New". A line without a second space, such as " 42", gets one first,
    // so the name cannot run into the number.
    line = (second == std::string::npos ? line + " " : line.substr(0, second + 1)) + name;
    return name;
}

int removeEntry(Lines& lines, int index) {
    if (!valid(lines, index)) return 0;
    const int end = isFolderLine(at(lines, index)) ? insertionPoint(lines, index) : index + 1;
    lines.erase(lines.begin() + index, lines.begin() + end);
    return end - index;
}

std::optional<int> moveSong(Lines& lines, int index, int step) {
    const int to = index + step;
    // A folder line at either place refuses the move, which is what keeps a song from crossing
    // into a neighbouring folder. The indexes are checked before any line is read.
    if (!valid(lines, index) || !valid(lines, to) || isFolderLine(at(lines, index)) ||
        isFolderLine(at(lines, to)))
        return std::nullopt;
    std::swap(lines[static_cast<size_t>(index)], lines[static_cast<size_t>(to)]);
    return to;
}

}  // namespace folders
