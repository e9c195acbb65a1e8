/*
 * Reads the outline list as a screen reader would, through Qt's accessibility interfaces, and
 * checks the events it raises. Rows of the accessible tree are counted among the shown entries,
 * while the model is addressed by entry index, so the two numbers differ whenever something is
 * closed. The tests change the model or send keys, let the event loop run, and then look in the
 * record of events. Where one test looks at several changes, the record is cleared between them so
 * that each is judged by itself.
 */
#include "platform/outline/shell/outline_accessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>

#include "platform/outline/shell/outline_list_fixture.h"
#include "support/shell/accessibility_events.h"

namespace {

using platform::OutlineList;
using platform::OutlineModel;

// The list, as a screen reader reads it.
class OutlineAccessibleTest : public testing_support::OutlineListFixture {
  protected:
    // Constructed after the fixture's base class has shown and focused the list.
    testing_support::AccessibilityEvents events;

    // Asked for afresh on each call; Qt owns the interface.
    QAccessibleInterface* tree() { return QAccessible::queryAccessibleInterface(&list); }

    QStringList shownNames() {
        QStringList names;
        for (int row = 0; row < tree()->childCount(); ++row)
            names << tree()->child(row)->text(QAccessible::Name);
        return names;
    }

    // Takes a shown row, not an entry index: with everything closed, row(1) is "Other", which is
    // entry 3 of the model.
    QAccessibleInterface* row(int n) { return tree()->child(n); }
};

TEST_F(OutlineAccessibleTest, IsATreeOfTheShownEntriesWithTheirLevelsAndStates) {
    ASSERT_NE(tree(), nullptr);
    EXPECT_EQ(tree()->role(), QAccessible::Tree);
    EXPECT_EQ(shownNames(), QStringList({"Album", "Other", "Last"}));
    EXPECT_EQ(row(0)->role(), QAccessible::TreeItem);
    EXPECT_EQ(row(0)->parent(), tree());
    // The numbers are the place among siblings and the level, so opening "Album" leaves "Last" at
    // "3 of 3" although it is then in row 4.
    EXPECT_EQ(row(0)->text(QAccessible::Description), "1 of 3, level 1");
    EXPECT_TRUE(row(0)->state().expandable);
    EXPECT_TRUE(row(0)->state().collapsed);
    EXPECT_FALSE(row(2)->state().expandable);  // "Last" has nothing under it

    // Two songs come in below "Album", which moves "Other" from row 1 to row 3.
    list.model().expand(0);
    EXPECT_EQ(shownNames(), QStringList({"Album", "Song one", "Song two", "Other", "Last"}));
    EXPECT_TRUE(row(0)->state().expanded);
    EXPECT_FALSE(row(0)->state().collapsed);
    EXPECT_EQ(row(1)->text(QAccessible::Description), "1 of 2, level 2");
    EXPECT_EQ(row(2)->text(QAccessible::Description), "2 of 2, level 2");
    EXPECT_EQ(row(4)->text(QAccessible::Description), "3 of 3, level 1");
    // An entry keeps its interface while others open above it.
    QAccessibleInterface* other = row(3);
    EXPECT_EQ(tree()->indexOfChild(other), 3);
    list.model().collapse(0);
    // The same interface object is expected, not just an equal name, although the entry has moved
    // from row 3 back to row 1.
    EXPECT_EQ(row(1), other);
    EXPECT_EQ(tree()->indexOfChild(other), 1);
}

TEST_F(OutlineAccessibleTest, ANewCurrentEntryIsAnnouncedAndReadSelectedAndFocused) {
    // Nothing is current at first, so the first Down lands on "Album". The second goes to "Other",
    // since the songs are hidden.
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Down);
    // Lets whatever was posted arrive before the record is read.
    QApplication::processEvents();
    EXPECT_EQ(events.children(QAccessible::Focus, &list), QStringList({"Album", "Other"}));
    EXPECT_EQ(events.children(QAccessible::Selection, &list), QStringList({"Album", "Other"}));
    EXPECT_TRUE(row(1)->state().selected);
    EXPECT_TRUE(row(1)->state().focused);
    EXPECT_FALSE(row(0)->state().selected);
    EXPECT_EQ(tree()->focusChild(), row(1));

