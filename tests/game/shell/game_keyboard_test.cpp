// The quote game without a mouse: the set-up panel and the board walked with Tab, a square
// picked with the arrow keys and Enter, and the board read as a screen reader reads it.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "game/shell/board_focus.h"
#include "game/shell/game_fixture.h"
#include "support/shell/accessibility_events.h"

namespace {

using game::Square;

QAccessibleInterface* reader(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

class GameKeyboard : public game_testing::GameFixture {
  protected:
    testing_support::AccessibilityEvents events;

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }
    // Where the focus goes on each of count presses of Tab.
    QList<QWidget*> tabWalk(int count) {
        QList<QWidget*> visited;
        for (int k = 0; k < count; ++k) {
            key(Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        return visited;
    }
    QAccessibleTableInterface* table() { return reader(game().Grid)->tableInterface(); }
    QAccessibleInterface* cell(Square s) { return table()->cellAt(s.row, s.column); }
    QImage onScreen() {
        return game().Grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(GameKeyboard, TheSetUpPanelAndTheGameAreWalkedWithTab) {
    openGame();
    ui::GameSetup& setup = c().setup;
    ASSERT_EQ(QApplication::focusWidget(), setup.PlOrlan[0]);
    // "2 player game" is reached from "1 player game" by the arrow keys; player 2's list
    // stays disabled in a one-player game.
    EXPECT_EQ(tabWalk(6), QList<QWidget*>({setup.OnePlayerGame, setup.IncludeSolo, setup.Command2,
                                           setup.Command1, &list(4), setup.PlOrlan[0]}));
    setup.Command2->setFocus();
    key(Qt::Key_Space);  // "&Ok"
    ASSERT_TRUE(shown(game().Grid));

    // Before a square is picked the answer buttons are disabled: list and board only.
    list(4).setFocus();
    EXPECT_EQ(tabWalk(2), QList<QWidget*>({game().Grid, &list(4)}));
    key(Qt::Key_Tab);
    key(Qt::Key_Return);
    ASSERT_EQ(show().state().asked(), (Square{0, 0}));

    // A whole turn: to the list, open the album, down to the song, on to the answer.
    EXPECT_EQ(tabWalk(1), QList<QWidget*>({&list(4)}));
    model(4).setCurrent(0);
    key(Qt::Key_Return);
    key(Qt::Key_Down);
    ASSERT_EQ(game().SelectedSong->text(), "'Alpha Song' from First Album");
    EXPECT_EQ(tabWalk(4),
              QList<QWidget*>({game().SButton[0], game().SButton[1], game().Grid, &list(4)}));
    key(Qt::Key_Tab);
    key(Qt::Key_Space);  // "I think it's this one"
    EXPECT_EQ(show().state().board().song({0, 0}).status, game::Status::WonByPlayer1);
}

TEST_F(GameKeyboard, ArrowsMoveAMarkOverTheBoardAndEnterPicksTheSquare) {
    openGame();
    pressOk();
    const QImage drawn = show().board().image().toImage();
    const QImage unfocused = onScreen();
    ASSERT_EQ(unfocused, drawn.convertToFormat(QImage::Format_RGB32));
    list(4).setFocus();
    key(Qt::Key_Tab);
    ASSERT_TRUE(game().Grid->hasFocus());
    for (int arrow :
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left})
        key(arrow);
    EXPECT_EQ(show().boardFocus().mark(), (Square{2, 2}));
    EXPECT_FALSE(show().gridTimer().isActive());  // moving picks nothing
    // The mark lies over the picture, which stays as drawn; off the mark the board shows
    // as before.
    const int x = game::squareOrigin(2), y = game::squareOrigin(2);
    EXPECT_EQ(show().board().image().toImage(), drawn);
    const QImage marked = onScreen();
    EXPECT_EQ(marked.pixelColor(x, y), QColor(Qt::yellow));
    EXPECT_EQ(marked.pixelColor(x + 11, y + 1), QColor(Qt::yellow));
    EXPECT_EQ(marked.copy(0, 0, x, 263), unfocused.copy(0, 0, x, 263));
    // The edges hold the mark.
    for (int k = 0; k < 3; ++k) key(Qt::Key_Up);
    EXPECT_EQ(show().boardFocus().mark(), (Square{2, 0}));
    key(Qt::Key_Down);
    key(Qt::Key_Down);

    key(Qt::Key_Return);
    EXPECT_EQ(show().state().asked(), (Square{2, 2}));
    EXPECT_TRUE(show().gridTimer().isActive());
    EXPECT_TRUE(game().SButton[1]->isEnabled());
    EXPECT_EQ(game().Quote->text().section(' ', 0, 0), "the");
    key(Qt::Key_Right);
    key(Qt::Key_Space);  // one square at a time, as with the mouse
    EXPECT_EQ(show().state().asked(), (Square{2, 2}));

    // Answered from the keyboard too; a won square takes no second turn.
    game().SButton[1]->setFocus();
    key(Qt::Key_Space);  // "No idea, sorry"
    EXPECT_EQ(show().state().board().song({2, 2}).status, game::Status::Burnt);
    game().Grid->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Left);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(show().gridTimer().isActive());
    EXPECT_EQ(show().state().asked(), std::nullopt);
    // Without the focus the board shows its picture alone.
    list(4).setFocus();
    EXPECT_EQ(onScreen(), show().board().image().toImage().convertToFormat(QImage::Format_RGB32));
}

// The mark shows whenever the keyboard brings the focus to the board. A mouse answer
// disables its button, which hands the focus on to the board: that draws no mark on a square
// the player never chose, until the first arrow key or Tab brings it back.
TEST_F(GameKeyboard, TheMarkShowsWheneverTabBringsTheFocusNotWhereAMouseAnswerLeftIt) {
    openGame();
    pressOk();
    const QImage plain = show().board().image().toImage().convertToFormat(QImage::Format_RGB32);
    const auto marked = [&](Square s) {
        return onScreen().pixelColor(game::squareOrigin(s.column), game::squareOrigin(s.row)) ==
               QColor(Qt::yellow);
    };
    // The square and the song picked, the answer given, all with the mouse, whose press on
    // the button gives it the focus first.
    const auto answerWithTheMouse = [&](Square square, int button) {
        pressSquare(square);
        chooseSong(songOfQuote());
        game().SButton[static_cast<std::size_t>(button)]->setFocus(Qt::MouseFocusReason);
        answerButton(button);
        ASSERT_TRUE(game().Grid->hasFocus());
    };
    list(4).setFocus();
    key(Qt::Key_Tab);
    ASSERT_TRUE(game().Grid->hasFocus());
    EXPECT_TRUE(marked({0, 0})) << "Tab to a new board";

    ASSERT_NO_FATAL_FAILURE(answerWithTheMouse({5, 5}, 0));
    EXPECT_NE(onScreen(), plain) << "the answered square is drawn";
    EXPECT_FALSE(marked({0, 0})) << "a mark where the mouse answer left the focus";
    key(Qt::Key_Right);
    EXPECT_TRUE(marked({1, 0})) << "the first arrow key";

    // After a square picked and answered with the mouse, Tab away and back to the board.
    ASSERT_NO_FATAL_FAILURE(answerWithTheMouse({6, 6}, 1));
    EXPECT_FALSE(marked({1, 0}));
    key(Qt::Key_Tab);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(game().Grid->hasFocus());
    EXPECT_TRUE(marked({1, 0})) << "Tab back to the board";

    // A new board: the mark back on its first square, and shown.
    menus().RestartGame->trigger();
    pressOk();
    list(4).setFocus();
    key(Qt::Key_Tab);
    ASSERT_TRUE(game().Grid->hasFocus());
    EXPECT_EQ(show().boardFocus().mark(), (Square{0, 0}));
    EXPECT_TRUE(marked({0, 0}));
}

TEST_F(GameKeyboard, AReaderSeesTenRowsOfTenSquaresNamedByPlaceValueAndWhoWonThem) {
    openGame();
    pressOk();
    QAccessibleInterface* board = reader(game().Grid);
    // A table to a reader that reads a table's whole row at each step up or down.
    EXPECT_EQ(board->role(), QAccessible::Grouping);
    EXPECT_EQ(board->text(QAccessible::Name), "Game board");
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->rowCount(), 10);
    EXPECT_EQ(table()->columnCount(), 10);
    ASSERT_EQ(board->childCount(), 100);
    QAccessibleInterface* square = cell({3, 1});
    EXPECT_EQ(board->indexOfChild(square), 13);
    EXPECT_EQ(square->role(), QAccessible::Cell);
    const QString name =
        "row 2, column 4, " + QString::number(show().state().board().value({3, 1}));
    EXPECT_EQ(square->text(QAccessible::Name), name);
    EXPECT_EQ(square->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(square->tableCellInterface()->columnIndex(), 3);
    EXPECT_EQ(board->childAt(square->rect().center().x(), square->rect().center().y()), square);

    // The focused cell follows the mark, and the reader hears each move.
    list(4).setFocus();
    events.seen.clear();
    key(Qt::Key_Tab);
    QApplication::processEvents();  // the square is told after the board's own focus
    key(Qt::Key_Right);
    EXPECT_EQ(board->focusChild(), cell({1, 0}));
    EXPECT_TRUE(cell({1, 0})->state().focused);
    EXPECT_EQ(events.children(QAccessible::Focus, game().Grid).size(), 2);

    // The reader presses a square as the mouse would; it is the selected cell while it is
    // answered, and its name says who won it.
    events.seen.clear();
    square->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(show().state().asked(), (Square{3, 1}));
    EXPECT_EQ(show().boardFocus().mark(), (Square{3, 1}));
    EXPECT_TRUE(square->state().selected);
    EXPECT_EQ(table()->selectedCells(), QList<QAccessibleInterface*>({square}));
    EXPECT_EQ(events.children(QAccessible::Selection, game().Grid),
              QStringList({name + ", picked"}));
    chooseSong(songOfQuote());
    events.seen.clear();
    answerButton(0);
    EXPECT_EQ(square->text(QAccessible::Name), name + ", won by Corin");
    EXPECT_EQ(events.children(QAccessible::NameChanged, game().Grid),
              QStringList({name + ", won by Corin"}));
    EXPECT_FALSE(square->state().selected);
    pressSquare({4, 1});
    answerButton(1);
    EXPECT_EQ(
        cell({4, 1})->text(QAccessible::Name),
        "row 2, column 5, " + QString::number(show().state().board().value({4, 1})) + ", burnt");

    // The labels that change with the game say what they are.
    EXPECT_EQ(reader(game().Quote)->text(QAccessible::Description), "Quote");
    EXPECT_EQ(reader(game().GameStatus)->text(QAccessible::Description), "Game status");
    EXPECT_EQ(reader(game().GameStatus)->text(QAccessible::Name), game().GameStatus->text());
    EXPECT_EQ(reader(game().SelectedSong)->text(QAccessible::Description), "Chosen answer");
    EXPECT_EQ(reader(game().PlayerScore[0])->text(QAccessible::Name),
              QString::number(show().state().board().value({3, 1})));
}

}  // namespace
