// The game page's view against the real window: for each phase of the show, the controls
// in sight and where they stand, the status line, and the controls that take input; then
// the phases a game goes through, as one signal.

#include "game/shell/game_view.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "game/shell/game_fixture.h"

namespace {

using game::Phase;

constexpr const char* kChoose = "Select a square from the grid below";
constexpr const char* kTurn =
    "It's your turn, dear. Select the song the above quote is from by clicking on the list on "
    "the left.";

// The controls the view shows or hides, and those it enables.
const QStringList kFollowing = {"Quote",       "GameOptions",  "Grid",
                                "GameStatus",  "SelectedSong", "Gameshow(0)",
                                "Gameshow(1)", "Gameshow(2)",  "Gameshow(3)"};
const QStringList kEnabling = {"SButton(0)", "SButton(1)", "PlOrlan(1)"};

struct Row {
    game::View view;
    QStringList inSight;
    QStringList enabled;
    QString status;  // when in sight
    // The left edges in twips of the board and of each portrait in sight, in the order of
    // kFollowing.
    QList<int> lefts;
};

// What a listener to the phases finds of the page as each phase comes.
struct Seen {
    Phase phase;
    bool open;
    QString quote;
    QString score;
    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& s, std::ostream* out) {
    *out << static_cast<int>(s.phase) << (s.open ? " open \"" : " closed \"")
         << s.quote.toStdString() << "\" " << s.score.toStdString();
}

class GameViewTable : public game_testing::GameFixture {
  protected:
    game::GameView& view() { return show().view(); }
    QWidget* control(const QString& name) { return window().findChild<QWidget*>(name); }

    QStringList inSight() {
        QStringList names;
        for (const QString& name : kFollowing)
            if (control(name)->isVisibleTo(&window())) names << name;
        return names;
    }
    QStringList enabled() {
        QStringList names;
        for (const QString& name : kEnabling)
            if (control(name)->isEnabled()) names << name;
        return names;
    }
    QList<int> lefts() {
        QList<int> out;
        for (const QString& name : kFollowing)
            if ((name == "Grid" || name.startsWith("Gameshow")) &&
                control(name)->isVisibleTo(&window()))
                out << platform::twipsGeometry(*control(name)).left;
        return out;
    }
};

TEST_F(GameViewTable, EachPhaseShowsAndEnablesItsControls) {
    openGame();
    const std::optional<int> none;
    // clang-format off
    const Row rows[] = {
        {{Phase::Welcome, {0, 1}, 0, false, false},
         {"Quote", "GameOptions", "Gameshow(0)", "Gameshow(1)"}, {}, "", {360, 5100}},
        // The second member box follows "2 player game".
        {{Phase::Welcome, {0, 1}, 0, false, true},
         {"Quote", "GameOptions", "Gameshow(0)", "Gameshow(1)"}, {"PlOrlan(1)"}, "", {360, 5100}},
        {{Phase::Choosing, {2, none}, 0, false, false},
         {"Quote", "Grid", "GameStatus", "Gameshow(2)"}, {}, kChoose, {3240, 0}},
        {{Phase::Asking, {2, none}, 0, false, false},
         {"Quote", "Grid", "GameStatus", "SelectedSong", "Gameshow(2)"}, {"SButton(1)"}, kTurn,
         {3240, 0}},
        {{Phase::Asking, {3, none}, 0, true, false},
         {"Quote", "Grid", "GameStatus", "SelectedSong", "Gameshow(3)"},
         {"SButton(0)", "SButton(1)"}, kTurn, {3240, 240}},
        // The second player's place: the board goes over to the left.
        {{Phase::Choosing, {none, 1}, 1, false, false},
         {"Quote", "Grid", "GameStatus", "Gameshow(1)"}, {}, kChoose, {240, 5100}},
        {{Phase::Finished, {0, 1}, 0, false, false},
         {"Quote", "GameOptions", "GameStatus", "Gameshow(0)", "Gameshow(1)"}, {}, kChoose,
         {360, 5100}},
        // Closed, the page waits as the next opening shows it (the page itself is the
        // window's view, still open here).
        {{Phase::Closed, {0, 1}, 0, false, false},
         {"Quote", "GameOptions", "Gameshow(0)", "Gameshow(1)"}, {}, "", {360, 5100}},
    };
    // clang-format on
    for (const Row& row : rows) {
        const game::View& v = row.view;
        view().setTwoPlayers(v.twoPlayers);
        view().setStanding(v.standing, v.boardSide);
        view().setPhase(v.phase);
        view().setSongChosen(v.songChosen);
        ASSERT_EQ(view().view(), v);
        const std::string at = "phase " + std::to_string(static_cast<int>(v.phase)) +
                               (v.songChosen ? ", song chosen" : "") +
                               (v.twoPlayers ? ", two players" : "");
        EXPECT_EQ(inSight(), row.inSight) << at;
        EXPECT_EQ(enabled(), row.enabled) << at;
        EXPECT_EQ(lefts(), row.lefts) << at;
        if (!row.status.isEmpty()) {
            EXPECT_EQ(game().GameStatus->text(), row.status) << at;
        }
    }
}

// One change, one signal; a phase left clears the turn's choice.
TEST_F(GameViewTable, AChangeIsSignalledOnceAndAPhaseLeftClearsTheChoice) {
    openGame();
    int changes = 0;
    QObject::connect(&view(), &game::GameView::changed, [&] { ++changes; });
    view().setPhase(Phase::Welcome);
    view().setTwoPlayers(false);
    EXPECT_EQ(changes, 0);
    view().setPhase(Phase::Asking);
    view().setSongChosen(true);
    EXPECT_EQ(changes, 2);
    view().setPhase(Phase::Choosing);
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(view().view().songChosen);
    EXPECT_FALSE(game().SButton[0]->isEnabled());
}

// What a listener to the phases finds as each comes: the page up with the game, the quote
// up when the turn is, the score written when the board waits again.
TEST_F(GameViewTable, APlayedGameComesThroughOneSignalPhaseByPhase) {
    std::vector<Seen> seen;
    QObject::connect(&view(), &game::GameView::phaseChanged, [&](Phase phase) {
        seen.push_back(
            {phase, show().isOpen(), game().Quote->text(), game().PlayerScore[0]->text()});
    });
    openGame();
    pressOk();
    pressSquare({0, 0});
    const QString first = game().Quote->text();
    chooseSong(songOfQuote());
    answerButton(0);
    const QString score = QString::number(show().state().board().value({0, 0}));
    pressSquare({0, 1});
    const QString second = game().Quote->text();
    menus().RestartGame->trigger();
    menus().EndGame->trigger();
    ASSERT_FALSE(first.isEmpty() || second.isEmpty());
    const std::vector<Seen> expected{
        {Phase::Welcome, true, "Welcome!", "0"}, {Phase::Choosing, true, "", "0"},
        {Phase::Asking, true, first, "0"},       {Phase::Choosing, true, "", score},
        {Phase::Asking, true, second, score},    {Phase::Welcome, true, "Welcome!", "0"},
        {Phase::Closed, false, "Welcome!", "0"},
    };
    EXPECT_EQ(seen, expected);
}

}  // namespace