    // Away from the list it stays the selected entry, without the focus; back in the list
    // the reader is told where it is again.
    elsewhere.setFocus();
    EXPECT_TRUE(row(1)->state().selected);
    EXPECT_FALSE(row(1)->state().focused);
    events.seen.clear();
    list.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(events.children(QAccessible::Focus, &list), QStringList({"Other"}));
    // Qt tells of the list's own focus too; a reader speaks the last it hears, the entry.
    ASSERT_FALSE(events.seen.empty());
    // Searches from the newest event back, because the last focus event is the one that counts.
    const auto lastFocus = std::find_if(events.seen.rbegin(), events.seen.rend(),
                                        [](auto& a) { return a.type == QAccessible::Focus; });
    EXPECT_EQ(lastFocus->object, &list);
    EXPECT_EQ(lastFocus->childName, "Other");
    EXPECT_GE(events.count(QAccessible::Focus, &list), 2);

    // A current entry set by the program is a selection the reader hears about too.
    elsewhere.setFocus();
    events.seen.clear();
    // Entry 5 is "Last". The focus is elsewhere, so a selection is reported but no focus.
    list.model().setCurrent(5);
    QApplication::processEvents();
    EXPECT_EQ(events.children(QAccessible::Selection, &list), QStringList({"Last"}));
    EXPECT_TRUE(events.children(QAccessible::Focus, &list).isEmpty());
}

// Each tree key is heard as what it did: an entry opened or closed, or a new current entry.
TEST_F(OutlineAccessibleTest, TreeKeysAreHeardAsOpeningClosingAndSteps) {
    // The list only signals that an entry should open or close. This handler plays the program's
    // part; without it the first Right would change nothing.
    QObject::connect(&list, &OutlineList::PictureDblClick, &list, [this](int index) {
        OutlineModel& m = list.model();
        m.expanded(index) ? m.collapse(index) : m.expand(index);
    });
    list.model().setCurrent(0);
    QApplication::processEvents();
    // For one key: the entries whose state change is announced, the entries that get both focus
    // and selection, and how many times the rows are reported as changed.
    struct Step {
        Qt::Key key;
        QStringList changed, focused;
        int reorders;
    };
    const Step steps[] = {
        {Qt::Key_Right, {"Album"}, {}, 1},
        {Qt::Key_Right, {}, {"Song one"}, 0},
        {Qt::Key_Left, {}, {"Album"}, 0},
        {Qt::Key_Left, {"Album"}, {}, 1},
    };
    // Opening or closing gives a state change and one reorder but no focus event; stepping in or
    // out gives focus and selection and no reorder. So the first Right opens "Album" and the
    // second moves to "Song one".
    for (const Step& step : steps) {
        events.seen.clear();
        QTest::keyClick(&list, step.key);
        QApplication::processEvents();
        EXPECT_EQ(events.children(QAccessible::StateChanged, &list), step.changed) << step.key;
        EXPECT_EQ(events.children(QAccessible::Focus, &list), step.focused) << step.key;
        EXPECT_EQ(events.children(QAccessible::Selection, &list), step.focused) << step.key;
        EXPECT_EQ(events.count(QAccessible::ObjectReorder, &list), step.reorders) << step.key;
    }
    // The four keys undo each other and end where they began, on a closed "Album".
    EXPECT_EQ(tree()->focusChild(), row(0));
    EXPECT_TRUE(row(0)->state().collapsed);
}

