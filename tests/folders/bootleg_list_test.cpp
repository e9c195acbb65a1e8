/*
 * Checks the folder list and its menu on plain values and an OutlineModel, without a window. The
 * lines are the data: one that starts with a space is a song with its number, any other is a
 * folder. drawFolders() fills the model from them; a command then changes the lines first, and
 * redrawFolders() is told where and by how many lines, so that open folders and the current entry
 * can follow their entries to new indices. The menu tests cover which commands are enabled, which
 * lines are folders, and how many folders are split into runs.
 */
#include "folders/bootleg_list.h"

#include <gtest/gtest.h>

#include <functional>

#include "folders/bootleg_menu.h"
#include "folders/folder_lines.h"

using database::EntryKind;
using platform::OutlineModel;

namespace {

// Sets both marks of an open folder, the expansion and the picture, because openFolders() requires
// them to agree.
void open(OutlineModel& list, int folder) {
    list.expand(folder);
    list.setPicture(folder, OutlineModel::Open);
}

// Returns the indices of the open folders in ascending order. On the way it checks that every
// entry is expanded exactly when it has the open picture, so a redraw that restores only one of
// the two fails here.
std::vector<int> openFolders(const OutlineModel& list) {
    std::vector<int> open;
    for (int i = 0; i < list.count(); ++i) {
        EXPECT_EQ(list.expanded(i), list.picture(i) == OutlineModel::Open) << i;
        if (list.picture(i) == OutlineModel::Open) open.push_back(i);
    }
    return open;
}

}  // namespace

TEST(BootlegList, EveryLineBecomesOneEntryEveryFolderClosed) {
    // Two edge cases are included: an empty line is a folder with an empty title, and " 7 " is a
    // song with a number but no name.
    const std::vector<std::string> lines = {"Live", " 117 Intro (live)", " 5 Encore", "", " 7 "};
    const std::vector<database::Entry> expected = {
        {"Live", 1, EntryKind::Heading, {}}, {"Intro (live)", 2, EntryKind::Song, 117},
        {"Encore", 2, EntryKind::Song, 5},   {"", 1, EntryKind::Heading, {}},
        {"", 2, EntryKind::Song, 7},
    };
    EXPECT_EQ(folders::folderEntries(lines), expected);
    OutlineModel list;
    folders::drawFolders(list, lines);
    ASSERT_EQ(list.count(), 5);
    for (int i = 0; i < list.count(); ++i) {
        EXPECT_EQ(list.text(i), expected[static_cast<std::size_t>(i)].title);
        EXPECT_EQ(list.picture(i), list.level(i) == 1 ? OutlineModel::Closed : OutlineModel::Leaf);
        EXPECT_FALSE(list.expanded(i));
    }
    // -1 means that no entry is current.
    EXPECT_EQ(list.current(), -1);
}

// Adding to the first of several folders while two later ones are open: exactly those two
// are open afterwards, and the same entry is current.
TEST(BootlegList, AnAddedSongKeepsTheOpenFoldersAndTheCurrentEntry) {
    folders::Lines lines = {"A", " 1 a", "B", " 2 b", "C", " 3 c", "D"};
    OutlineModel list;
    folders::drawFolders(list, lines);
    for (int folder : {2, 4}) open(list, folder);
    list.setCurrent(5);
    // The song goes to the end of folder 0, after " 1 a", which is index 2. Everything from there
    // on moves down by one: the open folders 2 and 4 become 3 and 5, and the current entry 5
    // becomes 6.
    const std::optional<int> added = folders::addSong(lines, 0, 9, "new");
    ASSERT_EQ(added, 2);
    folders::redrawFolders(list, lines, *added, 1);
    EXPECT_EQ(openFolders(list), (std::vector<int>{3, 5}));
    EXPECT_EQ(list.current(), 6);
    EXPECT_EQ(list.text(6), "c");
    EXPECT_EQ(list.text(2), "new");
}

// The list is drawn from the lines after every command; what the user opened stays open
// and the entry they were on stays current wherever it moved to.
TEST(BootlegList, EachCommandRedrawsTheListWithWhatTheUserOpened) {
    struct Case {
        const char* name;
        // Changes the lines and returns where, with the number of lines added, negative for lines
        // removed and 0 for a rename in place.
        std::function<std::pair<int, int>(folders::Lines&)> command;  // at, count
        std::vector<int> open;
        int current;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"CreateFolder",
         [](folders::Lines& l) {
             return std::pair{*folders::createFolder(l, "E"), 1};
         },
         {2, 4},
         5,
         {"A", "a", "B", "b", "C", "c", "D", "E"}},
        {"RenameSong",
         [](folders::Lines& l) {
             folders::rename(l, 3, "bee");
             return std::pair{3, 0};
         },
         {2, 4},
         5,
         {"A", "a", "B", "bee", "C", "c", "D"}},
        {"DeleteFolderAbove",
         [](folders::Lines& l) {
             // Folder A goes with its song, so the count is -2: the open folders 2 and 4 become 0
             // and 2, and the current entry 5 becomes 3.
             return std::pair{0, -folders::removeEntry(l, 0)};
         },
         {0, 2},
         3,
         {"B", "b", "C", "c", "D"}},
        {"DeleteTheCurrentSong",
         [](folders::Lines& l) {
             // The current entry itself is gone, so nothing is current afterwards, while folder C
             // stays open although it is now empty.
             return std::pair{5, -folders::removeEntry(l, 5)};
         },
         {2, 4},
         -1,
         {"A", "a", "B", "b", "C", "D"}},
        {"DeleteAnOpenFolder",
         [](folders::Lines& l) {
             // B was open and disappears with its song; of the open folders only C is left, moved
             // from 4 to 2.
             return std::pair{2, -folders::removeEntry(l, 2)};
         },
         {2},
         3,
         {"A", "a", "C", "c", "D"}},
    };
    for (const Case& c : cases) {
        folders::Lines lines = {"A", " 1 a", "B", " 2 b", "C", " 3 c", "D"};
        OutlineModel list;
        folders::drawFolders(list, lines);
        for (int folder : {2, 4}) open(list, folder);
        list.setCurrent(5);
        // The command has to run before the redraw, which reads the lines as they are after the
        // change.
        const auto [at, count] = c.command(lines);
        folders::redrawFolders(list, lines, at, count);
        EXPECT_EQ(openFolders(list), c.open) << c.name;
        EXPECT_EQ(list.current(), c.current) << c.name;
        std::vector<std::string> texts;
        for (int i = 0; i < list.count(); ++i) texts.push_back(list.text(i));
        EXPECT_EQ(texts, c.texts) << c.name;
    }
}

