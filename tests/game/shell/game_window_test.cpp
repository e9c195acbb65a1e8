/*
 * Drives the quote game through the program's window and checks its widgets, the board's pixels
 * and the game state behind them. A turn has a fixed order: openGame() shows the set-up panel,
 * pressOk() draws the board, pressSquare() asks a quote and starts the flashing timer,
 * chooseSong() picks a row of list 4, and answerButton() settles the square. Squares are written
 * column first, counted from 0. While open, the game takes over the title, the lists, the menus
 * and the page, so several tests note what was there before openGame() and compare once the game
 * has ended.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>

#include "game/shell/game_fixture.h"
#include "platform/access/shell/announcement.h"

namespace {

using game::Square;

// Compared as a whole with the one prompt of a finished game, so a change to the wording in the
// program must be made here too.
constexpr const char* kFinished =
    "Well done! You've finished. A nice big box would appear here, but since this version is "
    "unfinished it doesn't. Hmmm! Sorry :)";
constexpr const char* kChooseSquare = "Select a square from the grid below";

class GameWindow : public game_testing::GameFixture {
  protected:
    // Asks the menu's action, which stands for its entry in the menu bar. The QMenu itself is
    // visible just while it is popped up, so its own isVisible() would say nothing about the bar.
    bool menuShown(QMenu* menu) { return menu->menuAction()->isVisible(); }
};

TEST_F(GameWindow, OpeningShowsTheSetUpAndTheWelcomeLineUp) {
    // Read before the game puts up its own title, to be compared with what Cancel brings back.
    const QString title = c().title.Title->text();
    openGame();
    EXPECT_EQ(c().title.Title->text(), "The Tavro Quote Gameshow!");
    EXPECT_EQ(game().Quote->text(), "Welcome!");
    EXPECT_TRUE(shown(game().GameOptions));
    EXPECT_FALSE(shown(game().Grid));
    EXPECT_EQ(game().PlayerName[0]->text(), "Corin");
    EXPECT_EQ(game().PlayerName[1]->text(), "Mabry");
    EXPECT_TRUE(shown(game().Gameshow[0]) && shown(game().Gameshow[1]));
    EXPECT_FALSE(shown(game().Gameshow[2]) || shown(game().Gameshow[3]));
    EXPECT_EQ(platform::twipsGeometry(*game().Gameshow[1]).left, 5100);
    // No page is current while the game is open, which page() tells as -1; after Cancel it is 0
    // again, together with list 0.
    EXPECT_EQ(page(), -1);
    EXPECT_TRUE(shown(&list(4)));
    for (int n = 0; n < 4; ++n) EXPECT_FALSE(shown(&list(n))) << n;
    EXPECT_TRUE(menuShown(menus().QuoteGameMenu));
    EXPECT_FALSE(menuShown(menus().File) || menuShown(menus().Searchy) ||
                 menuShown(menus().FaveMenu));
    EXPECT_TRUE(shown(game().SButton[0]) && shown(game().SButton[1]));
    // The answer buttons are in view from the start but stay disabled, because no square has been
    // asked yet.
    EXPECT_FALSE(game().SButton[0]->isEnabled() || game().SButton[1]->isEnabled());

    QTest::mouseClick(c().setup.Command1, Qt::LeftButton);  // "&Cancel"
    EXPECT_FALSE(show().isOpen());
    EXPECT_EQ(c().title.Title->text(), title);
    EXPECT_EQ(page(), 0);
    EXPECT_TRUE(shown(&list(0)));
    EXPECT_FALSE(shown(&list(4)));
    EXPECT_TRUE(menuShown(menus().File) && menuShown(menus().Searchy) &&
                menuShown(menus().FaveMenu));
    EXPECT_FALSE(menuShown(menus().QuoteGameMenu));
    EXPECT_FALSE(shown(game().SButton[0]) || shown(game().SButton[1]));
}

TEST_F(GameWindow, OkDrawsANewBoardBesideTheChosenMember) {
    openGame();
    // Entry 2 of the first member box goes with the name Jory and the picture Gameshow[2]. In play
    // that picture stands at the left edge, 0 twips, and the grid begins at 3240 twips, to the
    // right of it.
    c().setup.PlOrlan[0]->setCurrentIndex(2);
    pressOk();
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(shown(game().Grid));
    EXPECT_FALSE(shown(game().GameOptions));
    EXPECT_EQ(game().GameStatus->text(), kChooseSquare);
    EXPECT_TRUE(shown(game().GameStatus));
    EXPECT_EQ(game().Quote->text(), "");
    EXPECT_EQ(game().PlayerName[0]->text(), "Jory");
    EXPECT_EQ(game().PlayerScore[0]->text(), "0");
    EXPECT_TRUE(shown(game().Gameshow[2]));
    EXPECT_EQ(platform::twipsGeometry(*game().Gameshow[2]).left, 0);
    EXPECT_EQ(platform::twipsGeometry(*game().Grid).left, 3240);
    // Background 0 under a navy grid with a blue middle, and a shadowed label in (0, 0).
    EXPECT_EQ(boardPixel(0, 100), QColor(0, 0, 128));
    // A grid line is several pixels thick: navy at its edge, pixel 0, and blue within, pixel 1.
    // Pixel 262 is navy again, on the far side of the board, and row 27 is the blue middle of a
    // line between two squares.
    EXPECT_EQ(boardPixel(1, 100), QColor(0, 0, 255));
    EXPECT_EQ(boardPixel(262, 100), QColor(0, 0, 128));
    EXPECT_EQ(boardPixel(100, 27), QColor(0, 0, 255));
    // The label's white stands out from both colours of the background.
    int light = 0;
    // Looks through an 11 by 11 pixel patch near the top left of square (0, 0). Navy has a
    // lightness of 64 and pure blue 127, so a pixel above 200 can't come from the grid lines.
    for (int x = 3; x < 14; ++x)
        for (int y = 3; y < 14; ++y) light += boardPixel(x, y).lightness() > 200;
    EXPECT_GT(light, 0);
}

TEST_F(GameWindow, TwoPlayersAreRefusedAndNothingChanges) {
    openGame();
    // Choosing two players is accepted at first and enables the second member box. After OK there
    // is one prompt in all, and the set-up panel is still up with the grid hidden, so the player
    // can go back to one player without reopening the game.
    QTest::mouseClick(c().setup.Locall, Qt::LeftButton);
    EXPECT_TRUE(c().setup.PlOrlan[1]->isEnabled());
    pressOk();
    ASSERT_EQ(prompts.texts(), QStringList{"The two player mode isn't done yet, sorry..."});
    EXPECT_EQ(prompts.shown[0].icon, platform::Icon::None);
    EXPECT_TRUE(shown(game().GameOptions));
    EXPECT_FALSE(shown(game().Grid));
    QTest::mouseClick(c().setup.OnePlayerGame, Qt::LeftButton);
    EXPECT_FALSE(c().setup.PlOrlan[1]->isEnabled());
}

TEST_F(GameWindow, ATurnQuotesTheSquaresSongAndTheAnswerWinsIt) {
    openGame();
    pressOk();
    chooseSong(3);  // an album is chosen when the square is picked
    pressSquare({4, 6});
    // The running timer is the sign of a turn in progress. The tests use it to tell whether a
    // press on the board was taken or ignored.
    EXPECT_TRUE(show().gridTimer().isActive());
    EXPECT_EQ(game().GameStatus->text(),
              "It's your turn, dear. Select the song the above quote is from by clicking on the "
              "list on the left.");
    const QString quote = game().Quote->text();
    EXPECT_TRUE(quote.startsWith("the ")) << quote.toStdString();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString(QChar(3)) + "4" + quote);
    // Row 3 is an album, which can't be an answer, so the first button stays disabled although a
    // row is selected. The second button gives the square up and needs no song.
    EXPECT_FALSE(game().SButton[0]->isEnabled());
    EXPECT_TRUE(game().SButton[1]->isEnabled());
    EXPECT_EQ(boardPixel(game::squareOrigin(4) + 20, game::squareOrigin(6) + 20),
              QColor(0, 128, 255));
    // Invoking the timeout signal by name runs one flash step at once, without waiting for the
    // interval. The asked square goes from (0, 128, 255) to the darker (0, 64, 128).
    QMetaObject::invokeMethod(&show().gridTimer(), "timeout");  // the next tick
    EXPECT_EQ(boardPixel(game::squareOrigin(4) + 20, game::squareOrigin(6) + 20),
              QColor(0, 64, 128));

    pressSquare({1, 1});  // a second press while one flashes
    // The press on (1, 1) must not replace the open question, or the quote on the banner would
    // belong to a different square than the one the answer settles.
    EXPECT_EQ(show().state().asked(), (Square{4, 6}));

    // The row in list 4 of the song that the quote on show comes from. It serves both as an index
    // into model(4) and as the argument of chooseSong().
    const int right = songOfQuote();
    chooseSong(right);
    EXPECT_EQ(game().SelectedSong->text(),
              "'" + QString::fromStdString(model(4).text(right)) + "' from First Album");
    ASSERT_TRUE(game().SButton[0]->isEnabled());
    // The score starts at 0, so after this first right answer it must equal the value of the
    // square.
    const int value = show().state().board().value({4, 6});
    answerButton(0);
    EXPECT_FALSE(show().gridTimer().isActive());
    EXPECT_EQ(game().PlayerScore[0]->text(), QString::number(value));
    EXPECT_EQ(show().state().board().song({4, 6}).status, game::Status::WonByPlayer1);
    EXPECT_FALSE(game().SButton[0]->isEnabled() || game().SButton[1]->isEnabled());
    EXPECT_FALSE(shown(game().SelectedSong));
    EXPECT_EQ(game().GameStatus->text(), kChooseSquare);
    EXPECT_EQ(game().Quote->text(), "");
    // Green with the initial in white and black over it.
    const int x = game::squareOrigin(4), y = game::squareOrigin(6);
    EXPECT_EQ(boardPixel(x, y), QColor(0, 128, 0));
    int white = 0;
    // Counts pure white pixels over the fill of the square. The bar is low because the exact
    // number of pixels in the initial depends on how the font is rendered.
    for (int dx = 0; dx < game::kFillPixels; ++dx)
        for (int dy = 0; dy < game::kFillPixels; ++dy)
            white += boardPixel(x + dx, y + dy) == Qt::white;
    EXPECT_GT(white, 5);

    pressSquare({4, 6});  // won: no second turn
    EXPECT_FALSE(show().gridTimer().isActive());
    // Pixel 27 lies on the line between the first two columns, so the press hits no square and no
    // turn may start.
    pressBoard(27, 100);  // a grid line
    EXPECT_FALSE(show().gridTimer().isActive());
}

TEST_F(GameWindow, TheStatusAndAnswerLinesLieOverTheCornerDecorations) {
    openGame();
    pressOk();
    pressSquare({4, 6});
    // Both lines must be on show for the check below: the status line shows during a turn, and the
    // chosen song's line needs a song selected.
    chooseSong(songOfQuote());
    for (QWidget* line :
         {static_cast<QWidget*>(game().GameStatus), static_cast<QWidget*>(game().SelectedSong)}) {
        ASSERT_TRUE(shown(line));
        for (QWidget* decoration : {game().Image4, game().Image8}) {
            // The & of two rectangles is their overlap. It must not be empty, or the check of
            // which widget lies on top would prove nothing.
            const QRect both = line->geometry() & decoration->geometry();
            ASSERT_FALSE(both.isEmpty()) << decoration->objectName().toStdString();
            // childAt() gives the topmost visible child at a point, so a decoration stacked over
            // the line would be returned in its place.
            EXPECT_EQ(line->parentWidget()->childAt(both.center()), line)
                << line->objectName().toStdString() << " under "
                << decoration->objectName().toStdString();
        }
    }
}

TEST_F(GameWindow, TheListAndTheButtonsAnswerFromTheKeyboard) {
    openGame();
    pressOk();
    pressSquare({0, 0});
    const int right = songOfQuote();
    ASSERT_EQ(right, 1);  // the clock's draws put the first song everywhere
    // Opens the album in row 0 first, so that the Down key goes from the album to its first song
    // in row 1 and not past it to the next album.
    doubleClickText(4, 0);
    list(4).setFocus();
    model(4).setCurrent(0);
    QTest::keyClick(&list(4), Qt::Key_Down);
    EXPECT_EQ(game().SelectedSong->text(), "'Alpha Song' from First Album");
    game().SButton[0]->setFocus();
    // Space presses the focused button, so this takes the same path as a mouse click on it. The
    // second turn does the same with the other button and leaves its square burnt, not won.
    QTest::keyClick(game().SButton[0], Qt::Key_Space);
    EXPECT_EQ(show().state().board().song({0, 0}).status, game::Status::WonByPlayer1);
    pressSquare({0, 1});
    game().SButton[1]->setFocus();
    QTest::keyClick(game().SButton[1], Qt::Key_Space);
    EXPECT_EQ(show().state().board().song({0, 1}).status, game::Status::Burnt);
    // Burnt is blue all over, so the board takes no press there.
    EXPECT_EQ(boardPixel(game::squareOrigin(0) + 11, game::squareOrigin(1) + 11),
              QColor(0, 0, 255));
    pressSquare({0, 1});
    EXPECT_FALSE(show().gridTimer().isActive());
}

TEST_F(GameWindow, AWholeGameOfAHundredAnswersEndsOnceAndReturnsToTheSetUp) {
    // The board: square n (column-major) takes value draw n % 12 and song n % 4 of the four.
    for (double f : {0.0, 0.0}) clock.fractions.push_back(f);
    // Half a step is added so that each fraction falls in the middle of its range, away from
    // rounding at the edges. For n = 14 the value fraction is 2.5 / 12, which is draw 2 counted
    // from 0, and the song fraction is 2.5 / 4, which is song 2.
    for (int n = 0; n < game::kSquareCount; ++n) {
        clock.fractions.push_back((n % 12 + 0.5) / 12);
        clock.fractions.push_back((n % 4 + 0.5) / 4);
    }
    const QString title = c().title.Title->text();
    openGame();
    pressOk();
    int score = 0;
    for (int n = 0; n < game::kSquareCount; ++n) {
        // Follows the order in which the board was drawn, down one column and then the next: n =
        // 23 is column 2, row 3. With another order the expected values below would belong to
        // other squares.
        const Square square{n / 10, n % 10};
        SCOPED_TRACE(n);
        pressSquare(square);
        ASSERT_TRUE(show().gridTimer().isActive());
        const int right = songOfQuote();
        ASSERT_GE(right, 0) << game().Quote->text().toStdString();
        // valueOfDraw() counts its draws from 1, while n % 12 counts from 0.
        const int value = game::valueOfDraw(n % 12 + 1);
        // Three kinds of turn take it in turns: a right answer adds the value, a wrong one takes
        // it off, and giving up leaves the score alone. The last square, n = 99, gets a right
        // answer.
        if (n % 3 == 2) {
            answerButton(1);
        } else if (n % 3 == 1) {
            // Any song but the right one will do: row 1, or row 2 when row 1 is the right one.
            chooseSong(right == 1 ? 2 : 1);
            answerButton(0);
            // A loss stops at zero: with 20 points and a square worth 40 the score becomes 0, not
            // -20.
            score = std::max(0, score - value);
        } else {
            chooseSong(right);
            answerButton(0);
            score += value;
        }
        // The last answer ends the game, which brings up the prompt and sets the score on show
        // back to 0, so these two checks hold just for the 99 squares before it.
        if (n < game::kSquareCount - 1) {
            ASSERT_EQ(game().PlayerScore[0]->text(), QString::number(score));
            ASSERT_TRUE(prompts.shown.empty());
        }
    }
    EXPECT_EQ(prompts.texts(), QStringList{kFinished});
    EXPECT_EQ(prompts.shown[0].icon, platform::Icon::None);
    // A reader hears the score the set-up's line-up no longer shows.
    EXPECT_EQ(platform::Announcement::of(window()).text(),
              "The game is over: Corin has " + QString::number(score) + " points.");
    EXPECT_TRUE(shown(game().GameOptions));
    EXPECT_FALSE(shown(game().Grid));
    EXPECT_FALSE(show().gridTimer().isActive());
    EXPECT_EQ(game().GameStatus->text(), kChooseSquare);
    EXPECT_EQ(game().Quote->text(), "");
    EXPECT_EQ(game().PlayerScore[0]->text(), "0");
    // The finished board keeps its count until OK starts a new one; below, the count is 0 again.
    EXPECT_EQ(show().state().squaresPlayed(), 100);

    // Another game starts afresh; the title of the page under the game survives the restart.
    pressOk();
    EXPECT_EQ(show().state().squaresPlayed(), 0);
    menus().EndGame->trigger();
    EXPECT_EQ(c().title.Title->text(), title);
}

TEST_F(GameWindow, ClosingTheWindowDuringAGameEndsTheGameFirst) {
    showEntry(1, 1);  // a song of the band list, on the song page
    ASSERT_EQ(page(), 2);
    const QString title = c().title.Title->text();
    openGame();
    pressOk();
    pressSquare({2, 2});
    ASSERT_TRUE(show().gridTimer().isActive());
    // Closing in the middle of a turn has to stop the timer and end the game before the program
    // ends. The page, title, list and menus from before the game are therefore back even though
    // the window is closing.
    window().close();
    EXPECT_EQ(endedWith, 0);
    EXPECT_FALSE(show().isOpen());
    EXPECT_FALSE(show().gridTimer().isActive());
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(c().title.Title->text(), title);
    EXPECT_TRUE(shown(&list(1)));
    EXPECT_TRUE(shown(c().lists.Selection[1]));
    EXPECT_FALSE(shown(&list(4)));
    EXPECT_FALSE(shown(game().GameStatus));
    EXPECT_TRUE(menuShown(menus().File) && menuShown(menus().Searchy) &&
                menuShown(menus().FaveMenu));
    EXPECT_FALSE(menuShown(menus().QuoteGameMenu));
}

// Where the song's credits lay, the board's bottom row takes the press, as the user's
// mouse would deliver it: to the control under the pointer.
TEST_F(GameWindow, TheSongsCreditsLeaveTheBoardToTheGameAndComeBackAfterIt) {
    showEntry(1, 1);  // the first album's first song
    ASSERT_EQ(page(), 2);
    ASSERT_TRUE(shown(c().song.Credits));
    QWidget* client = window().centralWidget();
    // Taken while the song page is still showing, because the game hides the credits.
    const QRect credits = c().song.Credits->geometry();
    openGame();
    pressOk();
    EXPECT_FALSE(c().song.Credits->isVisible());

    const QRect board(game().Grid->mapTo(client, QPoint(0, 0)), game().Grid->size());
    const QRect both = credits & board;
    ASSERT_FALSE(both.isEmpty());
    // A point 11 pixels into column 2 and 2 pixels below the top of the overlap. It lies in the
    // board's bottom row, so the square asked is (2, 9).
    const QPoint at(board.left() + game::squareOrigin(2) + 11, both.top() + 2);
    QWidget* under = client->childAt(at);
    ASSERT_EQ(under, game().Grid);
    // The press goes to the widget found under the point, with the point changed to that widget's
    // own coordinates. Sending it straight to the grid would pass even if the credits still
    // covered the board.
    QTest::mousePress(under, Qt::LeftButton, {}, under->mapFrom(client, at));
    EXPECT_EQ(show().state().asked(), (Square{2, 9}));

    menus().EndGame->trigger();
    EXPECT_EQ(page(), 2);
    EXPECT_TRUE(c().song.Credits->isVisible());
    EXPECT_EQ(c().song.Credits->toPlainText(), "Credits");
}

TEST_F(GameWindow, ExitTavroEndsTheGameThenTheProgram) {
    openGame();
    menus().ExitThruGame->trigger();
    EXPECT_FALSE(show().isOpen());
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(endedWith, 0);
}

TEST_F(GameWindow, RestartDuringATurnReturnsToTheSetUp) {
    openGame();
    pressOk();
    pressSquare({3, 3});
    // Unlike End Game, Restart Game keeps the game open and goes back to its set-up panel, where
    // OK draws a new board. The same square is pressed again below to show that nothing of the old
    // turn blocks it.
    menus().RestartGame->trigger();
    EXPECT_FALSE(show().gridTimer().isActive());
    EXPECT_TRUE(shown(game().GameOptions));
    EXPECT_FALSE(shown(game().Grid));
    EXPECT_EQ(game().Quote->text(), "Welcome!");
    pressOk();
    // The new board has asked nothing yet.
    EXPECT_FALSE(game().SButton[0]->isEnabled() || game().SButton[1]->isEnabled());
    pressSquare({3, 3});
    EXPECT_TRUE(show().gridTimer().isActive());
}

TEST_F(GameWindow, SoloSongsJoinAndLeaveTheSongList) {
    openGame();
    // The solo rows are appended after the existing ones, so base is also the row of the first of
    // them.
    const int base = model(4).count();
    // The player's open album stays open; the selection goes.
    model(4).setCurrent(0);
    // Opens the current row of list 4, the album in row 0. The song selected next gives the change
    // something to clear.
    program->browser()->toggleEntry(4);
    ASSERT_TRUE(model(4).expanded(0));
    model(4).setCurrent(1);
    QTest::mouseClick(c().setup.IncludeSolo, Qt::LeftButton);
    ASSERT_EQ(model(4).count(), base + 2);
    EXPECT_EQ(model(4).current(), -1);
    // The leading space belongs to the text of a solo album's heading; the song under it has none.
    EXPECT_EQ(model(4).text(base), " Solo Album");
    EXPECT_EQ(model(4).picture(base), platform::OutlineModel::Closed);
    EXPECT_EQ(model(4).text(base + 1), "Delta Song");
    EXPECT_EQ(model(4).picture(base + 1), platform::OutlineModel::Leaf);
    EXPECT_TRUE(model(4).expanded(0));
    EXPECT_TRUE(shown(&list(4)));
    QTest::mouseClick(c().setup.IncludeSolo, Qt::LeftButton);
    EXPECT_EQ(model(4).count(), base);
    EXPECT_TRUE(model(4).expanded(0));
}

TEST_F(GameWindow, TheBoardSurvivesBeingCoveredAndUncovered) {
    openGame();
    pressOk();
    pressSquare({5, 5});
    chooseSong(songOfQuote());
    answerButton(0);
    pressSquare({6, 6});
    answerButton(1);
    // Taken from the board's own image before the window is covered, as the picture that the
    // widget must still paint afterwards.
    const QImage drawn = show().board().image().toImage();
    QWidget cover;
    cover.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    cover.setGeometry(window().frameGeometry());
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    cover.hide();
    window().activateWindow();
    game().Grid->repaint();
    // QImage's comparison also fails when the formats differ, so the grab is converted first. It
    // is then cut to the size of the board's image, as the widget may be larger.
    const QImage onScreen = game().Grid->grab().toImage().convertToFormat(drawn.format());
    EXPECT_EQ(onScreen.copy(0, 0, drawn.width(), drawn.height()), drawn);
    EXPECT_EQ(boardPixel(game::squareOrigin(5), game::squareOrigin(5)), QColor(0, 128, 0));
    EXPECT_EQ(boardPixel(game::squareOrigin(6), game::squareOrigin(6)), QColor(0, 0, 255));
}

// Starts from the browsing fixture, whose catalogue is too small for the game, and so has to open
// the game with Ctrl+Q and press OK itself.
class NothingToQuote : public testing_support::BrowseFixture {};

TEST_F(NothingToQuote, TheSetUpSaysTheGameCannotStart) {
    // The small browsing catalogue's songs have two lines at most: nothing to quote.
    QTest::keyClick(&window(), Qt::Key_Q, Qt::ControlModifier);
    QTest::mouseClick(c().setup.Command2, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(),
              QStringList{"There are no songs to quote from, so the game can't start, sorry..."});
    EXPECT_TRUE(shown(c().game.GameOptions));
    EXPECT_FALSE(shown(c().game.Grid));
}

}  // namespace

namespace {

// A turn cut short, by "&End Game" and a new game or by "&Restart Game", leaves nothing of
// itself on the set-up panel: no answer to give, no stale status or chosen song, and the
// welcome stays.
TEST_F(GameWindow, ATurnCutShortLeavesNoAnswerOnTheSetUpPanel) {
    struct Way {
        const char* name;
        std::function<void()> cut;
    };
    const Way ways[] = {
        {"End Game",
         [&] {
             // End Game leaves the game altogether, so it must be opened again before its set-up
             // panel can be looked at. Restart Game needs no such step.
             menus().EndGame->trigger();
             openGame();
         }},
        {"Restart Game", [&] { menus().RestartGame->trigger(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        openGame();
        pressOk();
        pressSquare({7, 7});
        chooseSong(songOfQuote());
        // Wins one square first, so that there is a score other than 0 for the cut to clear.
        answerButton(0);
        const QString score = game().PlayerScore[0]->text();
        ASSERT_NE(score, "0");
        pressSquare({7, 8});
        chooseSong(songOfQuote());
        ASSERT_TRUE(game().SButton[0]->isEnabled() && game().SButton[1]->isEnabled());
        way.cut();
        EXPECT_FALSE(game().SButton[0]->isEnabled() || game().SButton[1]->isEnabled());
        EXPECT_FALSE(shown(game().SelectedSong) || shown(game().GameStatus));
        // The button is disabled by now, so pressing it must do nothing: an answer to the
        // abandoned turn would replace the welcome or change the score.
        answerButton(1);
        EXPECT_EQ(game().Quote->text(), "Welcome!");
        EXPECT_EQ(game().PlayerScore[0]->text(), "0");
        // Closes the game, so that the next way starts from a closed one as the first did.
        menus().EndGame->trigger();
    }
}

// The second member box shows whether it can be used: its white name dims while one
// player plays, on the same dark red.
TEST_F(GameWindow, TheSecondMemberBoxLooksDisabledWhileOnePlayerPlays) {
    openGame();
    QComboBox& second = *c().setup.PlOrlan[1];
    // The lightness of its lightest pixel: its name's.
    auto lightest = [&] {
        // Even full red has a lightness of only 127 of 255, so the lightest pixel must belong to
        // the white name and not to the dark red behind it. The bounds of 200 and 230 leave a gap
        // between dimmed and full white.
        const QImage drawn = second.grab().toImage();
        int most = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                most = std::max(most, drawn.pixelColor(x, y).lightness());
        return most;
    };
    ASSERT_FALSE(second.isEnabled());
    EXPECT_LT(lightest(), 200);
    QTest::mouseClick(c().setup.Locall, Qt::LeftButton);
    ASSERT_TRUE(second.isEnabled());
    EXPECT_GT(lightest(), 230);
    const QPalette& p = second.palette();
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Button),
              p.color(QPalette::Active, QPalette::Button));
}

}  // namespace
