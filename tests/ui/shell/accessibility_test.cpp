#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "browse/shell/browse_fixture.h"
#include "platform/access/shell/check_menu_item.h"
#include "support/shell/accessibility_events.h"
#include "ui/shell/main_menus.h"
#include "ui/shell/main_window_layout.h"

namespace {

using testing_support::BrowseFixture;

QAccessibleInterface* reader(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}
QString nameOf(QObject* object) { return reader(object)->text(QAccessible::Name); }
QString valueOf(QObject* object) { return reader(object)->text(QAccessible::Value); }

QStringList childNames(QAccessibleInterface* parent) {
    QStringList names;
    for (int k = 0; k < parent->childCount(); ++k)
        names << parent->child(k)->text(QAccessible::Name);
    return names;
}

// The real main window on the small catalogue, read as a screen reader reads it.
class Accessibility : public BrowseFixture {
  protected:
    testing_support::AccessibilityEvents events;

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }
    int shownList() {
        for (int n = 0; n < 4; ++n)
            if (shown(&list(n))) return n;
        return -1;
    }
};

TEST_F(Accessibility, TheListsAreTreesAndTheirFirstEntriesAreReadByName) {
    struct Case {
        const char* name;
        QStringList first;
    };
    const Case cases[] = {
        {"Information", {"Pell Danvoy", "Mabry Quellan"}},
        {"Orlan", {"Wolf Hour", "Extras"}},
        {"Solo/Misc", {"Corin Solo", "Mabry Solo"}},
    };
    for (int n = 0; n < 3; ++n) {
        QAccessibleInterface* tree = reader(&list(n));
        EXPECT_EQ(tree->role(), QAccessible::Tree) << n;
        EXPECT_EQ(tree->text(QAccessible::Name), cases[n].name);
        EXPECT_EQ(childNames(tree).mid(0, 2), cases[n].first) << n;
        EXPECT_TRUE(tree->child(0)->text(QAccessible::Description).startsWith("1 of ")) << n;
    }
    EXPECT_EQ(nameOf(&list(3)), "Bootlegs");
    EXPECT_EQ(nameOf(&list(4)), "Quote game songs");
    EXPECT_EQ(reader(&list(4))->child(0)->text(QAccessible::Name), "Wolf Hour");

    // The start-up opened "Tavro" on its welcome article: the reader sees it open and the
    // article current, one level down.
    QAccessibleInterface* information = reader(&list(0));
    const int tavro = childNames(information).indexOf("Tavro");
    ASSERT_GE(tavro, 0);
    EXPECT_TRUE(information->child(tavro)->state().expanded);
    QAccessibleInterface* welcome = information->child(tavro + 1);
    EXPECT_EQ(welcome->text(QAccessible::Name), "Welcome to Tavro");
    EXPECT_EQ(welcome->text(QAccessible::Description), "1 of 2, level 2");
    EXPECT_TRUE(welcome->state().selected);
    EXPECT_TRUE(welcome->state().focused);
}

TEST_F(Accessibility, AnAlbumsBoxesAndCoverAreReadByWhatTheyShow) {
    showEntry(1, 0);
    ASSERT_EQ(page(), 1);
    const ui::AlbumPage& album = c().album;
    struct Case {
        QWidget* box;
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {album.UKDate, "UK release date", "28 October 1977"},
        {album.USDate, "US release date", "Sometime in 1995?"},
        {album.UKChart, "UK chart", "1  (12 weeks on chart) - Gold"},
        {album.USChart, "US chart", ""},
        {album.JapanChart, "Japan chart", ""},
        {album.OzChart, "Australia chart", ""},
        {album.AlbumText, "Album article", "Wolf Hour text.\nSecond paragraph."},
    };
    for (const Case& box : cases) {
        EXPECT_EQ(nameOf(box.box), box.name);
        EXPECT_EQ(valueOf(box.box), box.value) << box.name;
    }
    EXPECT_EQ(reader(album.Covers)->role(), QAccessible::Graphic);
    EXPECT_EQ(nameOf(album.Covers), "Wolf Hour");
    EXPECT_EQ(nameOf(c().pages.Pic[1]), "Album page");

    // The information page's article and photo, and a page without a photo.
    showEntry(0, 4);
    EXPECT_EQ(nameOf(c().info.InfoText), "Article");
    EXPECT_EQ(valueOf(c().info.InfoText), "Mabry's page.");
    EXPECT_EQ(nameOf(c().info.Orlan), "Mabry Quellan");
    window().menus().ShowGraphics->trigger();  // no pictures from here on
    showEntry(0, 1);
    EXPECT_EQ(nameOf(c().info.Orlan), "");
    showEntry(1, 0);
    EXPECT_EQ(nameOf(album.Covers), "");
}

