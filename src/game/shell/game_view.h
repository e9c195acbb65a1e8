#pragma once
// What the quote game's page shows, as one value with one owner: the phase of the show,
// which member's portrait stands in each player's place, the side the board is on,
// whether the answer chosen is a song and whether the set-up asks for a second player.
// The game sets the value; apply() alone shows, hides and places the board, the set-up
// panel, the status and answer lines and the portraits, enables the answer buttons and
// the second member box, and writes the status line. Opening and closing the page itself
// is the main window's view (ui::MainView); the texts of the quote, names and scores are
// the game's. A new step of the show is a Phase and its lines in apply().

#include <QObject>
#include <array>
#include <functional>
#include <optional>

namespace ui {
struct GamePage;
struct GameSetup;
}  // namespace ui

namespace game {

enum class Phase {
    Closed,    // no game on the page: it waits, hidden, as the next opening shows it
    Welcome,   // the set-up panel and the welcome line-up
    Choosing,  // the board waits for a square
    Asking,    // a square flashes, its quote is up and the answer buttons are live
    Finished,  // the hundredth answer is in: the set-up panel again, under the status line
};

struct View {
    Phase phase = Phase::Closed;
    // The member whose portrait stands in each player's place; none leaves it empty.
    std::array<std::optional<int>, 2> standing{0, 1};
    int boardSide = 0;  // the player the board stands beside: 0 on the right
    // While a square flashes, the song list's choice is a song, which may be the answer.
    // Another phase clears it.
    bool songChosen = false;
    bool twoPlayers = false;  // "2 player game": the second member box is in use
    bool operator==(const View&) const = default;
};

class GameView : public QObject {
    Q_OBJECT
  public:
    // makePage builds the game page; the view applies nothing before it is there.
    GameView(ui::GamePage& page, ui::GameSetup& setup, std::function<void()> makePage,
             QObject* parent = nullptr);

    const View& view() const { return m_view; }
    Phase phase() const { return m_view.phase; }

    void setPhase(Phase phase);
    void setStanding(std::array<std::optional<int>, 2> standing, int boardSide);
    void setSongChosen(bool chosen);
    void setTwoPlayers(bool two);

  signals:
    // Once for each change, after apply().
    void changed();
    // The show moved to another phase (after changed()): the one place to follow the
    // game's steps from, its quote, answers and end included.
    void phaseChanged(game::Phase phase);

  private:
    void change(const std::function<void(View&)>& edit);
    void set(const View& next);
    // Controls that come into sight are shown before the others are hidden, so that the
    // focus of one that goes finds the one that takes its place.
    void apply();

    ui::GamePage& m_page;
    ui::GameSetup& m_setup;
    std::function<void()> m_makePage;
    View m_view;
    bool m_applied = false;  // until the first change the controls keep their design state
};

}  // namespace game
