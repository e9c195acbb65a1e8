/*
 * Reads the folder order out of a Markdown document and checks the includes of a source tree
 * against it. The first half cuts the text into trimmed lines, takes the layers from one table and
 * then the permitted includes between folders of the same layer from another. The second half
 * places each .h and .cpp file in a layer, tests its includes and gathers folder-to-folder edges,
 * which are searched for cycles at the end. Problems are collected as text and the work goes on,
 * so one run can report many.
 */
#include "architecture/include_order.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

namespace architecture {

namespace {

namespace fs = std::filesystem;

// The carriage return goes only from the end, so documents with CRLF line ends compare equal to
// those with LF. The result points into the caller's text.
std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The views point into `text`, which must outlive them. The `<=` lets a final newline yield one
// last empty line: "a\n" gives "a" and "".
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(trim(text.substr(at, end - at)));
        at = end + 1;
    }
    return lines;
}

// The cells of a table row, "| a | b |"; none for a line that is no row.
std::optional<std::vector<std::string_view>> cells(std::string_view line) {
    // A lone "|" is refused here, since `size() - 2` would wrap around below. "||" passes and
    // gives one empty cell, so a row has at least one cell and callers may use `front()`
    // unchecked.
    if (line.size() < 2 || line.front() != '|' || line.back() != '|') return std::nullopt;
    std::vector<std::string_view> out;
    line = line.substr(1, line.size() - 2);
    for (std::size_t at = 0;;) {
        const std::size_t bar = line.find('|', at);
        out.push_back(trim(line.substr(at, bar == std::string_view::npos ? bar : bar - at)));
        if (bar == std::string_view::npos) return out;
        at = bar + 1;
    }
}

// True for an empty line as well, so a caller that treats blank lines differently has to test for
// them.
bool isRule(std::string_view line) {
    return line.find_first_not_of("|-: ") == std::string_view::npos;
}

// The names in backquotes of a cell, a trailing "/" dropped.
std::vector<std::string> quotedNames(std::string_view cell) {
    std::vector<std::string> names;
    for (std::size_t open = cell.find('`'); open != std::string_view::npos;) {
        const std::size_t close = cell.find('`', open + 1);
        // A backquote without a partner ends the search; the names found before it are kept.
        if (close == std::string_view::npos) break;
        std::string_view name = cell.substr(open + 1, close - open - 1);
        if (!name.empty() && name.back() == '/') name.remove_suffix(1);
        names.emplace_back(name);
        open = cell.find('`', close + 1);
    }
    return names;
}

// The body rows of the table that starts at line `from`.
std::vector<std::vector<std::string_view>> tableAt(const std::vector<std::string_view>& lines,
                                                   std::size_t from) {
    std::vector<std::vector<std::string_view>> rows;
    // Line `from` is the header and is skipped. With `from` equal to the number of lines the loop
    // does not run and the result is empty.
    for (std::size_t k = from + 1; k < lines.size(); ++k) {
        // The rule under the header is passed over, but a blank line must fall through to `cells`,
        // which refuses it and so ends the table.
        if (isRule(lines[k]) && !lines[k].empty()) continue;
        const auto row = cells(lines[k]);
        if (!row) break;
        rows.push_back(*row);
    }
    return rows;
}

// A layer's position in `layers` is its rank, 0 at the top. Only the first cell of a row is read,
// and several names in it share one layer.
void readLayers(const std::vector<std::string_view>& lines, ReadRule& out) {
    const auto heading = std::find(lines.begin(), lines.end(), "## The folders, top to bottom");
    if (heading == lines.end()) {
        out.faults.push_back("no heading \"The folders, top to bottom\"");
        return;
    }
    // Text between the heading and the table is skipped. If no row follows, `start` reaches the
    // end, `tableAt` returns nothing and the last check reports it.
    std::size_t start = static_cast<std::size_t>(heading - lines.begin());
    while (start < lines.size() && !cells(lines[start])) ++start;
    for (const auto& row : tableAt(lines, start)) {
        std::vector<std::string> layer = quotedNames(row.front());
        if (layer.empty())
            out.faults.push_back("a row of the folders table names no folder: " +
                                 std::string(row.front()));
        else
            out.rule.layers.push_back(std::move(layer));
    }
    if (out.rule.layers.empty()) out.faults.push_back("the folders table lists no folder");
}

