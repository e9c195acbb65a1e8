// One user's session with the real program on the shipped data, from a first start to the
// next: an album and a song, both appended to a text file, a text size and no pictures, two
// Bootleg folders, a text and a title search, a short quote game, the calendar, then Exit
// and a new start that finds the folders, the settings and the entry again.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <deque>

#include "calendar/shell/calendar_window.h"
#include "folders/shell/folder_dialog.h"
#include "game/quote_lines.h"
#include "game/shell/game_fixture.h"
#include "platform/text/shell/text.h"
#include "search/shell/find_window.h"

namespace {

using platform::fromCp1252;

constexpr const char* kChooseSquare = "Select a square from the grid below";

// Where a text search left its match: the box that has the focus and what it selects.
struct Match {
    ui::TextPane* box = nullptr;
    int start = -1;
    QString selected;
};

// The browsing and game helpers, on the shipped data and a settings folder of its own.
class Journey : public game_testing::GameFixture {
  protected:
    const QString exportFile = root.path() + "/articles.txt";
    std::deque<QString> typed;  // what the user types into the Folder dialog, in turn
    std::vector<QString> proposed;

    void SetUp() override {
        platform::overrideTwipsPerPixel(15);
        shipFiles();
        clock.date = {1999, 6, 22};  // a day with live events and releases, and no birthday
        ASSERT_TRUE(QDir(settingsFolder).isEmpty());
        ASSERT_TRUE(start());
        ASSERT_NO_FATAL_FAILURE(activateMainWindow());
    }

    // What the title strip reads, as text a failure can print.
    std::string title() { return c().title.Title->text().toStdString(); }
    std::string lyrics() { return c().song.SongText->toPlainText().toStdString(); }

    std::vector<bool> sizesTicked() {
        std::vector<bool> out;
        for (QAction* size : menus().TextSize) out.push_back(size->isChecked());
        return out;
    }

    // The Bootlegs list as it reads, songs indented under their folders.
    std::vector<std::string> bootlegTree() {
        std::vector<std::string> out;
        for (int i = 0; i < model(3).count(); ++i)
            out.push_back((model(3).level(i) == 2 ? "  " : "") + model(3).text(i));
        return out;
    }

    // The Folder dialog: the next typed text over the proposed one, then Enter.
    void answerFolderDialog() {
        folders::FolderControls& d = program->folderDialog()->controls();
        proposed.push_back(d.Text1->text());
        ASSERT_FALSE(typed.empty()) << "an unexpected question";
        QTest::keyClicks(d.Text1, typed.front());
        typed.pop_front();
        QTest::keyClick(d.Text1, Qt::Key_Return);
    }

    // "&Add This Song..." > folder k: the submenu fills itself as the menu opens.
    void addSongTo(int k, const QString& name) {
        menus().FaveMenu->popup(QPoint(0, 0));
        ASSERT_GT(menus().AddSong.size(), static_cast<size_t>(k));
        QAction* folder = menus().AddSong[static_cast<size_t>(k)];
        menus().FaveMenu->hide();
        typed.push_back(name);
        folder->trigger();
    }

    // Ctrl+S with file chosen in the dialog.
    void exportPage(const QString& proposedName) {
        prompts.files.push_back(exportFile);
        ASSERT_NO_FATAL_FAILURE(pressOnMainWindow(Qt::Key_S, Qt::ControlModifier));
        ASSERT_FALSE(prompts.fileRequests.empty());
        EXPECT_EQ(prompts.fileRequests.back().proposedName, proposedName);
    }

    // The article file as the user expects it from the page on show.
    QByteArray albumArticle() {
        static constexpr const char* names[] = {
            "UK Release Date: ", "US Release Date: ",     "UK Chart Info: ",
            "US Chart Info: ",   "Japanese Chart Info: ", "Australian Chart Info: "};
        QByteArray text = platform::toCp1252(c().title.Title->text().toUpper()).c_str();
        text += "\r\n\r\n";
        bool any = false;
        for (size_t k = 0; k < 6; ++k) {
            const QString value = c().album.boxes()[k]->text();
            if (value.isEmpty()) continue;
            text += names[k] + QByteArray(platform::toCp1252(value).c_str()) + "\r\n";
            any = true;
        }
        if (any) text += "\r\n";
        return text + QByteArray::fromStdString(c().album.AlbumText->bytes()) + "\r\n";
    }
    // The lyrics lose the blanks they end with.
    QByteArray songArticle() {
        QByteArray lyrics = QByteArray::fromStdString(c().song.SongText->bytes());
        while (lyrics.endsWith(' ')) lyrics.chop(1);
        QByteArray text = platform::toCp1252(c().title.Title->text().toUpper()).c_str();
        return text + "\r\n\r\nCredits:\r\n" +
               QByteArray::fromStdString(c().song.Credits->bytes()) + "\r\n\r\nComments:\r\n" +
               QByteArray::fromStdString(c().song.Comments->bytes()) + "\r\n\r\n" + lyrics + "\r\n";
    }

