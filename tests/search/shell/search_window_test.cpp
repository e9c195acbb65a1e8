// The search through the real windows: the "&Search" menu, the Find window and the steps
// they run on the main window, on a small catalogue of our own.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/notice_line.h"
#include "browse/shell/browser.h"
#include "platform/access/shell/announcement.h"
#include "platform/outline/shell/outline_list.h"
#include "platform/screen/shell/twips.h"
#include "platform/text/shell/text.h"
#include "search/shell/find_window.h"
#include "search/shell/search.h"
#include "search/title_list.h"
#include "support/shell/accessibility_events.h"
#include "support/shell/program_fixture.h"
#include "ui/shell/controls.h"

void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using platform::fromCp1252;

// Information list: 14 the start-up article, 15 an article with "tide" three times, 16
// the entry the text search never visits, 1 an entry before the start. Band list: an
// album, a song with "tide" only in its comments, one only in its credits, one without.
// Solo list: a group and a song with it in its lyrics, and a song whose single letter of
// lyrics the page does not show.
const QByteArray kSearchData =
    "*\r\n"
    "*\r\n"
    "000|Section\r\n"
    "001Early tide\r\n"
    "002Filler 2\r\n002Filler 3\r\n002Filler 4\r\n002Filler 5\r\n002Filler 6\r\n"
    "002Filler 7\r\n002Filler 8\r\n002Filler 9\r\n002Filler 10\r\n002Filler 11\r\n"
    "002Filler 12\r\n"
    "000|Tavro\r\n"
    "003Welcome\r\n"
    "004Tides\r\n"
    "005Skipped\r\n"
    "006Last article\r\n"
    "*\r\n"
    "007.|Harbour\r\n"
    "008.Low Water\r\n"
    "009.Credited\r\n"
    "010.Plain\r\n"
    "*\r\n"
    "000 |The Group\r\n"
    "011 \\A Solo Song\r\n"
    "012 \\Quiet\r\n"
    "*\r\n"
    "#`\r\n"
    "~0`An early tide.`\r\n"
    "~0`Nothing to see.`\r\n"
    "~0`Welcome.`\r\n"
    "~0`The tide turns.\r\n"
    "Tide again, tide.`\r\n"
    "~0`A tide never found.`\r\n"
    "~0`Nothing.`\r\n"
    "|1`281077281077----------------````The album of the tide.`\r\n"
    "&1Quellan`Written at low tide.`Words\r\n"
    "without it`\r\n"
    "&2Tide Music``Words here`\r\n"
    "&1Nobody``no words`\r\n"
    "&1Solo`A comment`The lyrics\r\n"
    "of the tide`\r\n"
    "&1Someone`Hush.`!`\r\n";

class SearchWindows : public testing_support::ProgramFixture {
  protected:
    void SetUp() override {
        writeDataText(kSearchData);
        ASSERT_TRUE(start());
        ASSERT_NO_FATAL_FAILURE(activateMainWindow());
    }

    ui::MainControls& c() { return window().controls(); }
    ui::MainMenus& menus() { return window().menus(); }
    search::FindWindow& find() { return *program->findWindow(); }
    search::FindControls& f() { return find().controls(); }
    platform::OutlineModel& model(int n) { return c().lists.Outline[n]->model(); }

    // Where the last step left the main window.
    struct Spot {
        int list = -1;
        int entry = -1;
        int area = 0;
        QString selected;
        bool operator==(const Spot&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Spot& s) {
            return out << "list " << s.list << " entry " << s.entry << " area " << s.area << " \""
                       << s.selected.toStdString() << '"';
        }
    };
    Spot spot() {
        Spot s;
        for (int k = 0; k <= 2; ++k)
            if (!c().lists.Outline[k]->isHidden()) s.list = k;
        if (s.list < 0) return s;
        s.entry = model(s.list).current();
        s.area = program->search()->searchArea();
        for (ui::TextPane* pane : {c().info.InfoText, c().album.AlbumText, c().song.SongText,
                                   c().song.Comments, c().song.Credits})
            if (window().focusWidget() == pane) s.selected = pane->textCursor().selectedText();
        return s;
    }

    // A step of a text search, as "Find..." runs it when the user confirms.
    void textStep(const QString& text, bool fromSelection = true) {
        program->search()->run({search::FindRequest::Mode::Text, platform::toCp1252(text),
                                fromSelection, std::nullopt});
    }