// The folder a path below src/ belongs to: the longest the rule names that holds it
// (`platform/text` for platform/text/cp1252.h), else its first folder.
std::string folderOf(const FolderRule& rule, std::string_view path) {
    std::string best(path.substr(0, path.find('/')));
    // The character after a matching name must be a slash, so `platform/text` does not claim
    // platform/textual/a.h. The length test before it keeps that index inside the path. A path
    // without a slash is returned whole.
    std::size_t longest = 0;
    for (const auto& layer : rule.layers)
        for (const std::string& name : layer)
            if (name.size() > longest && path.size() > name.size() && path.starts_with(name) &&
                path[name.size()] == '/') {
                best = name;
                longest = name.size();
            }
    return best;
}

// A smaller number stands higher; -1 means the rule does not place the folder. If a name stands in
// two layers, the upper one counts.
int layerOf(const FolderRule& rule, std::string_view folder) {
    for (std::size_t k = 0; k < rule.layers.size(); ++k)
        for (const std::string& name : rule.layers[k])
            if (name == folder) return static_cast<int>(k);
    return -1;
}

// Needs the layers already read, because each permitted name is checked with `layerOf`. The table
// is found by its two header cells, wherever it stands.
void readSideways(const std::vector<std::string_view>& lines, ReadRule& out) {
    std::optional<std::size_t> start;
    for (std::size_t k = 0; k < lines.size() && !start; ++k) {
        const auto row = cells(lines[k]);
        if (row && row->size() == 2 && (*row)[0] == "feature" && (*row)[1] == "may include")
            start = k;
    }
    if (!start) {
        out.faults.push_back("no table headed \"feature | may include\"");
        return;
    }
    for (const auto& row : tableAt(lines, *start)) {
        const std::vector<std::string> from = quotedNames(row.front());
        if (from.size() != 1 || row.size() != 2) {
            out.faults.push_back("a row of the includes table is not one folder and its list: " +
                                 std::string(row.front()));
            continue;
        }
        // The entry is made even when the list is empty, and a second row for the same folder adds
        // to the first.
        std::set<std::string>& allowed = out.rule.sideways[from.front()];
        for (std::string& to : quotedNames(row[1])) {
            if (layerOf(out.rule, to) < 0 || layerOf(out.rule, to) != layerOf(out.rule, from[0]))
                out.faults.push_back("`" + from[0] + "` may include `" + to +
                                     "`, which is no other folder of its layer");
            // Kept even after a fault: `includeFaults` consults this set only for two folders of
            // one layer, so a name from another layer permits nothing.
            allowed.insert(std::move(to));
        }
    }
}

// The file's includes: the name between the quotes or the angle brackets, and which.
struct Include {
    std::string name;
    // True for "name", false for <name>; only quoted includes are held against the folder order.
    bool quoted = false;
};

// Works line by line without preprocessing, so an include in an inactive #if branch counts too.
// Spaces after the # are accepted, and an include given through a macro is passed over.
std::vector<Include> includesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Holds the bytes that the views from `linesOf` point into, so it has to live through the
    // loop.
    const std::string whole = text.str();
    std::vector<Include> found;
    for (std::string_view line : linesOf(whole)) {
        if (line.empty() || line.front() != '#') continue;
        line = trim(line.substr(1));
        if (!line.starts_with("include")) continue;
        line = trim(line.substr(7));
        if (line.empty() || (line.front() != '"' && line.front() != '<')) continue;
        const char close = line.front() == '"' ? '"' : '>';
        const std::size_t end = line.find(close, 1);
        if (end == std::string_view::npos) continue;
        found.push_back({std::string(line.substr(1, end - 1)), close == '"'});
    }
    return found;
}

bool isQtHeader(std::string_view name) {
    if (name.starts_with('Q')) return true;
    // The lower-case test asks for more than the first letter, so that <queue> is not taken for Qt
    // while <qglobal.h> is.
    return name.starts_with('q') && (name.ends_with(".h") || name.find('/') != name.npos);
}

