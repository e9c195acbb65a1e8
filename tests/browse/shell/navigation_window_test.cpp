/*
 * Drives the browser window through its tab strips, its four outline lists and the member
 * pictures, and checks which list, entry and page come up. Input goes in as simulated mouse and
 * key events, or straight through the browser's goToItem. Results are read from three places that
 * have to agree: the list models (current entry, open or closed, picture), the page's controls,
 * and the prompts recorded instead of shown. List 3 gets its entries from the folder store's
 * lines, so tests that use its songs fill those lines first.
 */
#include <gtest/gtest.h>

#include <QListWidget>

#include "browse/shell/browse_fixture.h"
#include "database/band.h"
#include "folders/shell/bootlegs.h"
#include "platform/screen/shell/twips.h"

using platform::OutlineModel;
using testing_support::BrowseFixture;

// One number, 0 to 3, picks a tab, its list widget and its model. Entries keep their numbers while
// a closed folder hides them, so a test can ask the model about an entry that is out of sight.
class Navigation : public BrowseFixture {
  protected:
    // A press on the visible tab strip at a pixel row.
    void pressStripAt(int y, Qt::MouseButton button = Qt::LeftButton) {
        // The press may switch tabs, so the strip is fetched once and the release goes to the
        // widget that took the press, not to the one visible afterwards.
        ui::Image& strip = visibleTab();
        QTest::mousePress(&strip, button, {}, QPoint(5, y));
        QTest::mouseRelease(&strip, button, {}, QPoint(5, y));
    }

    // Returns the number of the list shown, or -1 if none is. On the way it checks that each
    // outline and its Selection control are shown or hidden together and that no second list is
    // visible.
    int visibleList() {
        int found = -1;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(shown(c().lists.Selection[k]), shown(c().lists.Outline[k])) << k;
            if (shown(c().lists.Outline[k])) {
                EXPECT_EQ(found, -1) << "two lists shown";
                found = k;
            }
        }
        return found;
    }

    void key(int n, Qt::Key k) { QTest::keyClick(&list(n), k); }

    // Bootleg folders as the folder store leaves them: a folder "Live" with two songs, then
    // a folder "Empty"; the list is drawn from the lines.
    void fillBootlegs() {
        // These lines become entries 0 to 3 of list 3. A folder's line starts at the first column;
        // a song's line starts with a blank and its number. The rebuild has to follow the pushes,
        // since it draws the list from them.
        for (const char* line : {"Live", " 12 Harbour (live)", " 17 Chain", "Empty"})
            program->faveArray().lines.push_back(line);
        program->bootlegs()->rebuildFolders();
    }
};

TEST_F(Navigation, TheTabStripsQuartersAroundTheirBoundaries) {
    // The strip is 5835 twips (389 pixels of 15 twips): a quarter is 1458 twips. Pixel 97
    // is twip 1455 and pixel 98 twip 1470, either side of 1458 | 1459; pixels 291 and 292,
    // twips 4365 and 4380, lie either side of 4374 | 4375. The exact twips are the core's.
    ASSERT_EQ(platform::twipsGeometry(visibleTab()).height, 5835);
    struct Case {
        int y, tab;
    };
    // Each case expects a different tab from the one before, starting from tab 0, so a press that
    // did nothing would fail. The middle boundary is 2916 | 2917: pixel 194 is twip 2910, pixel
    // 195 is twip 2925. Pixel 388 is the last row, twip 5820.
    for (Case k :
         {Case{98, 1}, {97, 0}, {291, 2}, {292, 3}, {194, 1}, {195, 2}, {388, 3}, {0, 0}}) {
        pressStripAt(k.y);
        EXPECT_EQ(visibleList(), k.tab) << k.y;
        EXPECT_TRUE(list(k.tab).hasFocus()) << k.y;
    }
}

TEST_F(Navigation, OnlyTheLeftButtonChoosesATab) {
    // Row 200 is twip 3000, in the third quarter, so a left press here would bring up list 2.
    pressStripAt(200, Qt::RightButton);
    pressStripAt(200, Qt::MiddleButton);
    EXPECT_EQ(visibleList(), 0);
}