    void pressCtrlF() { pressOnMainWindow(Qt::Key_F, Qt::ControlModifier); }
    void pressF3() { pressOnMainWindow(Qt::Key_F3); }

    // The "&Search" menu as it opens.
    std::pair<bool, bool> menuEnabling() {
        emit menus().Searchy->aboutToShow();
        return {menus().Find->isEnabled(), menus().FindNxt->isEnabled()};
    }

    void waitForCompile() { QTRY_VERIFY_WITH_TIMEOUT(!find().compiling(), 5000); }
    QStringList titles(int list) {
        QStringList out;
        for (int k = 0; k < f().ListBox[list]->count(); ++k)
            out << f().ListBox[list]->item(k)->text();
        return out;
    }
};

TEST_F(SearchWindows, CtrlFTypeEnterThenF3MatchByMatchUntilTheEnd) {
    prompts.onModal = [&](QDialog& dialog) {
        EXPECT_EQ(&dialog, &find());
        EXPECT_EQ(dialog.focusWidget(), f().Text1);
        QTest::keyClicks(f().Text1, "tide");
        QTest::keyClick(f().Text1, Qt::Key_Return);
        EXPECT_TRUE(dialog.isHidden());
    };
    pressCtrlF();
    // From the start-up article (entry 14): the next article, inside it match by match
    // (a CR LF is two bytes of the record but one character of the box), entry 16
    // skipped, then the lists in order, each match selected in the box that shows it.
    const std::vector<Spot> expected = {
        {0, 15, 1, "tide"}, {0, 15, 1, "Tide"}, {0, 15, 1, "tide"}, {1, 0, 2, "tide"},
        {1, 1, 4, "tide"},  {1, 2, 5, "Tide"},  {2, 1, 3, "tide"},
    };
    std::vector<int> selectionStarts;
    for (size_t k = 0; k < expected.size(); ++k) {
        if (k > 0) pressF3();
        EXPECT_EQ(spot(), expected[k]) << k;
        if (k < 3) selectionStarts.push_back(c().info.InfoText->selectionStartByte());
    }
    EXPECT_EQ(selectionStarts, (std::vector<int>{4, 17, 29}));
    EXPECT_FALSE(c().song.Comments->isHidden() && c().song.SongText->isHidden());
    EXPECT_TRUE(prompts.shown.empty());

    pressF3();
    ASSERT_EQ(prompts.texts(), QStringList{"The search has completed."});
    EXPECT_EQ(prompts.shown.back().icon, platform::Icon::Information);
    // No wrap, no cursor kept: the next step starts from the same caret and ends the same.
    pressF3();
    EXPECT_EQ(prompts.texts().size(), 2);
    EXPECT_EQ((spot()), (Spot{2, 1, 3, "tide"}));
    EXPECT_TRUE(f().Check1->isChecked());
}

