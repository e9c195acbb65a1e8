/*
 * Sends mouse and key events to a real outline list and checks the signals it emits and the
 * current entry that results. Where to click is taken from the list's own rectangles for a
 * picture, plus box or entry, so no pixel positions are written down. Opening and closing are left
 * to whoever handles PictureDblClick: some tests only count that signal, one connects a handler
 * that toggles the entry, and others expand the model directly.
 */
#include "platform/outline/shell/outline_list.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "platform/outline/shell/outline_list_fixture.h"

namespace {

using platform::OutlineList;
using platform::OutlineModel;

class OutlineListTest : public testing_support::OutlineListFixture {
  protected:
    // Clicks the viewport, not the list, because the item rectangles are in viewport coordinates.
    void press(QPoint at) { QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at); }
};

TEST_F(OutlineListTest, APressOnAnEntrysPictureGivesPictureClickWithItsIndexOnly) {
    QSignalSpy pictureClick(&list, &OutlineList::PictureClick);
    QSignalSpy click(&list, &OutlineList::Click);
    // The picture belongs to "Other", so the signal has to carry model index 3 and not row 1.
    press(list.pictureRect(3).center());
    ASSERT_EQ(pictureClick.count(), 1);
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
    // Still one from the double-click on the text: the one on the picture did not add to it.
    EXPECT_EQ(dblClick.count(), 1);
}

TEST_F(OutlineListTest, ThePlusBoxAsksForTheEntryToOpenAndLeafsHaveNone) {
    QSignalSpy pictureDblClick(&list, &OutlineList::PictureDblClick);
    QSignalSpy click(&list, &OutlineList::Click);
    press(list.plusMinusRect(3).center());
    // The box emits the same signal as a double-click on the picture, so a program needs a single
    // handler for both.
    ASSERT_EQ(pictureDblClick.count(), 1);
    EXPECT_EQ(pictureDblClick.at(0).at(0).toInt(), 3);
    press(list.plusMinusRect(5).center());  // "Last" has nothing under it
    EXPECT_EQ(pictureDblClick.count(), 1);
    EXPECT_EQ(click.count(), 0);
}

TEST_F(OutlineListTest, ArrowKeysWalkTheShownEntriesAndReportKeyUp) {
    // Makes the shown entries 0, 3, 4 and 5; "Album" stays closed.
    list.model().expand(3);
    list.model().setCurrent(0);
    QSignalSpy keyUp(&list, &OutlineList::KeyUp);
    // Each key with the entry that should be current afterwards. Down on the last entry and Up on
    // the first stay where they are.
    const std::vector<std::pair<Qt::Key, int>> steps{
        {Qt::Key_Down, 3},  // the closed album's songs are skipped
        {Qt::Key_Down, 4}, {Qt::Key_Down, 5}, {Qt::Key_Down, 5}, {Qt::Key_Up, 4},
        {Qt::Key_Up, 3},   {Qt::Key_Up, 0},   {Qt::Key_Up, 0}};
    for (auto [key, expected] : steps) {
        QTest::keyClick(&list, key);
        EXPECT_EQ(list.model().current(), expected);
    }
    // Every release is reported, including those of the two keys that moved nothing.
    ASSERT_EQ(keyUp.count(), static_cast<int>(steps.size()));
    EXPECT_EQ(keyUp.at(0).at(0).toInt(), 40);
    // The fifth step is the first Up, hence index 4 and code 38 where Down gave 40.
    EXPECT_EQ(keyUp.at(4).at(0).toInt(), 38);
}

TEST_F(OutlineListTest, EnterGivesKeyPress13AndReleasesGiveTheirKeyCodes) {
    QSignalSpy keyPress(&list, &OutlineList::KeyPress);
    QSignalSpy keyUp(&list, &OutlineList::KeyUp);
    QTest::keyClick(&list, Qt::Key_Return);
    QTest::keyClick(&list, Qt::Key_A);
    ASSERT_EQ(keyPress.count(), 2);
    EXPECT_EQ(keyPress.at(0).at(0).toInt(), 13);
    // KeyPress carries the character typed, a lower-case 'a' as no Shift is held, while KeyUp
    // below carries the key's code, 'A'. For Enter both are 13.
    EXPECT_EQ(keyPress.at(1).at(0).toInt(), 'a');
    ASSERT_EQ(keyUp.count(), 2);
    EXPECT_EQ(keyUp.at(0).at(0).toInt(), 13);
    EXPECT_EQ(keyUp.at(1).at(0).toInt(), 'A');
}