TEST_F(Navigation, ATabShowsItsListsCurrentEntryAgainOrNothing) {
    showEntry(1, 3);
    ASSERT_EQ(c().song.Comments->toPlainText(), "Only comments here.");
    pressTab(3);  // no current entry: only the tab changes
    EXPECT_EQ(visibleList(), 3);
    EXPECT_EQ(c().title.Title->text(), "Only Comments");
    // List 0 has a current entry although this test chose none there, so its page replaces the
    // song that tab 3 left standing.
    pressTab(0);
    EXPECT_EQ(c().title.Title->text(), "Tavro");
    EXPECT_EQ(page(), 0);
    pressTab(1);
    EXPECT_EQ(c().title.Title->text(), "Only Comments");
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(model(1).current(), 3);
}

TEST_F(Navigation, DoubleClickAndEnterOpenAndCloseButNotLeaves) {
    pressTab(1);
    doubleClickText(1, 0);
    EXPECT_TRUE(model(1).expanded(0));
    EXPECT_EQ(model(1).picture(0), OutlineModel::Open);
    key(1, Qt::Key_Return);
    EXPECT_FALSE(model(1).expanded(0));
    EXPECT_EQ(model(1).picture(0), OutlineModel::Closed);
    key(1, Qt::Key_Enter);
    EXPECT_TRUE(model(1).expanded(0));
    // Entry 1 is a song, in sight only because the album was just left open. None of the three
    // ways of opening may change its picture, close its album or bring up the empty folder
    // message.
    clickText(1, 1);
    doubleClickText(1, 1);
    key(1, Qt::Key_Return);
    doubleClick(list(1).viewport(), list(1).pictureRect(1).center());
    EXPECT_EQ(model(1).picture(1), OutlineModel::Leaf);
    EXPECT_TRUE(model(1).expanded(0));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(Navigation, TheFolderPictureOpensItsOwnEntry) {
    // A double click on an entry's picture makes it current and opens it.
    doubleClick(list(0).viewport(), list(0).pictureRect(7).center());
    EXPECT_EQ(model(0).current(), 7);
    EXPECT_TRUE(model(0).expanded(7));
    // A click on a picture shows that entry.
    QTest::mouseClick(list(0).viewport(), Qt::LeftButton, {}, list(0).pictureRect(8).center());
    // Entry 8 lies under entry 7, so this click depends on the double click above having opened
    // it.
    EXPECT_EQ(model(0).current(), 8);
    EXPECT_EQ(c().info.InfoText->toPlainText(), "Corin's page.");
}

TEST_F(Navigation, AnEmptyFolderSaysSoAndStaysAsItWas) {
    // Entry 12 is a folder with nothing under it: the message appears, and neither its state nor
    // its picture changes.
    doubleClickText(0, 12);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "This folder is empty.");
    EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Exclamation);
    EXPECT_EQ(prompts.shown[0].title, "Tavro");
    EXPECT_FALSE(model(0).expanded(12));
    EXPECT_EQ(model(0).picture(12), OutlineModel::Closed);
}

TEST_F(Navigation, ArrowKeysShowTheEntryTheyReachOtherKeysDoNot) {
    clickText(0, 13);
    key(0, Qt::Key_Down);
    EXPECT_EQ(model(0).current(), 14);
    EXPECT_EQ(c().info.InfoText->toPlainText(), "Welcome to Tavro.\nPick an entry.");
    key(0, Qt::Key_Down);
    EXPECT_EQ(c().info.ProBio->text(), "FAQ");
    const QString faq = c().info.InfoText->toPlainText();
    // PageDown is sent as a release alone, A as a full click. Had either moved the current entry
    // off FAQ, Up would not land on 14.
    QTest::keyRelease(&list(0), Qt::Key_PageDown);
    QTest::keyClick(&list(0), Qt::Key_A);
    key(0, Qt::Key_Up);
    EXPECT_EQ(model(0).current(), 14);
    EXPECT_EQ(c().info.ProBio->text(), "Welcome to Tavro");
    EXPECT_NE(c().info.InfoText->toPlainText(), faq);
}

