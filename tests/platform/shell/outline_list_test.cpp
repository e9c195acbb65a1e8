/*
 * Drives the outline list with simulated mouse and keyboard input, then checks the signals it
 * gives and the current entry in its model. The tests lean on the order of the fixture's entries:
 * 0, 3 and 5 stand at the top, 1 and 2 lie under 0, and 4 lies under 3. Spies are set up after the
 * preparing steps, so they count only what the input itself brings about.
 */
#include "platform/shell/outline_list.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "platform/shell/outline_list_fixture.h"

namespace {

using platform::OutlineList;
using platform::OutlineModel;

class OutlineListTest : public testing_support::OutlineListFixture {
  protected:
    // The list's rectangles are in the coordinates of its viewport, so the click has to go there
    // and not to the list widget.
    void press(QPoint at) { QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at); }
};

TEST_F(OutlineListTest, APressOnAnEntrysPictureGivesPictureClickWithItsIndexOnly) {
    QSignalSpy pictureClick(&list, &OutlineList::PictureClick);
    QSignalSpy click(&list, &OutlineList::Click);
    press(list.pictureRect(3).center());
    ASSERT_EQ(pictureClick.count(), 1);
    // A spy keeps one row for each emission, and the columns are the signal's arguments: this is
    // the first argument of the first one.
    EXPECT_EQ(pictureClick.at(0).at(0).toInt(), 3);
    EXPECT_EQ(click.count(), 0);
    EXPECT_EQ(list.model().current(), -1);  // making it current is the program's business
}

TEST_F(OutlineListTest, APressOnTheTextMakesTheEntryCurrentAndGivesClick) {
    QSignalSpy click(&list, &OutlineList::Click);
    press(list.entryRect(5).center());
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(list.model().current(), 5);
}

TEST_F(OutlineListTest, DoubleClicksTellTextFromPicture) {
    QSignalSpy dblClick(&list, &OutlineList::DblClick);
    QSignalSpy pictureDblClick(&list, &OutlineList::PictureDblClick);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.entryRect(3).center());
    EXPECT_EQ(dblClick.count(), 1);
    EXPECT_EQ(pictureDblClick.count(), 0);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.pictureRect(0).center());
    ASSERT_EQ(pictureDblClick.count(), 1);
    EXPECT_EQ(pictureDblClick.at(0).at(0).toInt(), 0);
    // Still 1 from the first double click, so the one on the picture added nothing here.
    EXPECT_EQ(dblClick.count(), 1);
}

TEST_F(OutlineListTest, ThePlusBoxAsksForTheEntryToOpenAndLeafsHaveNone) {
    QSignalSpy pictureDblClick(&list, &OutlineList::PictureDblClick);
    QSignalSpy click(&list, &OutlineList::Click);
    // One press on the box is enough to give the signal that the picture gives for a double click.
    press(list.plusMinusRect(3).center());
    ASSERT_EQ(pictureDblClick.count(), 1);
    EXPECT_EQ(pictureDblClick.at(0).at(0).toInt(), 3);
    press(list.plusMinusRect(5).center());  // "Last" has nothing under it
    EXPECT_EQ(pictureDblClick.count(), 1);
    EXPECT_EQ(click.count(), 0);
}

TEST_F(OutlineListTest, ArrowKeysWalkTheShownEntriesAndReportKeyUp) {
    // Entry 4 comes into the walk by this, while 0 stays closed and keeps 1 and 2 out of it.
    list.model().expand(3);
    list.model().setCurrent(0);
    QSignalSpy keyUp(&list, &OutlineList::KeyUp);
    const std::vector<std::pair<Qt::Key, int>> steps{
        {Qt::Key_Down, 3},  // the closed album's songs are skipped
        {Qt::Key_Down, 4}, {Qt::Key_Down, 5}, {Qt::Key_Down, 5}, {Qt::Key_Up, 4},
        {Qt::Key_Up, 3},   {Qt::Key_Up, 0},   {Qt::Key_Up, 0}};
    for (auto [key, expected] : steps) {
        QTest::keyClick(&list, key);
        EXPECT_EQ(list.model().current(), expected);
    }
    // Each of the eight keys reports, also the two that could not move at either end of the list.
    ASSERT_EQ(keyUp.count(), static_cast<int>(steps.size()));
    EXPECT_EQ(keyUp.at(0).at(0).toInt(), 40);
    // Row 4 is the fifth step, the first Key_Up: its code is 38, where Key_Down gave 40.
    EXPECT_EQ(keyUp.at(4).at(0).toInt(), 38);
}

