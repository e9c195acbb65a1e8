// The quote game by ear: each step of a game is told to a screen reader as it is shown (the
// square picked and its quote, the answer with the score, whose turn it is, the end), and
// the board, as it takes the focus, is heard as the square it is on.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>

#include "game/shell/board_focus.h"
#include "game/shell/game_fixture.h"
#include "platform/access/shell/announcement.h"
#include "support/shell/accessibility_events.h"

namespace {

using game::Square;

constexpr const char* kTurn = "Jory's turn. Select a square from the grid below.";

class GameSpeech : public game_testing::GameFixture {
  protected:
    testing_support::AccessibilityEvents events;

    // What the last step said, once and only once.
    QString said() {
        platform::Announcement& announcement = platform::Announcement::of(window());
        EXPECT_EQ(events.count(QAccessible::ObjectShow, &announcement), 1);
        events.seen.clear();
        return announcement.text();
    }
    int value(Square s) { return show().state().board().value(s); }
    QString points(Square s) { return QString::number(value(s)) + " points"; }
    // The last focus a reader heard: the control's, or its part's name.
    QString lastFocus() {
        QApplication::processEvents();
        for (auto a = events.seen.rbegin(); a != events.seen.rend(); ++a)
            if (a->type == QAccessible::Focus)
                return a->child < 0 ? a->object->objectName() : a->childName;
        return "(none)";
    }
};

TEST_F(GameSpeech, EveryStepOfAGameIsSaidAsItIsShown) {
    openGame();
    EXPECT_EQ(said(), "The Tavro Quote Gameshow! Welcome!");
    c().setup.PlOrlan[0]->setCurrentIndex(2);  // Jory plays
    pressOk();
    EXPECT_EQ(said(), kTurn);

    const Square first{6, 2};
    pressSquare(first);
    const QString quote = game().Quote->text();
    ASSERT_FALSE(quote.isEmpty());
    EXPECT_EQ(said(), "Row 3, column 7, " + points(first) + ". Quote: " + quote +
                          ". It's your turn, dear. Select the song the above quote is from by "
                          "clicking on the list on the left.");
    chooseSong(songOfQuote());
    answerButton(0);
    const int won = value(first);
    EXPECT_EQ(said(), "Right! Jory wins " + points(first) + " and has " + QString::number(won) +
                          ". " + kTurn);

    const Square second{0, 0};
    pressSquare(second);
    said();
    chooseSong(songOfQuote() == 1 ? 2 : 1);
    answerButton(0);
    const int left = std::max(0, won - value(second));
    EXPECT_EQ(said(), "Wrong. Jory loses " + points(second) + " and has " + QString::number(left) +
                          ". " + kTurn);

    pressSquare({1, 0});
    said();
    answerButton(1);
    EXPECT_EQ(said(),
              "No idea: the square is burnt. Jory has " + QString::number(left) + ". " + kTurn);

    menus().EndGame->trigger();
    EXPECT_EQ(said(), "The game is over: Jory has " + QString::number(left) + " points.");
    // Closed from the set-up, no game is over.
    openGame();
    said();
    QTest::mouseClick(c().setup.Command1, Qt::LeftButton);  // "&Cancel"
    EXPECT_EQ(said(), "The quote game is closed.");
}

// The reader's last focus is the square, after the board's own: on Tab, and when an answer
// disables its button and the focus falls to the board.
TEST_F(GameSpeech, TheBoardTakingTheFocusIsHeardAsItsSquare) {
    openGame();
    pressOk();
    list(4).setFocus();
    QTest::keyClick(&list(4), Qt::Key_Tab);
    ASSERT_TRUE(game().Grid->hasFocus());
    EXPECT_EQ(lastFocus(), "row 1, column 1, " + QString::number(value({0, 0})));

    QTest::keyClick(game().Grid, Qt::Key_Down);
    QTest::keyClick(game().Grid, Qt::Key_Return);
    const QString square = "row 2, column 1, " + QString::number(value({0, 1}));
    EXPECT_EQ(show().boardFocus().name({0, 1}), square + ", picked");
    chooseSong(songOfQuote());
    game().SButton[0]->setFocus();
    QTest::keyClick(game().SButton[0], Qt::Key_Space);
    ASSERT_TRUE(game().Grid->hasFocus());
    EXPECT_EQ(lastFocus(), square + ", won by Corin");
}

}  // namespace