TEST_F(OutlineAccessibleTest, OpeningAndClosingAnEntryAnnouncesItsStateAndTheNewRows) {
    list.model().expand(3);
    QApplication::processEvents();
    ASSERT_EQ(events.children(QAccessible::StateChanged, &list), QStringList({"Other"}));
    // A child of 0 or more means the event concerns an entry, not the list as a whole.
    const auto changed = std::find_if(events.seen.begin(), events.seen.end(), [](auto& a) {
        return a.type == QAccessible::StateChanged && a.child >= 0;
    });
    // The flag says that the expanded state changed, not what it changed to.
    EXPECT_TRUE(changed->changed.expanded);
    EXPECT_EQ(events.count(QAccessible::ObjectReorder, &list), 1);

    events.seen.clear();
    // "Other" is open, so entry 5 is in row 3, after "Album", "Other" and "Song three".
    list.model().setText(5, "Renamed");  // no row comes or goes
    QApplication::processEvents();
    EXPECT_EQ(events.count(QAccessible::ObjectReorder, &list), 0);
    EXPECT_EQ(row(3)->text(QAccessible::Name), "Renamed");
    // A reader keeps the names it read, so the new one is told.
    EXPECT_EQ(events.children(QAccessible::NameChanged, &list), QStringList({"Renamed"}));

    list.model().collapse(3);
    QApplication::processEvents();
    EXPECT_EQ(events.children(QAccessible::StateChanged, &list), QStringList({"Other"}));
    EXPECT_EQ(events.count(QAccessible::ObjectReorder, &list), 1);
}

// A reader cannot point: its actions do what a press on the text or the plus box does.
TEST_F(OutlineAccessibleTest, PressAndToggleActAsTheMouseWould) {
    QSignalSpy click(&list, &OutlineList::Click);
    QSignalSpy toggle(&list, &OutlineList::PictureDblClick);
    elsewhere.setFocus();
    // Row 2 is "Last". Nothing lies under it, so it offers press but no toggle.
    QAccessibleActionInterface* last = row(2)->actionInterface();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->actionNames(), QStringList({QAccessibleActionInterface::pressAction()}));
    // Like a mouse press on the text, this makes the entry current, emits Click and takes the
    // focus from the other box.
    last->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(list.model().current(), 5);
    EXPECT_TRUE(list.hasFocus());

    QAccessibleActionInterface* album = row(0)->actionInterface();
    ASSERT_TRUE(album->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // Emits PictureDblClick with entry index 0. No handler is connected here, and the current
    // entry stays where it was.
    album->doAction(QAccessibleActionInterface::toggleAction());
    ASSERT_EQ(toggle.count(), 1);
    EXPECT_EQ(toggle.at(0).at(0).toInt(), 0);
    EXPECT_EQ(list.model().current(), 5);  // opening it is the program's business
}

TEST_F(OutlineAccessibleTest, AnEntrysPlaceOnScreenFindsItAndScrolledOutIsOffscreen) {
    const QRect other = list.entryRect(3);
    // childAt() takes screen coordinates, while entryRect() is relative to the viewport, hence the
    // mapping.
    const QPoint centre = list.viewport()->mapToGlobal(other.center());
    QAccessibleInterface* hit = tree()->childAt(centre.x(), centre.y());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->text(QAccessible::Name), "Other");
    EXPECT_EQ(hit->rect(), QRect(list.viewport()->mapToGlobal(other.topLeft()), other.size()));

    // The frame is counted twice, for the top and bottom edges, which leaves exactly one row's
    // height for the viewport.
    list.setFixedHeight(list.rowHeight() + 2 * list.frameWidth());  // one row in sight
    // With both songs shown, "Last" moves to row 4, well below the single visible row.
    list.model().expand(0);
    QApplication::processEvents();
    EXPECT_FALSE(row(0)->state().offscreen);
    EXPECT_TRUE(row(4)->state().offscreen);
    EXPECT_TRUE(row(4)->rect().isEmpty());
}

TEST_F(OutlineAccessibleTest, NewEntriesAreReadAfreshAndHiddenListsAreInvisible) {
    // Reading the old entry first makes sure an interface for index 0 exists, so the names below
    // show that it is not served again for the new entries. The pointer is not used after
    // assign().
    QAccessibleInterface* before = row(0);
    EXPECT_EQ(before->text(QAccessible::Name), "Album");
    list.model().assign({{"Fresh", 1, OutlineModel::Leaf}, {"Second", 1, OutlineModel::Leaf}});
    QApplication::processEvents();
    EXPECT_EQ(shownNames(), QStringList({"Fresh", "Second"}));
    // Replacing the whole list is told as one reorder, not one for each entry.
    EXPECT_EQ(events.count(QAccessible::ObjectReorder, &list), 1);

    list.hide();
    EXPECT_TRUE(row(0)->state().invisible);
}

}  // namespace
