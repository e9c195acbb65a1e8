#pragma once
// The quote game show on the main window's game page Pic(3): the set-up panel, the board
// with its flash timer GridTimer, the quote, the answers and the scores, and the menus
// that run it. Whether it is open is the main window's view state, which swaps the
// browsing lists, pages and menus for the game's and puts them back (and the title strip
// with them); what the page shows at each step is the game's own view (game_view.h). The
// page is built the first time the game needs it, and set up here as it is built.

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "game/quote_game.h"
#include "game/shell/game_view.h"
#include "game/song_list.h"

class QTimer;
class QWidget;

namespace database {
struct Catalogue;
}
namespace platform {
class Clock;
class OutlineModel;
}  // namespace platform
namespace ui {
class MainView;
class MainWindow;
class PictureStore;
struct GamePage;
struct GameSetup;
struct ListPanel;
struct MainMenus;
struct PageArea;
}  // namespace ui

namespace game {

class BoardFocus;
class BoardPicture;

// What the game works on; all of it outlives the game.
struct GameParts {
    ui::MainWindow& window;  // the parent of its message boxes, and the builder of its page
    ui::ListPanel& lists;    // Outline(4) is the game's song list
    ui::PageArea& pages;
    ui::GamePage& page;
    ui::GameSetup& setup;
    ui::MainMenus& menus;
    ui::MainView& view;
    const ui::PictureStore& pictures;
    const database::Catalogue& catalogue;
    platform::Clock& clock;
};

class GameShow : public QObject {
    Q_OBJECT
  public:
    explicit GameShow(GameParts parts, QObject* parent = nullptr);
    ~GameShow() override;

    QTimer& gridTimer() { return *m_gridTimer; }
    // Display of the quiz list: while a square flashes, a song names itself and its album
    // and may be given as the answer; anything else clears the choice.
    void echoAnswer();
    // Start-up, once the catalogue is loaded: the game takes its song list from it and
    // draws it in Outline(4); clearing "Include solo albums" returns it to that length.
    void recordSongBase();
    // What entry index of the song list is; none off the list.
    std::optional<database::Entry> songEntry(int index) const;

    // The game page is up.
    bool isOpen() const;
    void openGame();
    void startGame();
    // A press on the board at pixel (x, y).
    void pickSquare(int x, int y);
    void answer(int button);
    void toggleSoloSongs();
    void closeGame();

    const QuoteGame& state() const { return m_game; }
    // What the page shows; its phaseChanged() follows every step of the show.
    GameView& view() { return *m_view; }
    // Once the page is built.
    const BoardPicture& board() const { return *m_board; }
    BoardFocus& boardFocus() { return *m_boardFocus; }

  signals:
    // "E&xit Tavro": the game has ended, and the program is to end in order.
    void exitRequested();

  private:
    // The page's controls, built if they are not yet.
    ui::GamePage& gamePage();
    ui::GameSetup& gameSetup();
    void connectMenus();
    // The page has just been built: places it, centres the set-up panel on it, fills the
    // member lists and connects its controls.
    void setUpPage();
    void layOut();
    void setUpAccess();
    void connectPage();
    // The set-up panel, on opening (Welcome) or after the hundredth answer (Finished).
    void showSetUp(Phase phase);
    void placeContestant(int member, int player);
    void showQuote();
    void startFlash();
    void flash();
    // What a screen reader hears for the square.
    QString squareName(Square square) const;
    // The name shown in the player's place.
    std::string playerName(int player) const;
    // Tells a screen reader the step the show has come to.
    void speakStep(Phase phase);
    platform::OutlineModel& songList();

    GameParts m_parts;
    QTimer* m_gridTimer = nullptr;
    GameView* m_view = nullptr;
    std::unique_ptr<BoardPicture> m_board;
    BoardFocus* m_boardFocus = nullptr;  // the board box's child
    QuoteGame m_game;
    SongEntries m_songs;  // what Outline(4) shows
    int m_songBase = 0;
    bool m_flashLit = false;  // the flash phase: the light blue is showing
    // What the next step tells a screen reader of: who plays (the set-up's line-up takes
    // the name away at the end), the quote just asked, the answer just judged, and the step
    // it last told of.
    std::string m_contestant;
    std::optional<std::string> m_quote;
    struct Answered {
        Reply reply;
        Verdict verdict;
    };
    std::optional<Answered> m_answered;
    Phase m_spokenPhase = Phase::Closed;
};

}  // namespace game