// A folder left open when its last song went opens onto the next song added to it.
TEST(BootlegList, AnOpenFolderThatLostItsSongsShowsTheNextOne) {
    folders::Lines lines = {"A", " 1 a"};
    OutlineModel list;
    folders::drawFolders(list, lines);
    open(list, 0);
    folders::redrawFolders(list, lines, 1, -folders::removeEntry(lines, 1));
    // The folder has no songs now, so its picture is what records that it is open until the next
    // song arrives.
    EXPECT_EQ(list.picture(0), OutlineModel::Open);
    folders::redrawFolders(list, lines, *folders::addSong(lines, 0, 2, "b"), 1);
    EXPECT_TRUE(list.expanded(0));
    EXPECT_TRUE(list.isShown(1));
}

TEST(BootlegMenu, OffersWhatTheVisibleListAllows) {
    struct Case {
        folders::Standing standing;
        folders::Enabled enabled;
    };
    using E = folders::Enabled;
    // Lists 1 and 2 offer adding only while a song is current. List 3 offers a new folder even
    // with nothing current, and the commands on an entry only with a current bootleg. For 0 and -1
    // nothing is offered, whatever is current.
    for (const Case& c : {
             Case{{0, true, true}, E{}},
             Case{{1, true, true}, E{.addSong = true}},
             Case{{2, true, false}, E{.addSong = true}},
             Case{{1, false, true}, E{}},
             Case{{3, false, false}, E{.newFolder = true}},
             Case{{3, true, true}, E{false, true, true, true, true, true}},
             Case{{-1, true, true}, E{}},
         })
        EXPECT_EQ(folders::enabledCommands(c.standing), c.enabled)
            << c.standing.visibleList << c.standing.songCurrent << c.standing.bootlegCurrent;
}

TEST(BootlegMenu, OffersEveryFolderWithTheIndexOfItsLine) {
    // The results are indices among all lines, not among folders: the two songs are skipped but
    // still counted, and the empty line is a folder.
    EXPECT_EQ(folders::folderLines({"Live", " 5 x", " 6 y", "", "Studio"}),
              (std::vector<int>{0, 3, 4}));
    EXPECT_TRUE(folders::folderLines({}).empty());
}

// A menu holds at most `most` entries: single folders while they fit, else runs as short as
// keep it within that, each of a power of `most` folders.
TEST(BootlegMenu, ManyFoldersComeInRuns) {
    using R = folders::MenuRun;
    // Builds the expected result for folders that fit without grouping: one run of length 1 for
    // each.
    const auto singles = [](int first, int count) {
        std::vector<R> runs;
        for (int k = first; k < first + count; ++k) runs.push_back({k, 1});
        return runs;
    };
    // With `most` at 3, four folders do not fit singly, so they come in runs of 3, the last
    // holding the one left over. Ten would need four runs of 3, which is again too many, so the
    // run length rises to 9 and leaves runs of 9 and 1.
    const struct {
        int first, count, most;
        std::vector<R> runs;
    } cases[] = {
        {0, 0, 3, {}},
        {0, 3, 3, singles(0, 3)},
        {0, 4, 3, {{0, 3}, {3, 1}}},
        {0, 9, 3, {{0, 3}, {3, 3}, {6, 3}}},
        {0, 10, 3, {{0, 9}, {9, 1}}},
        {9, 9, 3, {{9, 3}, {12, 3}, {15, 3}}},  // within a run: numbered among all folders
        {12, 3, 3, singles(12, 3)},
        {0, 500, 500, singles(0, 500)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(folders::menuRuns(c.first, c.count, c.most), c.runs)
            << c.first << " " << c.count << " " << c.most;
    // 200 000 folders are 400 runs of 500, and 1.67 million 7 runs of up to 250 000.
    const std::vector<R> many = folders::menuRuns(0, 200000);
    ASSERT_EQ(many.size(), 400u);
    EXPECT_EQ(many.back(), (R{199500, 500}));
    // Runs of 500 would make 3340 entries, more than the 500 allowed, so the length becomes 500 *
    // 500 = 250 000. Six full runs cover 1 500 000 folders and the seventh holds the remaining 170
    // 000.
    const std::vector<R> more = folders::menuRuns(0, 1670000);
    ASSERT_EQ(more.size(), 7u);
    EXPECT_EQ(more.back(), (R{1500000, 170000}));
}