// Two lines copied from the lyrics box come with a bare LF; they find the record's CR LF.
TEST_F(SearchWindows, APastedLineBreakFindsTheLineBreakOfTheRecord) {
    QGuiApplication::clipboard()->setText("Words\nwithout");
    prompts.onModal = [&](QDialog&) {
        f().Text1->paste();
        QTest::keyClick(f().Text1, Qt::Key_Return);
    };
    pressCtrlF();
    EXPECT_EQ(spot(), (Spot{1, 1, 3, QString("Words") + QChar::ParagraphSeparator + "without"}));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(SearchWindows, TheCommentsViewComesUpForAMatchInTheComments) {
    f().Check1->setChecked(false);
    textStep("low tide", false);
    EXPECT_EQ(spot(), (Spot{1, 1, 4, "low tide"}));
    EXPECT_FALSE(c().song.Comments->isHidden());
    EXPECT_TRUE(c().song.SongText->isHidden());
    EXPECT_TRUE(f().Check1->isChecked());
}

TEST_F(SearchWindows, AMatchThePageDoesNotShowOpensTheEntryWithNothingSelected) {
    textStep("!", false);
    EXPECT_EQ(c().title.Title->text(), "Quiet");
    EXPECT_EQ(spot(), (Spot{2, 2, 0, ""}));
    EXPECT_TRUE(prompts.shown.empty());
}

// The status line reads "Searching for ..." while the step runs, here while it tells
// the user the search has completed, and its standing text afterwards.
class StatusAtMessage : public testing_support::ScriptedPrompts {
  public:
    QLabel* status = nullptr;
    QStringList statusShown;
    platform::Answer message(QWidget* parent, const QString& text, platform::Icon icon,
                             platform::Buttons buttons, const QString& title) override {
        statusShown << status->text();
        return ScriptedPrompts::message(parent, text, icon, buttons, title);
    }
};

TEST_F(SearchWindows, TheStatusLineNamesTheNeedleDuringAStep) {
    StatusAtMessage watching;
    watching.status = c().status.Status;
    textStep("caf\u00e9 nowhere");
    EXPECT_EQ(watching.statusShown, QStringList{"Searching for CAF\u00c9 NOWHERE..."});
    EXPECT_EQ(c().status.Status->text(), fromCp1252(app::noticeLine()));
}

TEST_F(SearchWindows, EnterWithNothingToSearchAndRefusedCharacters) {
    prompts.onModal = [&](QDialog& dialog) {
        EXPECT_FALSE(f().Command1->isEnabled());
        QTest::keyClick(f().Text1, Qt::Key_Return);
        EXPECT_EQ(prompts.texts(), QStringList{"Um... I've got nothing to search!"});
        EXPECT_EQ(prompts.shown.back().icon, platform::Icon::Exclamation);
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClicks(f().Text1, "a#~&@`b");
        EXPECT_EQ(f().Text1->text(), "ab");
        EXPECT_EQ(prompts.beeps, 5);
        EXPECT_TRUE(f().Command1->isEnabled());
        QTest::mouseClick(f().Command2, Qt::LeftButton);
        EXPECT_TRUE(dialog.isHidden());
    };
    EXPECT_EQ(menuEnabling(), std::make_pair(true, false));
    pressCtrlF();
    // Closed: what was typed is undone, and "Find Next" is offered from now on.
    EXPECT_EQ(f().Text1->text(), "");
    EXPECT_EQ(menuEnabling(), std::make_pair(true, true));
    EXPECT_EQ(prompts.texts().size(), 1);
    // F3 with still nothing to search says so and moves nothing.
    const Spot before = spot();
    pressF3();
    EXPECT_EQ(prompts.texts(), QStringList(2, "Um... I've got nothing to search!"));
    EXPECT_EQ(spot(), before);
}

TEST_F(SearchWindows, ClosingPutsTheFieldsAndTheModeBack) {
    f().Text1->setText("kept");
    prompts.onModal = [&](QDialog&) {
        f().Text1->setText("typed");
        QTest::mouseClick(f().Option5, Qt::LeftButton);
        QTest::keyClicks(f().Text2, "lo");
        QTest::mouseClick(f().Command2, Qt::LeftButton);
    };
    menus().Find->trigger();
    EXPECT_EQ(f().Text1->text(), "kept");
    EXPECT_EQ(f().Text2->text(), "");
    EXPECT_TRUE(f().Option6->isChecked());
    EXPECT_TRUE(f().Frame2->isHidden());
    EXPECT_EQ(f().Command1->text(), "&Find");
    EXPECT_TRUE(f().Command1->isEnabled());
    EXPECT_EQ(spot().entry, 14);  // nothing was searched
}

TEST_F(SearchWindows, TheBootlegsViewDisablesBothCommands) {
    textStep("tide");
    EXPECT_EQ(menuEnabling(), std::make_pair(true, true));
    program->browser()->selectTab(3);
    EXPECT_EQ(menuEnabling(), std::make_pair(false, false));
    // Its shortcuts follow the menu.
    int opened = 0;
    prompts.onModal = [&](QDialog&) { ++opened; };
    pressCtrlF();
    pressF3();
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(prompts.shown.empty());
    program->browser()->selectTab(1);
    EXPECT_EQ(menuEnabling(), std::make_pair(true, true));
}

TEST_F(SearchWindows, FocusDecidesWhereTheNextStepStarts) {
    struct Case {
        ui::TextPane* pane;
        int page;
        int onFocus;
        int onLeave;
    };
    const Case cases[] = {{c().info.InfoText, 0, 1, 1},
                          {c().album.AlbumText, 1, 2, 2},  // leaving changes nothing
                          {c().song.SongText, 2, 3, 4},
                          {c().song.Comments, 2, 4, 3},
                          {c().song.Credits, 2, 5, 2}};
    for (const Case& k : cases) {
        program->browser()->showPage(k.page);
        k.pane->show();
        c().lists.Outline[0]->setFocus();
        EXPECT_EQ(program->search()->searchArea(), 0);
        k.pane->setFocus();
        EXPECT_EQ(program->search()->searchArea(), k.onFocus) << k.pane->objectName().toStdString();
        k.pane->clearFocus();
        EXPECT_EQ(program->search()->searchArea(), k.onLeave) << k.pane->objectName().toStdString();
    }
}

// The song page switched from the lyrics to the comments and back, by the header or by
// the keys: the focus goes with the text shown, and "Find Next" goes on there from its
// caret instead of starting the song again.
TEST_F(SearchWindows, FindNextGoesOnInTheTextTheSongPageSwitchedTo) {
    textStep("t");
    program->browser()->goToItem(2, 1);  // "A Solo Song": "The lyrics / of the tide"
    ui::TextPane& lyrics = *c().song.SongText;
    ui::TextPane& comments = *c().song.Comments;
    ASSERT_FALSE(lyrics.isHidden());
    QTest::mouseClick(lyrics.viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(lyrics.hasFocus());
    auto pressHeader = [&](int header, int quarter) {
        ui::Image& strip = *c().song.LyricsComms[static_cast<size_t>(header)];
        QTest::mousePress(&strip, Qt::LeftButton, {},
                          QPoint(strip.width() * quarter / 4, strip.height() / 2));
    };
    pressHeader(0, 3);  // "Comments"
    EXPECT_TRUE(comments.hasFocus());
    pressF3();
    EXPECT_EQ(spot(), (Spot{2, 1, 4, "t"}));
    EXPECT_EQ(comments.selectionStartByte(), 8);  // "A commen|t"
    EXPECT_TRUE(lyrics.isHidden());

    pressHeader(1, 1);  // "Lyrics"
    EXPECT_TRUE(lyrics.hasFocus());
    pressF3();
    EXPECT_EQ(spot(), (Spot{2, 1, 3, "t"}));
    EXPECT_EQ(lyrics.selectionStartByte(), 15);  // "of |the tide", after the caret

    QTest::keyClick(&lyrics, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_TRUE(comments.hasFocus());
    QTest::keyClick(&comments, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_TRUE(lyrics.hasFocus());
}

TEST_F(SearchWindows, TheTwoHeightsAndTheFramesOnTopOfEachOther) {
    const auto outerHeight = [&] { return platform::windowTwipsGeometry(find()).height; };
    EXPECT_EQ(outerHeight(),
              platform::pixelsY(search::FindWindow::kTextHeight) * platform::twipsPerPixelY());
    EXPECT_EQ(platform::twipsGeometry(*f().Frame2), platform::twipsGeometry(*f().Frame1));
    EXPECT_EQ(platform::twipsGeometry(*f().ListBox[1]).left,
              platform::twipsGeometry(*f().ListBox[0]).left);
    EXPECT_EQ(platform::twipsGeometry(*f().ListBox[1]).top,
              platform::twipsGeometry(*f().ListBox[0]).top);

    // Low on the screen, title search moves the window up to keep it all there.
    const int screen = platform::screenSizeTwips().height();
    find().move(find().x(), platform::pixelsY(screen - 3000));
    f().Option5->click();
    EXPECT_EQ(outerHeight(),
              platform::pixelsY(search::FindWindow::kTitleHeight) * platform::twipsPerPixelY());
    EXPECT_EQ(
        platform::windowTwipsGeometry(find()).top,
        platform::pixelsY(screen - search::FindWindow::kTitleHeight) * platform::twipsPerPixelY());
    EXPECT_FALSE(f().Frame2->isHidden());
    EXPECT_EQ(f().Command1->text(), "&Go");
    waitForCompile();
    f().Option6->click();
    EXPECT_EQ(outerHeight(),
              platform::pixelsY(search::FindWindow::kTextHeight) * platform::twipsPerPixelY());
}

TEST_F(SearchWindows, TitleSearchOpensTheChosenTitle) {
    prompts.onModal = [&](QDialog&) {
        QTest::mouseClick(f().Option5, Qt::LeftButton);
        QTest::keyClicks(f().Text2, "so");
        waitForCompile();
        EXPECT_EQ(find().activeTitleList(), 0);
        QListWidget& list = *f().ListBox[0];
        EXPECT_FALSE(list.isHidden());
        EXPECT_TRUE(f().ListBox[1]->isHidden());
        EXPECT_EQ(titles(0), (QStringList{"Solo Song, A (The Group)"}));
        EXPECT_FALSE(f().Command1->isEnabled());
        QTest::keyClick(f().Text2, Qt::Key_Return);  // nothing chosen: nothing happens
        EXPECT_TRUE(find().isVisible());
        EXPECT_EQ(prompts.beeps, 1);
        const QRect first = list.visualItemRect(list.item(0));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, first.center());
        EXPECT_TRUE(f().Command1->isEnabled());
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, first.center());
        EXPECT_TRUE(find().isHidden());
    };
    pressCtrlF();
    EXPECT_EQ(c().title.Title->text(), "A Solo Song");
    EXPECT_EQ(spot().list, 2);
    EXPECT_EQ(spot().entry, 1);

    // Letters typed and the window closed: the letters put back are compiled again, and
    // "Find Next" finds nothing chosen and opens nothing.
    prompts.onModal = [&](QDialog&) {
        QTest::keyClicks(f().Text2, "t");
        QTest::mouseClick(f().Command2, Qt::LeftButton);
    };
    pressCtrlF();
    waitForCompile();
    EXPECT_EQ(f().Text2->text(), "so");
    program->browser()->goToItem(1, 0);
    menus().FindNxt->trigger();
    EXPECT_EQ(c().title.Title->text(), "Harbour");
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(SearchWindows, UntickedSortKeepsTheCatalogueOrderInTheOtherList) {
    f().Option5->click();
    waitForCompile();
    const QStringList sorted = titles(0);
    f().Check3->click();
    waitForCompile();
    EXPECT_EQ(find().activeTitleList(), 1);
    EXPECT_TRUE(f().ListBox[0]->isHidden());
    EXPECT_FALSE(f().ListBox[1]->isHidden());
    const QStringList inOrder = titles(1);
    // The heading without an article of its own is left out.
    EXPECT_EQ(inOrder.mid(0, 3),
              (QStringList{"Early tide (Section)", "Filler 2 (Section)", "Filler 3 (Section)"}));
    QStringList resorted = inOrder;
    std::stable_sort(resorted.begin(), resorted.end(), [](const QString& a, const QString& b) {
        return platform::toCp1252(a.toUpper()) < platform::toCp1252(b.toUpper());
    });
    EXPECT_EQ(sorted, resorted);
}

// A catalogue big enough for a compile of several chunks.
QByteArray bigCatalogue() {
    QByteArray text = "*\r\n*\r\n*\r\n";
    for (int album = 0; album < 60; ++album) {
        text += "001.|Album " + QByteArray::number(album) + "\r\n";
        for (int song = 0; song < 9; ++song)
            text += "001." + QByteArray(song % 2 ? "Song " : "The Tune ") +
                    QByteArray::number(album * 10 + song) + "\r\n";
    }
    return text + "*\r\n*\r\n#`\r\n&1x`y`z`\r\n";
}

class BigCatalogue : public SearchWindows {
  protected:
    void SetUp() override {
        writeDataText(bigCatalogue());
        ASSERT_TRUE(start());
    }
};

TEST_F(BigCatalogue, TypingFastDuringACompileEndsWithTheListOfTheLastLetters) {
    int compiled = 0;
    QObject::connect(&find(), &search::FindWindow::titleListCompiled, [&] { ++compiled; });
    f().Option5->click();
    ASSERT_TRUE(find().compiling());
    QCoreApplication::processEvents();
    for (const char* key : {"t", "u", "n", "e", " ", "1", "2"}) {
        ASSERT_TRUE(find().compiling()) << key;
        QTest::keyClicks(f().Text2, key);
        QCoreApplication::processEvents();
    }
    waitForCompile();
    EXPECT_EQ(compiled, 1);
    EXPECT_FALSE(f().Label2->isVisible());
    EXPECT_TRUE(f().Shape2->isHidden());

    const std::vector<search::TitleEntry> expected = search::compileTitles(
        {{&model(0), &model(1), &model(2)}, program->catalogue().noTextList}, "tune 12", true);
    ASSERT_EQ(expected.size(), 6u);  // "Tune 12, The (Album 1)", then 120 to 128 of album 12
    QStringList texts;
    for (const search::TitleEntry& entry : expected) texts << fromCp1252(entry.text);
    EXPECT_EQ(titles(0), texts);
}

}  // namespace

namespace {

QAccessibleInterface* reader(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

void activate(QWidget& window) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
}

// Where the focus of the window goes on each of count presses of Tab.
QList<QWidget*> tabWalk(QWidget& window, int count) {
    QList<QWidget*> visited;
    for (int k = 0; k < count; ++k) {
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        visited << window.focusWidget();
    }
    return visited;
}

TEST_F(SearchWindows, AReaderNamesTheBoxesByTheirLabelsAndTheListsAsTitlesFound) {
    const std::pair<QWidget*, const char*> named[] = {{f().Text1, "String to find"},
                                                      {f().Text2, "First letters of the title"},
                                                      {f().ListBox[0], "Titles found"},
                                                      {f().ListBox[1], "Titles found"}};
    for (auto [widget, name] : named)
        EXPECT_EQ(reader(widget)->text(QAccessible::Name), name) << name;
    f().Text1->setText("tide");
    EXPECT_EQ(reader(f().Text1)->text(QAccessible::Value), "tide");
    f().Option5->click();
    f().Text2->setText("so");
    waitForCompile();
    QAccessibleInterface* list = reader(f().ListBox[0]);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 1);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "Solo Song, A (The Group)");
}

// Tab reaches what the mode shows and nothing it hides: the result lists the text search
// cuts off, the text search box under the title search frame.
TEST_F(SearchWindows, TheKeyboardWalksBothModesAndOpensATitle) {
    testing_support::AccessibilityEvents events;
    prompts.onModal = [&](QDialog& window) {
        ASSERT_EQ(window.focusWidget(), f().Text1);
        activate(window);  // the arrow keys move between option buttons of the active window
        QTest::keyClicks(f().Text1, "x");
        EXPECT_EQ(tabWalk(window, 5), QList<QWidget*>({f().Check1, f().Option6, f().Command1,
                                                       f().Command2, f().Text1}));
        tabWalk(window, 2);
        ASSERT_EQ(window.focusWidget(), f().Option6);
        QTest::keyClick(f().Option6, Qt::Key_Down);  // to "Title Search"
        ASSERT_TRUE(f().Option5->isChecked());
        ASSERT_TRUE(f().Option5->hasFocus());
        waitForCompile();
        EXPECT_EQ(tabWalk(window, 5), QList<QWidget*>({f().Command2, f().ListBox[0], f().Text2,
                                                       f().Check3, f().Option5}));
        f().Text2->setFocus();
        QTest::keyClicks(f().Text2, "l");
        waitForCompile();
        ASSERT_EQ(titles(0), (QStringList{"Last article (Tavro)", "Low Water (Harbour)"}));
        events.seen.clear();
        tabWalk(window, 4);
        ASSERT_EQ(window.focusWidget(), f().ListBox[0]);
        // The first title is chosen as the list takes the focus, and a reader hears it
        // last, after the list itself.
        QApplication::processEvents();
        EXPECT_EQ(f().ListBox[0]->currentRow(), 0);
        EXPECT_TRUE(f().ListBox[0]->item(0)->isSelected());
        const auto lastFocus = std::find_if(events.seen.rbegin(), events.seen.rend(),
                                            [](auto& a) { return a.type == QAccessible::Focus; });
        ASSERT_NE(lastFocus, events.seen.rend());
        EXPECT_EQ(lastFocus->childName, "Last article (Tavro)");
        QTest::keyClick(f().ListBox[0], Qt::Key_Down);
        ASSERT_TRUE(f().Command1->isEnabled());
        QTest::keyClick(f().ListBox[0], Qt::Key_Return);  // "&Go"
        EXPECT_TRUE(find().isHidden());
    };
    menus().Find->trigger();
    EXPECT_EQ(c().title.Title->text(), "Low Water");
    // The jump is told by the song it opened.
    EXPECT_EQ(platform::Announcement::of(window()).text(), "Song: Low Water");
}

}  // namespace