void addCycles(const std::map<std::string, std::set<std::string>>& edges,
               std::vector<std::string>& faults) {
    std::set<std::string> reported;
    std::vector<std::string> path;
    // Depth first from every folder; a folder met again on the path closes a cycle.
    auto walk = [&](auto& self, const std::string& folder) -> void {
        // Has to come before the descent, or a cycle would recurse without end. The cycle starts
        // at the folder's earlier place, so folders that merely led to it are left out.
        const auto again = std::find(path.begin(), path.end(), folder);
        if (again != path.end()) {
            std::vector<std::string> cycle(again, path.end());
            // Turning the smallest name to the front gives one cycle the same text wherever the
            // walk entered it: b, c, a and c, a, b both become "a -> b -> c -> a", and `reported`
            // lets it through once.
            std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
            std::string text = "cycle:";
            for (const std::string& name : cycle) text += " " + name + " ->";
            text += " " + cycle.front();
            if (reported.insert(text).second) faults.push_back(text);
            return;
        }
        const auto out = edges.find(folder);
        if (out == edges.end()) return;
        path.push_back(folder);
        for (const std::string& next : out->second) self(self, next);
        path.pop_back();
    };
    for (const auto& [folder, targets] : edges) walk(walk, folder);
}

}  // namespace

ReadRule readFolderRule(std::string_view doc) {
    const std::vector<std::string_view> lines = linesOf(doc);
    ReadRule out;
    // Must run before `readSideways`, which looks up the layers of the folders it reads.
    readLayers(lines, out);
    std::set<std::string> seen;
    for (const auto& layer : out.rule.layers)
        for (const std::string& folder : layer)
            if (!seen.insert(folder).second)
                out.faults.push_back("`" + folder + "/` stands in two layers");
    readSideways(lines, out);
    return out;
}

std::vector<std::string> includeFaults(const fs::path& src, const FolderRule& rule) {
    std::vector<std::string> faults;
    std::map<std::string, std::set<std::string>> edges;
    std::set<std::string> unplaced;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src))
        if (entry.is_regular_file() &&
            (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
            files.push_back(entry.path());
    // Directory iteration has no set order; sorting keeps the faults in the same order from run to
    // run.
    std::sort(files.begin(), files.end());

    for (const fs::path& file : files) {
        const fs::path relative = fs::relative(file, src);
        const std::string folder = folderOf(rule, relative.generic_string());
        const std::string where = "src/" + relative.generic_string();
        const int layer = layerOf(rule, folder);
        if (layer < 0) {
            // Reported once per folder, not per file; the includes of such files are not examined.
            if (unplaced.insert(folder).second)
                faults.push_back("src/" + folder + "/ is a folder the folder order does not place");
            continue;
        }
        // main() is the program's own, built with the shell.
        bool core = relative.generic_string() != "app/main.cpp";
        for (const fs::path& part : relative)
            if (part == "shell") core = false;

        for (const Include& include : includesOf(file)) {
            if (!include.quoted) {
                if (core && isQtHeader(include.name))
                    faults.push_back(where + " is core and includes <" + include.name + ">");
                continue;
            }
            const std::size_t slash = include.name.find('/');
            // A name without a slash carries no folder to judge.
            if (slash == std::string::npos) continue;
            if (core && include.name.find("/shell/") != std::string::npos)
                faults.push_back(where + " is core and includes the shell header " + include.name);
            const std::string target = folderOf(rule, include.name);
            if (target == folder) continue;
            const int targetLayer = layerOf(rule, target);
            if (targetLayer < 0) {
                faults.push_back(where + " includes " + include.name +
                                 ", from a folder the folder order does not place");
                continue;
            }
            // Recorded before the checks below, so a forbidden include still counts towards
            // cycles.
            edges[folder].insert(target);
            // With the file in layer 2, a target in layer 1 is a fault and one in layer 3 is fine.
            // In the same layer the target must be listed, so a folder without an entry may
            // include none of its peers.
            if (targetLayer < layer)
                faults.push_back(where + " includes " + include.name + ": " + target +
                                 "/ stands above " + folder + "/");
            const auto allowed = rule.sideways.find(folder);
            if (targetLayer == layer &&
                (allowed == rule.sideways.end() || !allowed->second.count(target)))
                faults.push_back(where + " includes " + include.name + ": " + folder +
                                 "/ may not include " + target + "/");
        }
    }
    // Waits until all files have added their edges. It also catches two folders of one layer that
    // are each permitted to include the other, which passes the checks above.
    addCycles(edges, faults);
    return faults;
}

}  // namespace architecture
