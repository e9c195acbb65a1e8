#include "folders/bootleg_list.h"

#include <gtest/gtest.h>

#include "folders/bootleg_menu.h"
#include "folders/folder_lines.h"

using platform::OutlineEntry;
using platform::OutlineModel;

TEST(BootlegList, EveryLineBecomesOneEntryEveryFolderClosed) {
    const std::vector<OutlineEntry> expected = {
        {"Live", 1, OutlineModel::Closed, 0, false},
        {"Intro (live)", 2, OutlineModel::Leaf, 0, false},
        {"Encore", 2, OutlineModel::Leaf, 0, false},
        {"", 1, OutlineModel::Closed, 0, false},
        {"", 2, OutlineModel::Leaf, 0, false},
    };
    EXPECT_EQ(folders::folderEntries({"Live", " 117 Intro (live)", " 5 Encore", "", " 7 "}),
              expected);
}

// Adding to the first of several folders while two later ones are open: exactly those two
// are open afterwards, and the same entry is current.
TEST(BootlegList, AnAddedSongKeepsTheOpenFoldersAndTheCurrentEntry) {
    folders::Lines lines = {"A", " 1 a", "B", " 2 b", "C", " 3 c", "D"};
    OutlineModel list;
    list.assign(folders::folderEntries(lines));
    for (int folder : {2, 4}) {
        list.expand(folder);
        list.setPicture(folder, OutlineModel::Open);
    }
    list.setCurrent(5);
    const folders::OpenState before = folders::noteOpenState(list);
    const std::optional<int> added = folders::addSong(lines, 0, 9, "new");
    ASSERT_EQ(added, 2);
    list.assign(folders::folderEntries(lines));
    folders::restoreOpenState(list, before, *added);
    for (int i = 0; i < list.count(); ++i) {
        const bool open = i == 3 || i == 5;
        EXPECT_EQ(list.expanded(i), open) << i;
        EXPECT_EQ(list.picture(i) == OutlineModel::Open, open) << i;
    }
    EXPECT_EQ(list.current(), 6);
    EXPECT_EQ(list.text(6), "c");
}

TEST(BootlegMenu, OffersWhatTheVisibleListAllows) {
    struct Case {
        folders::Standing standing;
        folders::Enabled enabled;
    };
    using E = folders::Enabled;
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
    using C = folders::FolderChoice;
    EXPECT_EQ(folders::folderChoices({"Live", " 5 x", " 6 y", "", "Studio"}),
              (std::vector<C>{{"Live", 0}, {"", 3}, {"Studio", 4}}));
    EXPECT_TRUE(folders::folderChoices({}).empty());
}