    Match match() {
        Match m;
        for (ui::TextPane* box : {c().info.InfoText, c().album.AlbumText, c().song.SongText,
                                  c().song.Comments, c().song.Credits})
            if (window().focusWidget() == box) {
                m.box = box;
                m.start = box->selectionStartByte();
                m.selected = box->textCursor().selectedText();
            }
        return m;
    }

    QStringList titlesFound() {
        QStringList out;
        QListWidget& list = *program->findWindow()->controls().ListBox[0];
        for (int k = 0; k < list.count(); ++k) out << list.item(k)->text();
        return out;
    }

    // The steps of the journey, in order.
    void browseAndExport();
    void textSizeAndNoPictures();
    void fileSongsInBootlegs();
    void searchTextAndTitles();
    void playAShortGame();
    void readTheCalendar();
    void exitOnTheSong();

    // What the first run left, for the second to find.
    std::string albumTitle, songTitle, songLyrics, filedLyrics, titleBeforeGame;
    std::vector<std::string> tree;
    std::vector<std::string> folderLines;
};

void Journey::browseAndExport() {
    // Opens on the welcome article.
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(title(), "Tavro");
    EXPECT_TRUE(prompts.shown.empty());

    // The first album of the Orlan list.
    showEntry(1, 0);
    ASSERT_EQ(page(), 1);
    albumTitle = title();
    EXPECT_EQ(albumTitle, model(1).text(0));
    EXPECT_FALSE(c().album.AlbumText->toPlainText().isEmpty());
    EXPECT_FALSE(c().album.UKDate->text().isEmpty());
    EXPECT_FALSE(c().album.Covers->picture().isNull());
    const QByteArray album = albumArticle();
    ASSERT_NO_FATAL_FAILURE(exportPage("Wolf_Hou.txt"));

    // Its first song.
    showEntry(1, 1);
    ASSERT_EQ(page(), 2);
    songTitle = title();
    EXPECT_EQ(songTitle, "Kestrel Moon");
    songLyrics = lyrics();
    EXPECT_NE(songLyrics.find("Kestrel moon, hanging over the bay"), std::string::npos)
        << songLyrics;
    EXPECT_EQ(c().song.Credits->toPlainText(), "Halvard/Quellan");
    EXPECT_FALSE(c().song.Comments->toPlainText().isEmpty());
    const QByteArray song = songArticle();
    ASSERT_NO_FATAL_FAILURE(exportPage("Kestrel_.txt"));

    QFile file(exportFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_TRUE(album.startsWith("WOLF HOUR\r\n\r\nUK Release Date: ")) << album.toStdString();
    EXPECT_TRUE(song.startsWith("KESTREL MOON\r\n\r\nCredits:\r\nHalvard/Quellan\r\n"));
    EXPECT_EQ(written, album + song);
    EXPECT_TRUE(prompts.shown.empty());
}

void Journey::textSizeAndNoPictures() {
    menus().TextSize[2]->trigger();
    EXPECT_EQ(sizesTicked(), (std::vector<bool>{false, false, true}));
    for (ui::TextPane* pane : textPanes())
        EXPECT_EQ(pane->font().pointSizeF(), 9.75) << pane->objectName().toStdString();

    // Back on the album, the cover goes as the mark does.
    showEntry(1, 0);
    ASSERT_EQ(page(), 1);
    ASSERT_FALSE(c().album.Covers->picture().isNull());
    ASSERT_TRUE(menus().ShowGraphics->isChecked());
    menus().ShowGraphics->trigger();
    EXPECT_FALSE(menus().ShowGraphics->isChecked());
    EXPECT_TRUE(c().album.Covers->picture().isNull());
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(title(), albumTitle);
}

void Journey::fileSongsInBootlegs() {
    prompts.onModal = [this](QDialog& dialog) {
        EXPECT_EQ(&dialog, program->folderDialog());
        answerFolderDialog();
        EXPECT_TRUE(dialog.isHidden());
    };
    pressTab(3);
    ASSERT_FALSE(list(3).isHidden());
    EXPECT_EQ(model(3).count(), 0);
    typed = {"Live Favourites", "Singles"};
    ASSERT_NO_FATAL_FAILURE(pressOnMainWindow(Qt::Key_F2));
    ASSERT_NO_FATAL_FAILURE(pressOnMainWindow(Qt::Key_F2));
    EXPECT_EQ(bootlegTree(), (std::vector<std::string>{"Live Favourites", "Singles"}));
    EXPECT_EQ(proposed, (std::vector<QString>{"", ""}));

    showEntry(1, 1);
    ASSERT_NO_FATAL_FAILURE(addSongTo(0, ""));  // under its own name
    showEntry(1, 2);
    filedLyrics = lyrics();
    ASSERT_NO_FATAL_FAILURE(addSongTo(0, "Tar & Tallow (demo)"));
    showEntry(1, 3);
    ASSERT_NO_FATAL_FAILURE(addSongTo(1, ""));
    EXPECT_EQ(proposed,
              (std::vector<QString>{"", "", "Kestrel Moon", "Tar and Tallow", "Ironside Girl"}));
    EXPECT_EQ(model(1).current(), 3);  // the Orlan list stays where it was

    pressTab(3);
    tree = bootlegTree();
    EXPECT_EQ(tree,
              (std::vector<std::string>{"Live Favourites", "  Kestrel Moon",
                                        "  Tar & Tallow (demo)", "Singles", "  Ironside Girl"}));
    // A filed song opens its own page under the name it was filed under.
    showEntry(3, 2);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(title(), "Tar & Tallow (demo)");
    EXPECT_EQ(lyrics(), filedLyrics);
    folderLines = program->faveArray().lines;
    EXPECT_TRUE(prompts.shown.empty());
    prompts.onModal = nullptr;
}

void Journey::searchTextAndTitles() {
    search::FindWindow& find = *program->findWindow();
    search::FindControls& f = find.controls();
    // Search works on the catalogue lists, not on the Bootlegs.
    pressTab(1);
    ASSERT_EQ(title(), "Ironside Girl");

    // "almanac" is in one song only, once in its lyrics and once in its comments.
    prompts.onModal = [&](QDialog& dialog) {
        EXPECT_EQ(&dialog, &find);
        QTest::keyClicks(f.Text1, "almanac");
        QTest::mouseClick(f.Command1, Qt::LeftButton);  // "&Find"
        EXPECT_TRUE(dialog.isHidden());
    };
    ASSERT_NO_FATAL_FAILURE(pressOnMainWindow(Qt::Key_F, Qt::ControlModifier));
    EXPECT_EQ(title(), "Weather in the Margins");
    EXPECT_FALSE(list(1).isHidden());
    EXPECT_EQ(model(1).text(model(1).current()), "Weather in the Margins");
    const Match first = match();
    EXPECT_EQ(first.box, c().song.SongText);
    EXPECT_EQ(first.selected, "almanac");
    EXPECT_TRUE(c().song.SongText->toPlainText().startsWith("I bought an old almanac"));
    EXPECT_EQ(first.start, QByteArray("I bought an old ").size());
    EXPECT_FALSE(c().song.SongText->isHidden());

    // F3: the same song, its comments now on show.
    ASSERT_NO_FATAL_FAILURE(pressOnMainWindow(Qt::Key_F3));
    const Match second = match();
    EXPECT_EQ(second.box, c().song.Comments);
    EXPECT_EQ(second.selected, "almanac");
    EXPECT_EQ(second.start, static_cast<int>(c().song.Comments->bytes().find("almanac")));
    EXPECT_TRUE(c().song.Comments->toPlainText().contains("margins of an old almanac."));
    EXPECT_FALSE(c().song.Comments->isHidden());
    EXPECT_TRUE(c().song.SongText->isHidden());
    EXPECT_EQ(title(), "Weather in the Margins");

    // Title Search: the letters, the compiled list, a click and "&Go".
    QString chosen;
    prompts.onModal = [&](QDialog& dialog) {
        QTest::mouseClick(f.Option5, Qt::LeftButton);
        EXPECT_EQ(f.Command1->text(), "&Go");
        QTest::keyClicks(f.Text2, "kite");
        QTRY_VERIFY_WITH_TIMEOUT(!find.compiling(), 5000);
        const QStringList found = titlesFound();
        ASSERT_EQ(found.size(), 1) << found.join(" | ").toStdString();
        EXPECT_TRUE(found[0].startsWith("Kite Season (")) << found[0].toStdString();
        chosen = found[0];
        QListWidget& results = *f.ListBox[0];
        QTest::mouseClick(results.viewport(), Qt::LeftButton, {},
                          results.visualItemRect(results.item(0)).center());
        ASSERT_TRUE(f.Command1->isEnabled());
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        EXPECT_TRUE(dialog.isHidden());
    };
    ASSERT_NO_FATAL_FAILURE(pressOnMainWindow(Qt::Key_F, Qt::ControlModifier));
    ASSERT_FALSE(chosen.isEmpty());
    EXPECT_EQ(title(), "Kite Season");
    EXPECT_EQ(page(), 2);
    const int entry = model(1).current();
    EXPECT_EQ(model(1).text(entry), "Kite Season");
    EXPECT_TRUE(model(1).isShown(entry));
    // The parenthesis names the album the song is on.
    EXPECT_EQ(chosen, "Kite Season (" + fromCp1252(model(1).text(model(1).parent(entry))) + ")");
    EXPECT_TRUE(prompts.shown.empty());
    prompts.onModal = nullptr;
}

void Journey::playAShortGame() {
    titleBeforeGame = title();
    ASSERT_NO_FATAL_FAILURE(activateMainWindow());
    openGame();
    EXPECT_EQ(title(), "The Tavro Quote Gameshow!");
    EXPECT_FALSE(shown(&list(1)));
    EXPECT_TRUE(shown(&list(4)));
    // The board's draws: the background twice, then a value and a song for each square.
    clock.fractions = {0.0, 0.0};
    for (int n = 0; n < game::kSquareCount; ++n) {
        clock.fractions.push_back((n % 12 + 0.5) / 12);
        clock.fractions.push_back((n * 37 % 100 + 0.5) / 100);
    }
    pressOk();
    ASSERT_TRUE(shown(game().Grid));
    EXPECT_EQ(game().GameStatus->text(), kChooseSquare);
    EXPECT_EQ(game().PlayerScore[0]->text(), "0");

    // A square, the quote shown, and the answer: the right song, a wrong one, a pass.
    struct Turn {
        game::Square square;
        enum { Right, Wrong, Pass } answer;
    };
    const Turn turns[] = {{{1, 0}, Turn::Right}, {{0, 0}, Turn::Wrong}, {{2, 0}, Turn::Pass}};
    int score = 0;
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.square.column);
        pressSquare(turn.square);
        ASSERT_TRUE(show().gridTimer().isActive());
        EXPECT_TRUE(game().GameStatus->text().startsWith("It's your turn, dear."));
        const QString quote = game().Quote->text();
        ASSERT_FALSE(quote.isEmpty());
        const int song = show().state().board().song(turn.square).entry;
        const std::string name = model(4).text(song);
        const std::vector<std::string> lines =
            game::quotableLines(program->browser()->getRecord(4, song), name);
        EXPECT_NE(std::find(lines.begin(), lines.end(), platform::toCp1252(quote)), lines.end())
            << quote.toStdString() << " is not a line of " << name;
        const int value = show().state().board().value(turn.square);
        if (turn.answer == Turn::Pass) {
            answerButton(1);
        } else {
            const int other = song == 1 ? 2 : 1;  // Kestrel Moon or Tar and Tallow
            chooseSong(turn.answer == Turn::Right ? song : other);
            EXPECT_EQ(game().SelectedSong->text().section("' from ", 0, 0),
                      "'" + fromCp1252(model(4).text(turn.answer == Turn::Right ? song : other)));
            answerButton(0);
            score = turn.answer == Turn::Right ? score + value : std::max(0, score - value);
        }
        EXPECT_EQ(game().PlayerScore[0]->text(), QString::number(score));
        EXPECT_EQ(show().state().board().song(turn.square).status,
                  turn.answer == Turn::Right ? game::Status::WonByPlayer1 : game::Status::Burnt);
        EXPECT_EQ(game().GameStatus->text(), kChooseSquare);
        EXPECT_EQ(game().Quote->text(), "");
        EXPECT_FALSE(show().gridTimer().isActive());
    }
    EXPECT_GT(score, 0);
    EXPECT_EQ(show().state().squaresPlayed(), 3);