TEST_F(Accessibility, ASongsBoxesAndItsLyricsAndCommentsTabs) {
    showEntry(1, 1);
    ASSERT_EQ(page(), 2);
    ui::SongPage& song = c().song;
    EXPECT_EQ(nameOf(song.SongText), "Lyrics");
    EXPECT_EQ(valueOf(song.SongText), "Down at the quay\nthe boats come home  ");
    EXPECT_EQ(nameOf(song.Comments), "Comments");
    EXPECT_EQ(nameOf(song.Credits), "Credits");
    EXPECT_EQ(valueOf(song.Credits), "WORD by Orlan");

    QAccessibleInterface* header = reader(song.LyricsComms[0]);
    EXPECT_EQ(header->role(), QAccessible::PageTabList);
    EXPECT_EQ(header->text(QAccessible::Name), "Lyrics");
    EXPECT_EQ(childNames(header), QStringList({"Lyrics", "Comments"}));
    EXPECT_EQ(header->child(1)->role(), QAccessible::PageTab);
    EXPECT_TRUE(header->child(0)->state().selected);
    EXPECT_FALSE(header->child(1)->state().selected);

    // A reader presses the tab where the mouse would.
    header->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(shown(song.Comments));
    EXPECT_FALSE(shown(song.SongText));
    EXPECT_TRUE(reader(song.LyricsComms[1])->child(1)->state().selected);

    // From the keyboard, with the focus in the list and in the box.
    ASSERT_TRUE(list(1).hasFocus());
    press(Qt::Key_PageUp);
    EXPECT_TRUE(shown(song.SongText));
    EXPECT_FALSE(shown(song.Comments));
    song.SongText->setFocus();
    press(Qt::Key_PageDown);
    EXPECT_TRUE(shown(song.Comments));
    EXPECT_FALSE(shown(song.SongText));

    // A song with lyrics only has nothing to switch to.
    showEntry(1, 2);
    EXPECT_EQ(nameOf(song.LyricsComms[2]), "Lyrics (no comments)");
    EXPECT_EQ(reader(song.LyricsComms[2])->childCount(), 0);
    press(Qt::Key_PageDown);
    EXPECT_TRUE(shown(song.SongText));
    EXPECT_TRUE(shown(song.LyricsComms[2]));
}

TEST_F(Accessibility, TheTabStripNamesItsTabsAndAReaderChoosesThem) {
    QAccessibleInterface* strip = reader(c().lists.Selection[0]);
    EXPECT_EQ(strip->role(), QAccessible::PageTabList);
    EXPECT_EQ(strip->text(QAccessible::Name), "Information");
    EXPECT_EQ(childNames(strip), QStringList({"Information", "Orlan", "Solo/Misc", "Bootlegs"}));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(strip->child(k)->state().selected, k == 0) << k;
    // The tabs lie one under the other, a quarter of the strip each.
    const QRect second = strip->child(1)->rect();
    EXPECT_EQ(strip->childAt(second.center().x(), second.center().y()), strip->child(1));
    EXPECT_LT(strip->child(0)->rect().bottom(), second.top());

    strip->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(shownList(), 1);
    EXPECT_TRUE(list(1).hasFocus());
    QAccessibleInterface* now = reader(c().lists.Selection[1]);
    EXPECT_EQ(now->text(QAccessible::Name), "Orlan");
    EXPECT_TRUE(now->child(1)->state().selected);
}

TEST_F(Accessibility, CtrlWithDigitsOrTabChoosesTheListTab) {
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        int tab;
    };
    const Step steps[] = {
        {Qt::Key_2, Qt::ControlModifier, 1},
        {Qt::Key_Tab, Qt::ControlModifier, 2},
        {Qt::Key_Tab, Qt::ControlModifier, 3},
        {Qt::Key_Tab, Qt::ControlModifier, 0},  // round again
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 3},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},
        {Qt::Key_4, Qt::ControlModifier, 3},
        {Qt::Key_3, Qt::ControlModifier, 2},
        {Qt::Key_1, Qt::ControlModifier, 0},
    };
    for (const Step& step : steps) {
        press(step.key, step.modifiers);
        EXPECT_EQ(shownList(), step.tab) << step.key;
        EXPECT_TRUE(shown(c().lists.Selection[static_cast<size_t>(step.tab)])) << step.key;
        EXPECT_TRUE(list(step.tab).hasFocus()) << step.key;
    }

    // As a press on the tab, the list's current entry is displayed again, also when the
    // focus was in an article box.
    showEntry(1, 0);
    c().album.AlbumText->setFocus();
    press(Qt::Key_1);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(c().title.Title->text(), "Tavro");
    press(Qt::Key_2);
    EXPECT_EQ(page(), 1);

    // The quote game's page covers the strip: the keys do nothing while it is up.
    window().view().setGameOpen(true);
    press(Qt::Key_1);
    press(Qt::Key_Tab);
    window().view().setGameOpen(false);
    EXPECT_EQ(shownList(), 1);
}

