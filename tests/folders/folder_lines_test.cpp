/*
 * Runs the commands that add, create, rename, remove and move entries on a plain list of lines,
 * and compares both the lines left behind and the value returned. A line that begins with a space
 * is a song, written as a space, its number, a space and its name; other lines are folders, and a
 * folder owns the song lines below it up to the next folder. Ownership is thus a matter of
 * position alone, which is why the tests look closely at where lines land. A refused command must
 * leave the lines as they were.
 */
#include "folders/folder_lines.h"

#include <gtest/gtest.h>

#include <functional>

using folders::Lines;

namespace {

// A store before a command, the command, the store after it and what the command said.
struct Case {
    const char* what;
    Lines before;
    std::function<std::optional<int>(Lines&)> command;
    Lines after;
    // The index where the entry ends up, or empty when the command is refused. For a removal it is
    // the number of lines removed instead.
    std::optional<int> result;
};

void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // The command edits in place, so each case works on its own copy and the shared `kStore`
        // stays the same for the next one.
        Lines lines = c.before;
        EXPECT_EQ(c.command(lines), c.result) << c.what;
        EXPECT_EQ(lines, c.after) << c.what;
    }
}

// The folders are at 0, 3 and 4: one with two songs, one with none and one that ends the list. The
// song numbers have one, two and three digits.
const Lines kStore = {"Live", " 12 Harbour (live)", " 5 Chain", "Empty", "Studio", " 117 Intro"};

// Binds the arguments now and runs later, inside `check`. The closure holds a view of the name,
// not a copy, so the name must outlive the case; string literals do.
auto add(int folder, int record, std::string_view name) {
    return [=](Lines& l) { return folders::addSong(l, folder, record, name); };
}
auto create(std::string_view name) {
    return [=](Lines& l) { return folders::createFolder(l, name); };
}
// `removeEntry` returns a plain count, wrapped here to fit `Case::command`. Off the list that
// gives 0, not an empty optional.
auto remove(int index) {
    return [=](Lines& l) { return std::optional<int>(folders::removeEntry(l, index)); };
}
// A `step` of +1 moves the song one line down, -1 one line up.
auto move(int index, int step) {
    return [=](Lines& l) { return folders::moveSong(l, index, step); };
}

}  // namespace

// The new line goes behind the folder's existing songs and in front of the next folder. Folder 0
// has songs at 1 and 2, so the new one lands at 3; folder 3 has none, so it lands at 4, right
// behind the folder line.
TEST(FolderLines, AddingASongPutsItAfterTheFoldersLastSong) {
    // Blanks at the start of a song name survive: "  Two  " is stored as " 3   Two", one
    // separating space and then the name's own two. In "One\r\nTwo\n" the two characters in the
    // middle give two blanks, and the last one leaves nothing behind.
    check({
        {"after the last song",
         kStore,
         add(0, 45, "Encore"),
         {"Live", " 12 Harbour (live)", " 5 Chain", " 45 Encore", "Empty", "Studio", " 117 Intro"},
         3},
        {"an empty folder: right after its line",
         kStore,
         add(3, 7, "First"),
         {"Live", " 12 Harbour (live)", " 5 Chain", "Empty", " 7 First", "Studio", " 117 Intro"},
         4},
        {"the last folder: at the end",
         kStore,
         add(4, 9, "Outro"),
         {"Live", " 12 Harbour (live)", " 5 Chain", "Empty", "Studio", " 117 Intro", " 9 Outro"},
         6},
        {"blanks at the end go, those at the start stay",
         {"A"},
         add(0, 3, "  Two  "),
         {"A", " 3   Two"},
         1},
        {"a name of blanks is stored empty", {"A"}, add(0, 3, "   "), {"A", " 3 "}, 1},
        {"a pasted line break becomes a blank",
         {"A"},
         add(0, 3, "One\r\nTwo\n"),
         {"A", " 3 One  Two"},
         1},
        {"a song line is no folder", kStore, add(1, 45, "Encore"), kStore, std::nullopt},
        {"off the list", kStore, add(6, 45, "Encore"), kStore, std::nullopt},
    });
}

// The name is cleaned first and then compared, ignoring case, with folder lines only: " bootleg"
// collides with "Bootleg", but the song " 3 Live" does not block a folder "Live". A new folder
// goes at the end, so the result is the old number of lines. The accented letters are single
// bytes, not UTF-8 sequences, and folding has to work on those.
TEST(FolderLines, CreatingAFolderAppendsItUnlessTheNameIsTaken) {
    check({
        {"a new name", {"Live"}, create("Studio  "), {"Live", "Studio"}, 1},
        {"the same name in other capitals",
         {"Live", " 3 x"},
         create("lIVE"),
         {"Live", " 3 x"},
         std::nullopt},
        {"a song of that name is no folder",
         {"A", " 3 Live"},
         create("Live"),
         {"A", " 3 Live", "Live"},
         2},
        // A folder line that began with a space would read back as a song line.
        {"blanks at the start go too", {"A"}, create("  Bootleg  "), {"A", "Bootleg"}, 1},
        {"the name compared is the one stored",
         {"Bootleg"},
         create(" bootleg"),
         {"Bootleg"},
         std::nullopt},
        {"a name of blanks is stored empty", {}, create("   "), {""}, 0},
        {"accented capitals fold too",
         {"\xc9t\xe9"},
         create("\xe9T\xc9"),
         {"\xc9t\xe9"},
         std::nullopt},
        {"a line break becomes a blank", {}, create("Two\nLines"), {"Two Lines"}, 0},
    });
}