TEST_F(Navigation, RightAndLeftOpenStepInStepOutAndCloseShowingWhereTheyGo) {
    showEntry(1, 0);
    ASSERT_EQ(c().title.Title->text(), "Wolf Hour");
    // Right on a closed album only opens it; on an open one it steps to the first song. Left
    // mirrors this: from a song to its album, then closing the album without moving.
    key(1, Qt::Key_Right);
    EXPECT_TRUE(model(1).expanded(0));
    EXPECT_EQ(model(1).picture(0), OutlineModel::Open);
    EXPECT_EQ(model(1).current(), 0);
    key(1, Qt::Key_Right);
    EXPECT_EQ(model(1).current(), 1);
    EXPECT_EQ(c().title.Title->text(), "Harbour Song");
    EXPECT_EQ(page(), 2);
    key(1, Qt::Key_Left);
    EXPECT_EQ(model(1).current(), 0);
    EXPECT_EQ(c().title.Title->text(), "Wolf Hour");
    EXPECT_EQ(page(), 1);
    key(1, Qt::Key_Left);
    EXPECT_FALSE(model(1).expanded(0));
    EXPECT_EQ(model(1).picture(0), OutlineModel::Closed);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(Navigation, KeypadStarOpensAWholeSoloGroupAndMinusClosesItsAlbumsWithIt) {
    pressTab(2);
    clickText(2, 0);
    QTest::keyClick(&list(2), Qt::Key_Asterisk, Qt::KeypadModifier);
    for (int open : {0, 1}) {
        EXPECT_TRUE(model(2).expanded(open)) << open;
        EXPECT_EQ(model(2).picture(open), OutlineModel::Open) << open;
    }
    EXPECT_FALSE(list(2).entryRect(2).isEmpty());  // the album's song is in sight
    EXPECT_FALSE(model(2).expanded(3));            // the next group is another branch
    // Minus must close album 1 as well as hide it. Plus then opens the group alone, and the album
    // is found still closed.
    QTest::keyClick(&list(2), Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_FALSE(model(2).expanded(0));
    EXPECT_EQ(model(2).picture(1), OutlineModel::Closed);
    QTest::keyClick(&list(2), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_TRUE(model(2).expanded(0));
    EXPECT_FALSE(model(2).expanded(1));
}

TEST_F(Navigation, TreeKeysLeaveAnEmptyBootlegFolderAsItIs) {
    fillBootlegs();
    pressTab(3);
    // Entry 3 is the folder "Empty", the last line filled in.
    clickText(3, 3);
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Plus, Qt::Key_Asterisk}) key(3, k);
    EXPECT_FALSE(model(3).expanded(3));
    EXPECT_EQ(model(3).current(), 3);
    EXPECT_TRUE(prompts.shown.empty());  // Enter or a double click says it is empty
}

TEST_F(Navigation, EnterWithNoCurrentEntryDoesNothing) {
    pressTab(2);
    ASSERT_EQ(model(2).current(), -1);
    key(2, Qt::Key_Return);
    EXPECT_TRUE(prompts.shown.empty());
    // With nothing current, Enter must not fall back on the first entry.
    EXPECT_FALSE(model(2).expanded(0));
}

TEST_F(Navigation, ClosingASoloGroupClosesItsAlbumsAndTheLastEntryToo) {
    pressTab(2);
    doubleClickText(2, 0);
    doubleClickText(2, 1);
    ASSERT_TRUE(model(2).expanded(1));
    // The last album has no songs; opened by GoToItem it shows the open picture.
    browser().goToItem(2, 4);
    ASSERT_EQ(model(2).picture(4), OutlineModel::Open);
    // Group 3 holds album 4 and group 0 holds album 1. Each group is reopened before the check, so
    // an album that had merely been hidden would show up as still open.
    for (int group : {3, 0}) {
        doubleClickText(2, group);  // closes
        doubleClickText(2, group);  // opens again
        ASSERT_TRUE(model(2).expanded(group));
    }
    for (int album : {1, 4}) {
        EXPECT_EQ(model(2).picture(album), OutlineModel::Closed) << album;
        EXPECT_FALSE(model(2).expanded(album)) << album;
    }
    EXPECT_TRUE(list(2).entryRect(2).isEmpty());  // the song is hidden with its album
}

TEST_F(Navigation, GoToItemOnASoloSongOpensGroupThenAlbum) {
    browser().goToItem(2, 2);
    EXPECT_EQ(visibleList(), 2);
    for (int open : {0, 1}) {
        EXPECT_TRUE(model(2).expanded(open)) << open;
        EXPECT_EQ(model(2).picture(open), OutlineModel::Open) << open;
    }
    EXPECT_EQ(model(2).current(), 2);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(c().song.SongText->toPlainText(), QStringLiteral("Solo lyric, caf\u00e9"));
    // The position is the list's number followed by the entry's: list 2, entry 2.
    EXPECT_EQ(browser().position().currentItem(), "22");
}

TEST_F(Navigation, GoToItemOnAnAlbumAndTheRefreshForm) {
    // With the semicolon the album is shown and opened; the plain number below shows entry 5.
    browser().goToItem(1, std::string_view(";0"));
    EXPECT_EQ(visibleList(), 1);
    EXPECT_TRUE(model(1).expanded(0));
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(c().title.Title->text(), "Wolf Hour");
    browser().goToItem(1, std::string_view("5"));
    EXPECT_EQ(c().song.Credits->toPlainText(), "Estmere");
    // Damaged references are skipped.
    for (const char* bad : {";", ";x", "", "99", ";-3"})
        browser().goToItem(1, std::string_view(bad));
    browser().goToItem(7, 1);
    EXPECT_EQ(model(1).current(), 5);
    EXPECT_EQ(visibleList(), 1);
}

TEST_F(Navigation, BootlegSongsReadTheirFolderLines) {
    fillBootlegs();
    // A folder line has no record and gives "#", as does entry 9, past the last line.
    EXPECT_EQ(browser().getRecord(3, 0), "#");
    EXPECT_EQ(browser().getRecord(3, 1), program->catalogue().records[12]);
    // The number in a song's line is looked up, not used as an index: " 17 Chain" leads to record
    // 15, the same one that entry 5 of list 1 shows.
    EXPECT_EQ(browser().getRecord(3, 2), program->catalogue().records[15]);  // "^017" is 15
    EXPECT_EQ(browser().getRecord(1, 5), program->catalogue().records[15]);
    EXPECT_EQ(browser().getRecord(3, 9), "#");
    browser().goToItem(3, 2);
    EXPECT_EQ(visibleList(), 3);
    EXPECT_TRUE(model(3).expanded(0));
    EXPECT_EQ(model(3).picture(0), OutlineModel::Open);
    EXPECT_FALSE(model(3).expanded(3));
    EXPECT_EQ(c().title.Title->text(), "Chain");
    EXPECT_EQ(c().song.SongText->toPlainText(), "The chain ends here");
    EXPECT_EQ(browser().position().currentItem(), "32");
    // A folder shows nothing and keeps the reopen position.
    clickText(3, 0);
    EXPECT_EQ(c().title.Title->text(), "Chain");
    EXPECT_EQ(browser().position().toSave(), "32");
    doubleClickText(3, 3);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "This folder is empty.");
}