    menus().EndGame->trigger();
    EXPECT_FALSE(show().isOpen());
    EXPECT_EQ(title(), titleBeforeGame);
    EXPECT_EQ(page(), 2);
    EXPECT_TRUE(shown(&list(1)));
    EXPECT_FALSE(shown(&list(4)));
    EXPECT_TRUE(menus().File->menuAction()->isVisible());
    EXPECT_TRUE(menus().FaveMenu->menuAction()->isVisible());
    EXPECT_FALSE(menus().QuoteGameMenu->menuAction()->isVisible());
    EXPECT_TRUE(prompts.shown.empty());
}

void Journey::readTheCalendar() {
    QString text, day, month;
    int runs = 0;
    prompts.onModal = [&](QDialog& dialog) {
        ++runs;
        auto& calendar = dynamic_cast<calendar::CalendarWindow&>(dialog);
        text = calendar.controls().Text1->toPlainText();
        day = calendar.controls().Combo1->currentText();
        month = calendar.controls().Combo2->currentText();
        QTest::mouseClick(calendar.controls().Command1, Qt::LeftButton);  // "&Close"
        EXPECT_TRUE(calendar.isHidden());
    };
    ASSERT_NO_FATAL_FAILURE(pressOnMainWindow(Qt::Key_L, Qt::ControlModifier));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(day, "22");
    EXPECT_EQ(month, "June");
    EXPECT_EQ(text.toStdString(),
              "1972: Hethermouth, Spin the Week television studio - Seven Bells, with the church "
              "bells played from a tape under the stage\n"
              "1985: USA: Vellmont, Civic Auditorium - four days before the television show, "
              "Corin Halvard saves his voice by not saying a word between songs\n"
              "1996: Kessick, Assembly Hall - the last Orlan concert, with Seven Bells as the "
              "final encore\n\n"
              "1996: After the last concert, Orlan announce that the band has come to an end\n");
    EXPECT_EQ(title(), titleBeforeGame);
    prompts.onModal = nullptr;
}