TEST_F(Accessibility, MemberPicturesBoardAndStatusLineAreNamed) {
    const std::pair<int, const char*> members[] = {
        {1, "Corin Halvard"}, {2, "Mabry Quellan"}, {3, "Jory Estmere"}, {4, "Pell Danvoy"}};
    for (auto [thumbnail, name] : members)
        for (ui::Image* picture : c().status.memberPic(thumbnail))
            EXPECT_EQ(nameOf(picture), name) << thumbnail;
    // The game's page is made when a game first opens.
    window().menus().OpenQuoteGame->trigger();
    EXPECT_EQ(nameOf(c().game.Gameshow[3]), "Pell Danvoy");
    EXPECT_EQ(nameOf(c().game.Grid), "Game board");
    // A drop-down list reads its choice; the label beside it names it (and its frame).
    QStringList labels;
    for (const auto& [label, relation] :
         reader(c().setup.PlOrlan[1])->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    EXPECT_EQ(labels, QStringList({"Player 2 Orlan member:", "Setup"}));
    // The status line reads its text, and says what it is.
    EXPECT_EQ(nameOf(c().status.Status), c().status.Status->text());
    EXPECT_FALSE(c().status.Status->text().isEmpty());
    EXPECT_EQ(reader(c().status.Status)->text(QAccessible::Description), "Status line");
}

// Every tab stop of the window follows the one before it in the layout table, the game's
// page too, which is made when a game first opens.
TEST_F(Accessibility, TheFocusChainFollowsTheLayoutTable) {
    auto tabStopsInTableOrder = [&](bool withGamePage) {
        QList<QWidget*> tabStops;
        for (const auto& row : ui::mainWindowRows()) {
            // The other windows, the Calendar among them, have controls of the same names.
            auto* widget = window().centralWidget()->findChild<QWidget*>(row.name);
            if (!withGamePage && ui::onGamePage(row)) {
                EXPECT_EQ(widget, nullptr) << row.name;
                continue;
            }
            EXPECT_NE(widget, nullptr) << row.name;
            if (widget && widget->focusPolicy() & Qt::TabFocus) tabStops << widget;
        }
        return tabStops;
    };
    auto chainFrom = [](const QList<QWidget*>& tabStops) {
        QList<QWidget*> chain;
        for (QWidget* w = tabStops.front()->nextInFocusChain(); w != tabStops.front();
             w = w->nextInFocusChain())
            if (tabStops.contains(w)) chain << w;
        chain.prepend(tabStops.front());
        return chain;
    };
    const QList<QWidget*> before = tabStopsInTableOrder(false);
    ASSERT_GT(before.size(), 10);
    EXPECT_EQ(chainFrom(before), before);
    window().menus().OpenQuoteGame->trigger();
    window().menus().EndGame->trigger();
    const QList<QWidget*> tabStops = tabStopsInTableOrder(true);
    ASSERT_GT(tabStops.size(), before.size());
    EXPECT_EQ(chainFrom(tabStops), tabStops);

    // Tab reads a page in order: on the album page from the list through the dates and
    // chart places to the article and back to the list; on the song page from the lyrics
    // on to the credits below them.
    showEntry(1, 0);
    ASSERT_TRUE(list(1).hasFocus());
    const ui::AlbumPage& album = c().album;
    const QList<QWidget*> albumOrder = {album.UKDate,    album.USDate,     album.UKChart,
                                        album.USChart,   album.JapanChart, album.OzChart,
                                        album.AlbumText, &list(1)};
    for (QWidget* next : albumOrder) {
        press(Qt::Key_Tab, Qt::NoModifier);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(album.AlbumText->hasFocus());
    showEntry(1, 1);
    ASSERT_TRUE(list(1).hasFocus());
    for (QWidget* next : QList<QWidget*>{c().song.SongText, c().song.Credits, &list(1)}) {
        press(Qt::Key_Tab, Qt::NoModifier);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

// Whatever order the boxes were made in, the tab stops take the focus in the order given
// and the others are passed over.
TEST(TabStops, TakeTheFocusInTheOrderGiven) {
    QWidget window;
    auto* third = new QLineEdit(&window);
    auto* skipped = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    auto* first = new QLineEdit(&window);
    skipped->setFocusPolicy(Qt::ClickFocus);
    QWidget* const order[] = {first, skipped, second, third};
    ui::orderTabStops(order);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QList<QWidget*> visited;
    for (int k = 0; k < 3; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    EXPECT_EQ(visited, QList<QWidget*>({second, third, first}));
}

TEST_F(Accessibility, TheReaderHearsTheNewCurrentEntryAndAnEntryOpening) {
    ASSERT_TRUE(list(0).hasFocus());
    events.seen.clear();
    press(Qt::Key_Down, Qt::NoModifier);
    QApplication::processEvents();
    EXPECT_EQ(events.children(QAccessible::Focus, &list(0)),
              QStringList({"Frequently Asked Questions"}));
    EXPECT_EQ(events.children(QAccessible::Selection, &list(0)),
              QStringList({"Frequently Asked Questions"}));
    EXPECT_EQ(c().title.Title->text(), "Tavro");  // and the page followed, as it does

    // Enter opens the section "Band History" below.
    press(Qt::Key_Down, Qt::NoModifier);
    ASSERT_EQ(model(0).text(model(0).current()), "Band History");
    events.seen.clear();
    press(Qt::Key_Return, Qt::NoModifier);
    QApplication::processEvents();
    EXPECT_EQ(events.children(QAccessible::StateChanged, &list(0)), QStringList({"Band History"}));
    EXPECT_TRUE(reader(&list(0))->focusChild()->state().expanded);
}

// A list that takes the focus is heard last as its current entry, after the list itself.
TEST_F(Accessibility, AListTakingTheFocusIsHeardAsItsCurrentEntry) {
    showEntry(1, 0);
    c().album.AlbumText->setFocus();
    QApplication::processEvents();
    events.seen.clear();
    press(Qt::Key_2);
    QApplication::processEvents();
    const auto last = std::find_if(events.seen.rbegin(), events.seen.rend(),
                                   [](auto& a) { return a.type == QAccessible::Focus; });
    ASSERT_NE(last, events.seen.rend());
    EXPECT_EQ(last->object, &list(1));
    EXPECT_EQ(last->childName, "Wolf Hour");
}

// Check items read as check items of a menu, ticked or not, each in its place in its menu:
// Orca takes an item that has none for one that is gone, and says nothing of it.
TEST_F(Accessibility, CheckItemsOfTheMenusReadTickedOrNotInTheirPlaces) {
    ui::MainMenus& menus = window().menus();
    menus.TextSize[1]->trigger();
    struct Case {
        QMenu* menu;
        QAction* action;
        bool ticked;
    };
    const Case cases[] = {{menus.File, menus.ShowGraphics, true},
                          {menus.TextSizex, menus.TextSize[0], false},
                          {menus.TextSizex, menus.TextSize[1], true}};
    for (const Case& c : cases) {
        const QString name = c.action->text();
        QAccessibleInterface* item = reader(c.action);
        ASSERT_NE(item, nullptr) << name.toStdString();
        EXPECT_EQ(item->role(), platform::kCheckMenuItemRole) << name.toStdString();
        EXPECT_TRUE(item->state().checkable);
        EXPECT_EQ(item->state().checked, c.ticked) << name.toStdString();
        const int place = static_cast<int>(c.menu->actions().indexOf(c.action));
        EXPECT_EQ(reader(c.menu)->child(place), item);
        ASSERT_NE(item->parent(), nullptr);
        EXPECT_EQ(item->parent()->role(), QAccessible::PopupMenu);
        EXPECT_EQ(item->parent()->indexOfChild(item), place) << name.toStdString();
    }
    EXPECT_EQ(nameOf(menus.ShowGraphics), "Show Graphics");
    // Other items keep Qt's reading.
    const int exit = static_cast<int>(menus.File->actions().indexOf(menus.Exit));
    EXPECT_EQ(reader(menus.File)->child(exit)->role(), QAccessible::MenuItem);
    EXPECT_EQ(reader(menus.File)->indexOfChild(reader(menus.File)->child(exit)), exit);
}

TEST_F(Accessibility, TheAboutBoxIsNamedAndEscapeClosesIt) {
    bool closed = false;
    QString windowName, pictureName, version, address, status;
    prompts.onModal = [&](QDialog& about) {
        windowName = nameOf(&about);
        pictureName = nameOf(about.findChild<QWidget*>("Image1"));
        // A reader reads captions of three words or more.
        version = nameOf(about.findChild<QWidget*>("Label2"));
        address = nameOf(about.findChild<QWidget*>("Label6"));
        status = nameOf(about.findChild<QWidget*>("Label4"));
        QTest::keyClick(&about, Qt::Key_Escape);
        closed = !about.isVisible();
    };
    window().menus().About->trigger();
    EXPECT_EQ(windowName, "Tavro");
    EXPECT_EQ(pictureName, "Tavro");
    EXPECT_EQ(version, "Tavro version 4.0");
    EXPECT_EQ(address, "Web site: http://www.kessick.example/tavro/");
    EXPECT_EQ(status, "Click the picture or press Escape to close this window.");
    EXPECT_TRUE(closed);
}

}  // namespace