TEST_F(Navigation, TheMemberPicturesOpenTheirProfiles) {
    struct Case {
        int thumbnail, expanded, selected;
        const char* text;
    };
    // In each row the selected profile is the entry right after the heading that gets opened, such
    // as 8 under 7.
    for (Case k : {Case{1, 7, 8, "Corin's page."},
                   {2, 3, 4, "Mabry's page."},
                   {3, 10, 11, "Jory's page."},
                   {4, 0, 1, "Pell's own page."}}) {
        // Either picture of the pair: mask 0 shows the normal ones, mask F the lit ones.
        for (int element : {0, 1}) {
            // Entry 4 brings up the normal pictures and entry 0 the lit ones. Both are in list 1,
            // so finding list 0 visible afterwards shows that the click switched lists.
            showEntry(1, element == 0 ? 4 : 0);
            ui::Image* picture = c().status.memberPic(k.thumbnail)[static_cast<size_t>(element)];
            ASSERT_TRUE(shown(picture));
            QTest::mouseClick(picture, Qt::LeftButton);
            EXPECT_TRUE(model(0).expanded(k.expanded)) << k.thumbnail;
            EXPECT_EQ(model(0).picture(k.expanded), OutlineModel::Open);
            EXPECT_EQ(model(0).current(), k.selected);
            EXPECT_EQ(c().info.InfoText->toPlainText(), k.text);
            EXPECT_EQ(visibleList(), 0);
            EXPECT_TRUE(list(0).hasFocus());
        }
    }
    // The profiles agree with the band's own table.
    for (const band::Member& m : band::members)
        EXPECT_EQ(model(0).text(m.profileSection), m.fullName);
}