void Journey::exitOnTheSong() {
    showEntry(1, 1);
    ASSERT_EQ(title(), songTitle);
    menus().Exit->trigger();
    EXPECT_EQ(endedWith, 0);
    EXPECT_TRUE(QFile::exists(settingsFolder + "TAVRO.INI"));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(Journey, AFirstSessionAndTheNextStartFindEverythingAsLeft) {
    ASSERT_NO_FATAL_FAILURE(browseAndExport());
    ASSERT_NO_FATAL_FAILURE(textSizeAndNoPictures());
    ASSERT_NO_FATAL_FAILURE(fileSongsInBootlegs());
    ASSERT_NO_FATAL_FAILURE(searchTextAndTitles());
    ASSERT_NO_FATAL_FAILURE(playAShortGame());
    ASSERT_NO_FATAL_FAILURE(readTheCalendar());
    ASSERT_NO_FATAL_FAILURE(exitOnTheSong());

    endedWith = -1;
    ASSERT_TRUE(start());
    ASSERT_NO_FATAL_FAILURE(activateMainWindow());
    EXPECT_TRUE(prompts.shown.empty());
    // The welcome article again, without its photo; the larger text.
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(title(), "Tavro");
    EXPECT_FALSE(menus().ShowGraphics->isChecked());
    EXPECT_TRUE(c().info.Orlan->picture().isNull());
    EXPECT_EQ(sizesTicked(), (std::vector<bool>{false, false, true}));
    for (ui::TextPane* pane : textPanes())
        EXPECT_EQ(pane->font().pointSizeF(), 9.75) << pane->objectName().toStdString();

    // The Orlan list is on the song the last run ended on.
    EXPECT_EQ(model(1).current(), 1);
    EXPECT_TRUE(model(1).isShown(1));
    pressTab(1);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(title(), songTitle);
    EXPECT_EQ(lyrics(), songLyrics);

    // The folders, their songs and their order; a filed song still opens.
    EXPECT_EQ(program->faveArray().lines, folderLines);
    EXPECT_EQ(bootlegTree(), tree);
    pressTab(3);
    showEntry(3, 2);
    EXPECT_EQ(title(), "Tar & Tallow (demo)");
    EXPECT_EQ(lyrics(), filedLyrics);
    showEntry(3, 4);
    EXPECT_EQ(title(), "Ironside Girl");

    // The album page, too, keeps its cover down.
    pressTab(1);
    showEntry(1, 0);
    EXPECT_EQ(page(), 1);
    EXPECT_TRUE(c().album.Covers->picture().isNull());
}

}  // namespace
