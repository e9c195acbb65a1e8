/*
 * Starts the real program once per test and checks its main window from outside: size and place,
 * the layout of stacked controls, the menu bar, the lists, the thumbnail timer, focus and
 * selection in text fields, and the help viewer. The fixture ships the files and starts the
 * program, and the tests then reach the widgets through the window's control groups. Layout is
 * held in twips, with 15 to a pixel forced before the start because the controls are placed during
 * it. The game's page is the exception: its pointers stay null until makeGamePage() has run, so a
 * test that needs it makes that call first.
 */
#include "ui/shell/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "database/band.h"
#include "game/shell/game_show.h"
#include "platform/help/shell/help_viewer.h"
#include "platform/outline/shell/outline_list.h"
#include "platform/screen/shell/twips.h"
#include "platform/text/shell/text.h"
#include "support/shell/program_fixture.h"
#include "ui/shell/controls.h"

namespace {

using platform::twipsGeometry;
using platform::TwipsRect;

// The real program, started from the shipped files in small-fonts mode.
class MainWindowTest : public testing_support::ProgramFixture {
  protected:
    // The scale has to be set before start(), which lays out the window and would ask about large
    // fonts at another scale. A failed assertion here keeps the test body from running, so the
    // tests can use window() without checking it.
    void SetUp() override {
        platform::overrideTwipsPerPixel(15);
        shipFiles();
        ASSERT_TRUE(start());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    }
    // The override is global to the process, so it would otherwise carry over into the next test.
    void TearDown() override { platform::overrideTwipsPerPixel(0); }