TEST_F(OutlineListTest, EnterGivesKeyPress13AndReleasesGiveTheirKeyCodes) {
    QSignalSpy keyPress(&list, &OutlineList::KeyPress);
    QSignalSpy keyUp(&list, &OutlineList::KeyUp);
    QTest::keyClick(&list, Qt::Key_Return);
    QTest::keyClick(&list, Qt::Key_A);
    ASSERT_EQ(keyPress.count(), 2);
    EXPECT_EQ(keyPress.at(0).at(0).toInt(), 13);
    // A press gives the character, here the small letter as no Shift is held; the release below
    // gives the key's code, which is that of the capital. Enter is 13 in both.
    EXPECT_EQ(keyPress.at(1).at(0).toInt(), 'a');
    ASSERT_EQ(keyUp.count(), 2);
    EXPECT_EQ(keyUp.at(0).at(0).toInt(), 13);
    EXPECT_EQ(keyUp.at(1).at(0).toInt(), 'A');
}

TEST_F(OutlineListTest, ACollapseHidesEntriesFromTheMouseToo) {
    list.model().expand(0);
    QApplication::processEvents();
    // Taken while the song is shown, as its rectangle is empty once the album is closed. The rows
    // then go from 0, 1, 2, 3, 5 to 0, 3, 5, which puts 3 in the second row.
    const QRect songRow = list.entryRect(1);
    ASSERT_FALSE(songRow.isEmpty());
    list.model().collapse(0);
    EXPECT_TRUE(list.entryRect(1).isEmpty());
    EXPECT_EQ(list.entryAt(songRow.center()), 3);  // "Other" has moved up into that row
}

TEST_F(OutlineListTest, MovingBelowTheLastRowInSightScrollsTheList) {
    // Room for three rows, plus the frame's top and bottom edges. With both albums open there are
    // six rows, so 5 starts out of sight and five presses of Key_Down lead to it from 0.
    list.resize(160, 3 * list.rowHeight() + 2 * list.frameWidth());
    list.model().expand(0);
    list.model().expand(3);
    list.model().setCurrent(0);
    QApplication::processEvents();
    EXPECT_TRUE(list.entryRect(5).isEmpty());
    for (int i = 0; i < 5; ++i) QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.model().current(), 5);
    EXPECT_FALSE(list.entryRect(5).isEmpty());
    // The rectangle is empty for an entry scrolled out of sight too, not only for one in a closed
    // album.
    EXPECT_TRUE(list.entryRect(0).isEmpty());
}

TEST_F(OutlineListTest, TakingTheFocusGivesGotFocus) {
    // The focus must be elsewhere first, or the press on the list would not be a change of focus.
    QTest::mouseClick(&elsewhere, Qt::LeftButton);
    ASSERT_TRUE(elsewhere.hasFocus());
    QSignalSpy gotFocus(&list, &OutlineList::GotFocus);
    press(list.entryRect(0).center());
    EXPECT_TRUE(list.hasFocus());
    EXPECT_EQ(gotFocus.count(), 1);
    QTest::keyClick(&list, Qt::Key_Tab);  // on to the box and back again
    ASSERT_TRUE(elsewhere.hasFocus());
    QTest::keyClick(&elsewhere, Qt::Key_Backtab);
    EXPECT_TRUE(list.hasFocus());
    // One signal for each time the focus comes, by mouse or by key; losing it to the box in
    // between adds none.
    EXPECT_EQ(gotFocus.count(), 2);
}

}  // namespace