TEST_F(OutlineListTest, TreeKeysOpenCloseAndStepInAndOut) {
    // Opening and closing is the program's: here it does just that.
    QSignalSpy toggles(&list, &OutlineList::PictureDblClick);
    QSignalSpy branches(&list, &OutlineList::OpenBranch);
    // Plays the program's part by toggling the entry. Without it "Album" would never open and the
    // steps below would fail.
    QObject::connect(&list, &OutlineList::PictureDblClick, &list, [this](int index) {
        OutlineModel& m = list.model();
        m.expanded(index) ? m.collapse(index) : m.expand(index);
    });
    list.model().setCurrent(0);
    // The state expected after a key; toggles is the running total of PictureDblClick signals, not
    // the number for that step.
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int current;
        bool albumOpen;
        int toggles;
    };
    const Step steps[] = {
        {Qt::Key_Right, {}, 0, true, 1},  // opens the album
        {Qt::Key_Right, {}, 1, true, 1},  // steps into it
        {Qt::Key_Right, {}, 1, true, 1},  // a song has nothing to open
        {Qt::Key_Left, {}, 0, true, 1},   // steps out to the album
        {Qt::Key_Left, {}, 0, false, 2},  // closes it
        {Qt::Key_Left, {}, 0, false, 2},  // nothing above a first-level entry
        {Qt::Key_Plus, Qt::KeypadModifier, 0, true, 3},
        {Qt::Key_Plus, Qt::KeypadModifier, 0, true, 3},
        {Qt::Key_Minus, Qt::KeypadModifier, 0, false, 4},
        {Qt::Key_Minus, Qt::KeypadModifier, 0, false, 4},
        {Qt::Key_Down, {}, 3, false, 4},
        {Qt::Key_Down, {}, 5, false, 4},
        {Qt::Key_Right, {}, 5, false, 4},  // "Last" has nothing under it
        {Qt::Key_Plus, Qt::KeypadModifier, 5, false, 4},
    };
    // The steps depend on each other. Plus opens a closed "Album" and raises the total from 2 to
    // 3; a second plus finds it open and emits nothing. Minus does the reverse, so a key never
    // toggles an entry that is already as asked.
    for (const Step& step : steps) {
        QTest::keyClick(&list, step.key, step.modifiers);
        EXPECT_EQ(list.model().current(), step.current) << step.key;
        EXPECT_EQ(list.model().expanded(0), step.albumOpen) << step.key;
        EXPECT_EQ(toggles.count(), step.toggles) << step.key;
    }
    // No key so far, plus and minus included, asks for a whole branch.
    EXPECT_EQ(branches.count(), 0);
    QTest::keyClick(&list, Qt::Key_Asterisk, Qt::KeypadModifier);  // on "Last": nothing
    EXPECT_EQ(branches.count(), 0);
    // "Other" has a song under it, so the asterisk now emits OpenBranch with its index.
    list.model().setCurrent(3);
    QTest::keyClick(&list, Qt::Key_Asterisk, Qt::KeypadModifier);
    ASSERT_EQ(branches.count(), 1);
    EXPECT_EQ(branches.at(0).at(0).toInt(), 3);
}

TEST_F(OutlineListTest, ACollapseHidesEntriesFromTheMouseToo) {
    list.model().expand(0);
    QApplication::processEvents();
    // Remembered while the song is visible, because its rectangle is empty once the album closes.
    const QRect songRow = list.entryRect(1);
    ASSERT_FALSE(songRow.isEmpty());
    list.model().collapse(0);
    EXPECT_TRUE(list.entryRect(1).isEmpty());
    EXPECT_EQ(list.entryAt(songRow.center()), 3);  // "Other" has moved up into that row
}

TEST_F(OutlineListTest, MovingBelowTheLastRowInSightScrollsTheList) {
    // Room for exactly three rows, with the frame's top and bottom edges added.
    list.resize(160, 3 * list.rowHeight() + 2 * list.frameWidth());
    list.model().expand(0);
    list.model().expand(3);
    // With both parents open all six entries are shown, so entry 5 is in the sixth row, out of
    // sight.
    list.model().setCurrent(0);
    QApplication::processEvents();
    EXPECT_TRUE(list.entryRect(5).isEmpty());
    // Five steps go from entry 0 to entry 5, one row at a time. The list has to scroll to keep up,
    // which takes entry 0 out of view.
    for (int i = 0; i < 5; ++i) QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.model().current(), 5);
    EXPECT_FALSE(list.entryRect(5).isEmpty());
    EXPECT_TRUE(list.entryRect(0).isEmpty());
}

TEST_F(OutlineListTest, TakingTheFocusGivesGotFocus) {
    // The fixture leaves the focus on the list, so it has to go elsewhere before the list can gain
    // it.
    QTest::mouseClick(&elsewhere, Qt::LeftButton);
    ASSERT_TRUE(elsewhere.hasFocus());
    // Created once the focus has left, so the counts cover only the two returns below.
    QSignalSpy gotFocus(&list, &OutlineList::GotFocus);
    press(list.entryRect(0).center());
    EXPECT_TRUE(list.hasFocus());
    // One signal for the click, even though it also makes an entry current.
    EXPECT_EQ(gotFocus.count(), 1);
    QTest::keyClick(&list, Qt::Key_Tab);  // on to the box and back again
    ASSERT_TRUE(elsewhere.hasFocus());
    QTest::keyClick(&elsewhere, Qt::Key_Backtab);
    EXPECT_TRUE(list.hasFocus());
    EXPECT_EQ(gotFocus.count(), 2);
}

}  // namespace
