#pragma once
// The quote game show on the main window's game page Pic(3): it lays the page out at
// start-up, owns the board's flash timer GridTimer and answers the quiz list's Display by
// echoing the chosen song.

#include <QObject>

class QTimer;

namespace platform {
class OutlineModel;
}
namespace ui {
struct GamePage;
struct GameSetup;
struct PageArea;
}  // namespace ui

namespace game {

// What the game works on; all of it outlives the game.
struct GameParts {
    ui::PageArea& pages;
    ui::GamePage& page;
    ui::GameSetup& setup;
    platform::OutlineModel& songs;  // the quiz list Outline(4)
};

class GameShow : public QObject {
    Q_OBJECT
  public:
    // Places the game page, centres the set-up panel on it and fills the member lists.
    explicit GameShow(GameParts parts, QObject* parent = nullptr);

    QTimer& gridTimer() { return *m_gridTimer; }
    // Display of the quiz list: while a square flashes, a song names itself and its album
    // and may be given as the answer; anything else clears the choice.
    void echoAnswer();

  private:
    void layOut();

    GameParts m_parts;
    QTimer* m_gridTimer = nullptr;
};

}  // namespace game