// Everything up to and including the second space of a song line is kept, whatever the width of
// the number: " 117 Intro" with " Opener  " becomes " 117  Opener". The line " 45" has no second
// space and gains one. Unlike `createFolder`, renaming accepts a name that another folder already
// has, and unlike `addSong` it refuses a name of blanks.
TEST(FolderLines, RenamingKeepsASongsNumberAndRefusesAnEmptyName) {
    struct RenameCase {
        const char* what;
        Lines before;
        int index;
        std::string_view typed;
        Lines after;
        // The name as stored, after cleaning and without the song number; empty when nothing was
        // changed.
        std::optional<std::string> shown;
    };
    for (const RenameCase& c : std::vector<RenameCase>{
             {"a folder",
              {"Live", " 5 Chain"},
              0,
              "Concerts ",
              {"Concerts", " 5 Chain"},
              "Concerts"},
             {"a folder to another folder's name",
              {"Live", "Studio"},
              1,
              "LIVE",
              {"Live", "LIVE"},
              "LIVE"},
             {"a folder loses blanks at the start", {"Live"}, 0, "  Gigs", {"Gigs"}, "Gigs"},
             {"a one-digit song",
              {"Live", " 5 Chain"},
              1,
              "Chained",
              {"Live", " 5 Chained"},
              "Chained"},
             {"a three-digit song",
              {"Live", " 117 Intro"},
              1,
              " Opener  ",
              {"Live", " 117  Opener"},
              " Opener"},
             {"a song line without a name",
              {"Live", " 45"},
              1,
              "Encore",
              {"Live", " 45 Encore"},
              "Encore"},
             {"blanks only change nothing",
              {"Live", " 5 Chain"},
              1,
              "   ",
              {"Live", " 5 Chain"},
              std::nullopt},
             {"blanks only for a folder", {"Live"}, 0, "   ", {"Live"}, std::nullopt},
             {"cancelled", {"Live"}, 0, "", {"Live"}, std::nullopt},
             {"a line break becomes a blank", {"Live"}, 0, "A\rB", {"A B"}, "A B"},
             {"off the list", {"Live"}, 1, "X", {"Live"}, std::nullopt},
         }) {
        Lines lines = c.before;
        EXPECT_EQ(folders::rename(lines, c.index, c.typed), c.shown) << c.what;
        EXPECT_EQ(lines, c.after) << c.what;
    }
}

// Removing a folder takes its line and the songs up to the next folder or the end of the list: 3
// lines at index 0, 2 at index 4. A song or an empty folder counts 1. Callers that redraw the list
// pass this count on with a minus sign.
TEST(FolderLines, DeletingAFolderTakesItsSongsAndDeletingASongOnlyItself) {
    check({
        {"a folder with songs", kStore, remove(0), {"Empty", "Studio", " 117 Intro"}, 3},
        {"the last folder",
         kStore,
         remove(4),
         {"Live", " 12 Harbour (live)", " 5 Chain", "Empty"},
         2},
        {"an empty folder",
         kStore,
         remove(3),
         {"Live", " 12 Harbour (live)", " 5 Chain", "Studio", " 117 Intro"},
         1},
        {"the song at the end of a folder",
         kStore,
         remove(2),
         {"Live", " 12 Harbour (live)", "Empty", "Studio", " 117 Intro"},
         1},
        {"off the list", kStore, remove(6), kStore, 0},
    });
}

// A song changes places with its neighbour only if that neighbour is a song too, and the result is
// its new index. The song at 2 cannot go down because "Empty" is below it: crossing a folder line
// would give it to another folder. Moves past either end of the list and moves of folder lines are
// refused as well.
TEST(FolderLines, SongsMoveOnlyWithinTheirFolder) {
    check({
        {"down",
         kStore,
         move(1, +1),
         {"Live", " 5 Chain", " 12 Harbour (live)", "Empty", "Studio", " 117 Intro"},
         2},
        {"up",
         kStore,
         move(2, -1),
         {"Live", " 5 Chain", " 12 Harbour (live)", "Empty", "Studio", " 117 Intro"},
         1},
        {"the first song up", kStore, move(1, -1), kStore, std::nullopt},
        {"the last song of a folder down", kStore, move(2, +1), kStore, std::nullopt},
        {"the last song of the list down", kStore, move(5, +1), kStore, std::nullopt},
        {"a folder", kStore, move(3, +1), kStore, std::nullopt},
        {"a folder up", kStore, move(4, -1), kStore, std::nullopt},
        {"a song before any folder, up", {" 3 x", "A"}, move(0, -1), {" 3 x", "A"}, std::nullopt},
    });
}