    // Usable after start() has succeeded. The group structs hold plain pointers, and those for the
    // game's page are null until makeGamePage().
    ui::MainControls& c() { return window().controls(); }
};

// The layout is drawn for an inside of 640 x 480 pixels; a frame, the window manager's or
// the one Qt draws itself on Wayland, goes round it. Also run on weston (CMakeLists.txt).
TEST_F(MainWindowTest, Is640By480PixelsInsideCentredOnTheScreen) {
    // Equal minimum, current and maximum sizes are what make the window impossible to resize.
    // geometry() leaves out the frame, so these numbers hold whatever border the platform draws.
    EXPECT_EQ(window().geometry().size(), QSize(640, 480));
    EXPECT_EQ(window().minimumSize(), QSize(640, 480));
    EXPECT_EQ(window().maximumSize(), QSize(640, 480));
    EXPECT_EQ(window().windowTitle(), "Tavro");
    // A Wayland client has no say in where its window goes.
    if (QGuiApplication::platformName() == "wayland") return;
    // Centring counts the frame in. The halves are taken separately in whole pixels, so an odd
    // width rounds differently from halving the difference: a 1024 pixel screen and a 647 pixel
    // frame give 512 - 323 = 189, not 377 / 2 = 188.
    const QRect outer = window().frameGeometry();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(outer.topLeft(), QPoint(screen.width() / 2 - outer.width() / 2,
                                      screen.height() / 2 - outer.height() / 2));
}

TEST_F(MainWindowTest, ShowsTheStatusLineAndTheRightEdgeWhole) {
    QWidget* client = window().centralWidget();
    EXPECT_TRUE(window().rect().contains(client->geometry()));
    // The controls sit in different parents, so their own geometry() values can't be compared.
    // Mapping the top left corner to the central widget puts them in one coordinate system.
    auto inClient = [&](const QWidget* control) {
        return QRect(control->mapTo(client, QPoint(0, 0)), control->size());
    };
    const ui::StatusStrip& status = c().status;
    const QWidget* const edges[] = {
        status.Status,    status.Line2,      status.MemberPic4[0], c().title.Image1,
        c().pages.Shape1, c().info.InfoText, c().lists.Outline[0], c().lists.Selection[0]};
    // A control that sticks out by a single pixel fails here, and the message gives its rectangle
    // beside the size of the inside.
    for (const QWidget* control : edges) {
        const QRect place = inClient(control);
        EXPECT_TRUE(client->rect().contains(place))
            << control->objectName().toStdString() << " at " << place.x() << "," << place.y() << " "
            << place.width() << "x" << place.height() << " in an inside of " << client->width()
            << "x" << client->height();
    }
    // The strip behind the status line runs on a little below the inside, as it is laid out.
    const QRect strip = inClient(status.Image2);
    EXPECT_LE(strip.top(), inClient(status.Status).top());
    EXPECT_GE(strip.bottom(), client->rect().bottom());
}

TEST_F(MainWindowTest, StartUpStacksPagesListsAndTabsOnTheirFirstElement) {
    struct Moved {
        QWidget* widget;
        TwipsRect expected;
    };
    // The first elements are measured from the live window and then serve as the expected place of
    // their siblings, so most of the stacking is checked as a relation and not as a second set of
    // numbers.
    const TwipsRect pic0 = twipsGeometry(*c().pages.Pic[0]);
    const TwipsRect list0 = twipsGeometry(*c().lists.Outline[0]);
    const TwipsRect tab0 = twipsGeometry(*c().lists.Selection[0]);
    const TwipsRect header0 = twipsGeometry(*c().song.LyricsComms[0]);
    EXPECT_EQ(pic0, (TwipsRect{2520, 480, 7050, 4935}));
    EXPECT_EQ(list0, (TwipsRect{0, 480, 2160, 5850}));
    EXPECT_EQ(header0, (TwipsRect{0, 15, 7020, 300}));
    // The game's page and what lies on it are made for the first game, and placed then.
    EXPECT_EQ(c().pages.Pic[3], nullptr);
    window().makeGamePage();
    // Built after makeGamePage(), since the table copies the pointers as they are now; taken
    // earlier, the entries for the game's page would be null and the loop would dereference them.
    const Moved cases[] = {
        {c().pages.Pic[1], {2520, 480, 7050, 4935}},
        {c().pages.Pic[2], {2520, 480, 7050, 4995}},
        {c().pages.Pic[3], {2160, 510, 7425, 5865}},
        // Centred in the game page: (5865 - 3165) / 2 and (7425 - 4350) / 2 rounded.
        {c().game.GameOptions, {1538, 1350, 4350, 3165}},
        {c().game.Grid, {3120, 1440, 3945, 3945}},
        {c().lists.Outline[1], list0},
        {c().lists.Outline[2], list0},
        {c().lists.Outline[3], list0},
        {c().lists.Outline[4], {0, 480, 2160, 4620}},
        {c().lists.Selection[1], tab0},
        {c().lists.Selection[2], tab0},
        {c().lists.Selection[3], tab0},
        {c().song.LyricsComms[1], header0},
        {c().song.LyricsComms[4], header0},
        {c().song.Comments, twipsGeometry(*c().song.SongText)},
    };
    for (const Moved& m : cases) {
        EXPECT_EQ(twipsGeometry(*m.widget), m.expected) << m.widget->objectName().toStdString();
        // Whole division drops the fraction: 2520 / 15 is 168 exactly, but 1538 / 15 gives 102
        // where the true value is 102.53. The comparisons below therefore allow one pixel either
        // way.
        const QRect pixels(m.expected.left / 15, m.expected.top / 15, m.expected.width / 15,
                           m.expected.height / 15);
        // A child's geometry counts from the outer edge of its parent, border included. Taking off
        // the start of contentsRect() leaves the offset inside the border, which is what the twips
        // describe.
        EXPECT_NEAR(m.widget->geometry().left() - m.widget->parentWidget()->contentsRect().left(),
                    pixels.left(), 1)
            << m.widget->objectName().toStdString();
        EXPECT_NEAR(m.widget->geometry().top() - m.widget->parentWidget()->contentsRect().top(),
                    pixels.top(), 1)
            << m.widget->objectName().toStdString();
    }
    EXPECT_EQ(c().game.Grid->palette().color(QPalette::Window), QColor(Qt::black));
    // The two share one place exactly, so switching between words and comments must not move the
    // text area.
    EXPECT_EQ(c().song.Comments->geometry(), c().song.SongText->geometry());
}

TEST_F(MainWindowTest, ControlsCarryTheirNamesAndDesignState) {
    // The names in the form "Name(index)" are set as object names, and findChild() looks controls
    // up by them. Renaming one breaks such lookups without any compile error.
    EXPECT_EQ(window().findChild<QWidget*>("MemberPic3(1)"), c().status.MemberPic3[1]);
    EXPECT_EQ(window().findChild<QWidget*>("LyricsComms(2)"), c().song.LyricsComms[2]);
    EXPECT_TRUE(c().title.Title->isVisible());  // shown at the end of start-up
    EXPECT_TRUE(c().lists.Outline[4]->isHidden());
    EXPECT_FALSE(c().game.SButton[0]->isEnabled());
    // The game's page is made hidden, for the first game, with its set-up as designed.
    EXPECT_EQ(c().pages.Pic[3], nullptr);
    window().makeGamePage();
    EXPECT_TRUE(c().pages.Pic[3]->isHidden());
    EXPECT_FALSE(c().setup.PlOrlan[1]->isEnabled());
    // Each box offers the same four first names in the order of band::members, converted from code
    // page 1252, with the first one chosen. The count is asserted first so that itemText() is not
    // compared for rows that don't exist.
    for (QComboBox* players : c().setup.PlOrlan) {
        ASSERT_EQ(players->count(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(players->itemText(i),
                      platform::fromCp1252(band::members[static_cast<size_t>(i)].firstName));
        EXPECT_EQ(players->currentIndex(), 0);
    }
    // Neither timer may run before there is something to time. The grid timer already has its
    // interval of 1000 ms while it stands still.
    EXPECT_FALSE(window().timer2().isActive());
    EXPECT_FALSE(program->game()->gridTimer().isActive());
    EXPECT_EQ(program->game()->gridTimer().interval(), 1000);
}

TEST_F(MainWindowTest, TheListsHoldTheLoadedEntries) {
    const auto& catalogue = program->catalogue();
    for (size_t list = 0; list < 5; ++list) {
        const platform::OutlineModel& model = c().lists.Outline[list]->model();
        // Asserted, not merely expected: the loop below runs to the model's count and would read
        // past the end of a shorter catalogue list.
        ASSERT_EQ(model.count(), static_cast<int>(catalogue.lists[list].size())) << list;
        for (int i = 0; i < model.count(); ++i) {
            const auto& entry = catalogue.lists[list][static_cast<size_t>(i)];
            EXPECT_EQ(model.text(i), entry.title);
            EXPECT_EQ(model.level(i), entry.level);
            // An entry without a record is stored as 0 in the item data, so 0 is what a reader of
            // the model sees for it.
            EXPECT_EQ(model.itemData(i), entry.record.value_or(0));
        }
    }
}

// The defaults describe an ordinary item, visible and unmarked, so the expected table spells out
// just the exceptions.
struct MenuLine {
    QString path;  // captions from the menu bar down, joined by " > "
    QString shortcut;
    bool visible = true;
    bool checked = false;
};

// Walks the menus depth first, adding an item before the contents of its submenu, so the result
// reads like the opened menus from top to bottom. The path grows on the way down, for example
// "&Tavro" > "&Text Size" > "&Small". A separator is written as "-" under its menu, whatever text
// its action has.
void collect(const QList<QAction*>& actions, const QString& above, std::vector<MenuLine>& out) {
    for (QAction* action : actions) {
        const QString path = above.isEmpty() ? action->text() : above + " > " + action->text();
        out.push_back({action->isSeparator() ? above + " > -" : path, action->shortcut().toString(),
                       action->isVisible(), action->isChecked()});
        if (action->menu()) collect(action->menu()->actions(), path, out);
    }
}

TEST_F(MainWindowTest, TheMenuBarHasItsItemsInOrderWithKeysAndMarks) {
    const std::vector<MenuLine> expected{
        {"&Quote Game", "", false},
        {"&Quote Game > &Restart Game", ""},
        {"&Quote Game > &End Game", ""},
        {"&Quote Game > -", ""},
        {"&Quote Game > E&xit Tavro", ""},
        {"&Tavro", ""},
        {"&Tavro > &Quote Game", "Ctrl+Q"},
        {"&Tavro > Tavro &Calendar", "Ctrl+L"},
        {"&Tavro > -", ""},
        {"&Tavro > &Save/Append This Article As...", "Ctrl+S"},
        {"&Tavro > -", ""},
        {"&Tavro > &Text Size", ""},
        {"&Tavro > &Text Size > &Small", ""},
        {"&Tavro > &Text Size > &Medium", ""},
        {"&Tavro > &Text Size > &Large", ""},
        {"&Tavro > Show &Graphics", "", true, true},
        {"&Tavro > -", ""},
        {"&Tavro > E&xit", ""},
        {"&Search", ""},
        {"&Search > Find...", "Ctrl+F"},
        {"&Search > Find Next", "F3"},
        {"Boot&legs", ""},
        {"Boot&legs > &Add This Song...", ""},
        {"Boot&legs > &Add This Song... > [no folders]", ""},
        {"Boot&legs > &Delete...", "Del"},
        {"Boot&legs > &Rename...", "Ctrl+R"},
        {"Boot&legs > -", ""},
        {"Boot&legs > &Create Folder...", "F2"},
        {"Boot&legs > -", ""},
        {"Boot&legs > Move Item &Up", "Ctrl+U"},
        {"Boot&legs > Move Item &Down", "Ctrl+D"},
        {"&Help", ""},
        {"&Help > Contents...", "F1"},
        {"&Help > -", ""},
        {"&Help > &About Tavro...", ""},
    };
    std::vector<MenuLine> actual;
    collect(window().menuBar()->actions(), "", actual);
    // Stops on a missing or extra item, since the loop below indexes both lists together and a
    // shift would make the later rows meaningless.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].path, expected[i].path) << i;
        EXPECT_EQ(actual[i].shortcut, expected[i].shortcut) << expected[i].path.toStdString();
        // This is the action's own flag. The entries of "&Quote Game" count as visible although
        // the menu itself is hidden at start-up.
        EXPECT_EQ(actual[i].visible, expected[i].visible) << expected[i].path.toStdString();
        EXPECT_EQ(actual[i].checked, expected[i].checked) << expected[i].path.toStdString();
    }
    // With no folders there is still one entry, the "[no folders]" line, so the submenu is not
    // empty.
    EXPECT_EQ(window().menus().AddSong.size(), 1u);
    for (QAction* size : window().menus().TextSize) EXPECT_TRUE(size->isCheckable());
}

TEST_F(MainWindowTest, OneTimer1TickSwapsExactlyOneThumbnail) {
    EXPECT_TRUE(window().timer1().isActive());
    EXPECT_EQ(window().timer1().interval(), 1000);
    window().timer1().stop();  // ticks come from the test now
    // Int(4 * Rnd + 1): 1 is the second thumbnail, 2 the first, 3 and 4 themselves.
    const std::pair<double, int> draws[] = {{0.0, 2}, {0.3, 1}, {0.6, 3}, {0.99, 4}, {0.1, 2}};
    // Worked through the formula, 0.3 gives Int(2.2) = 2 and so the first thumbnail, while 0.99
    // gives Int(4.96) = 4. Both 0.0 and 0.1 give 1, so the second thumbnail is swapped twice and
    // ends as it began.
    for (auto [fraction, member] : draws) {
        // One flag for each of the two pictures of the four members, at (m - 1) * 2 + e: member 3,
        // picture 1 is at index 5.
        std::array<bool, 8> before{};
        for (int m = 1; m <= 4; ++m)
            for (int e = 0; e < 2; ++e)
                before[static_cast<size_t>((m - 1) * 2 + e)] =
                    c().status.memberPic(m)[e]->isHidden();
        // One fraction is queued for one tick, so the draw made in onTimer1() is known.
        clock.fractions.push_back(fraction);
        window().onTimer1();
        for (int m = 1; m <= 4; ++m) {
            for (int e = 0; e < 2; ++e) {
                const bool was = before[static_cast<size_t>((m - 1) * 2 + e)];
                // Both pictures of the drawn member change over and the other six stay as they
                // were.
                EXPECT_EQ(c().status.memberPic(m)[e]->isHidden(), m == member ? !was : was)
                    << "draw " << fraction << ", MemberPic" << m << "(" << e << ")";
            }
        }
        // A swap must leave exactly one picture of the pair in sight, not both and not neither.
        EXPECT_NE(c().status.memberPic(member)[0]->isHidden(),
                  c().status.memberPic(member)[1]->isHidden());
    }
}

TEST_F(MainWindowTest, LeavingADateOrUkUsChartFieldDropsItsSelectionJapanAndAustraliaKeepTheirs) {
    // The fields lie on this page, and a hidden widget can't take the focus.
    c().pages.Pic[1]->show();
    c().album.AlbumText->setPlainText("Somewhere else to click.");
    // The flag tells whether the selection is to survive the loss of focus.
    const std::pair<ui::ValueField*, bool> fields[] = {
        {c().album.UKDate, false},  {c().album.USDate, false},    {c().album.UKChart, false},
        {c().album.USChart, false}, {c().album.JapanChart, true}, {c().album.OzChart, true}};
    for (auto [field, keeps] : fields) {
        const std::string name = field->objectName().toStdString();
        field->setText("12  (5 weeks on chart)");
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_TRUE(field->hasFocus()) << name;
        // Home and four steps to the right with Shift select the "12" and the two blanks after it,
        // which leaves the cursor at 4. A field that keeps its selection must keep that cursor as
        // well.
        QTest::keyClick(field, Qt::Key_Home);
        for (int i = 0; i < 4; ++i) QTest::keyClick(field, Qt::Key_Right, Qt::ShiftModifier);
        ASSERT_EQ(field->selectedText(), "12  ") << name;
        // The click goes to the viewport because that is the part of a scrolling text widget that
        // receives the mouse.
        QTest::mouseClick(c().album.AlbumText->viewport(), Qt::LeftButton);
        ASSERT_FALSE(field->hasFocus()) << name;
        if (keeps) {
            EXPECT_EQ(field->selectedText(), "12  ") << name;
            EXPECT_EQ(field->cursorPosition(), 4) << name;
        } else {
            EXPECT_FALSE(field->hasSelectedText()) << name;
            EXPECT_EQ(field->cursorPosition(), 0) << name;
        }
    }
}

TEST_F(MainWindowTest, ArticlePanesRefuseEditsButTakeFocusAndSelect) {
    c().pages.Pic[0]->show();
    c().info.InfoText->setPlainText("Line one\nLine two");
    QTest::mouseClick(c().info.InfoText->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(c().info.InfoText->hasFocus());
    // The focus is asserted just before, so unchanged text means that the keys were refused and
    // not that they went elsewhere.
    QTest::keyClicks(c().info.InfoText, "xyz");
    QTest::keyClick(c().info.InfoText, Qt::Key_Delete);
    EXPECT_EQ(c().info.InfoText->toPlainText(), "Line one\nLine two");
    // Ctrl+Home goes to the start of the text and Shift+End extends to the end of that line, so
    // the selection holds no line break.
    QTest::keyClick(c().info.InfoText, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(c().info.InfoText, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(c().info.InfoText->textCursor().selectedText(), "Line one");
    c().album.UKDate->setText("1 May 1970");
    QTest::keyClicks(c().album.UKDate, "x");
    EXPECT_EQ(c().album.UKDate->text(), "1 May 1970");
}

TEST_F(MainWindowTest, F1OpensTheHelpFileInTheViewer) {
    // The program is already running, so this text can only turn up if the file is read when help
    // is asked for. Closing the file before the key press writes out what is buffered.
    QFile help(programFolder + "TAVRO.HLP");
    ASSERT_TRUE(help.open(QIODevice::WriteOnly | QIODevice::Truncate));
    help.write(
        "<html><body><h1><a name=\"contents\">Contents</a></h1><p>Getting "
        "started</p></body></html>");
    help.close();
    pressOnMainWindow(Qt::Key_F1);  // Help > Contents...
    platform::HelpViewer* viewer = program->helpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->browser().toPlainText().contains("Getting started"));
}

TEST_F(MainWindowTest, AMissingHelpFileIsReportedByTheViewerAndTavroRunsOn) {
    QFile::remove(programFolder + "TAVRO.HLP");
    window().menus().Contents->trigger();
    platform::HelpViewer* viewer = program->helpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    // The viewer opens even so and names the file it could not find in its own text. That is the
    // whole report: no message box comes up and the program goes on.
    EXPECT_TRUE(viewer->browser().toPlainText().contains("TAVRO.HLP"));
    EXPECT_FALSE(program->hasEnded());
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(prompts.shown.empty());
}

}  // namespace
