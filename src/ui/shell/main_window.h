#pragma once
// The main window "Tavro". It holds the controls under their own names (main_controls.h),
// the menu bar (main_menus.h) and what they show (main_view.h), lays itself out for
// start-up, animates the member thumbnails and turns its events into signals; what the
// program does with them lives elsewhere, in the classes that connect to the controls and
// menu items.

#include <QHash>
#include <QMainWindow>
#include <QString>

#include "platform/clock.h"
#include "ui/shell/main_controls.h"
#include "ui/shell/main_menus.h"
#include "ui/shell/main_view.h"

class QTimer;

namespace database {
struct Catalogue;
}

namespace ui {

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(QWidget* parent = nullptr);
    // Starts decoding the pictures the window is made with (its icon, the lists' item
    // pictures) on workers, so that making it finds them ready.
    static void decodeAhead();

    // Fills the catalogue lists (0 to 2) from the loaded stores.
    void setCatalogue(const database::Catalogue& catalogue);
    // The random source of the thumbnail animation; kept by the caller.
    void setClock(platform::Clock& clock) { m_clock = &clock; }

    // Start-up: 640 x 480 pixels, centred, pages, lists and tabs moved onto each other. The
    // game page is the game's to place.
    void layOut();

    // The quote game's page Pic(3) and what lies on it are built the first time a game
    // needs them (the game, or the view opening it): hidden until then, they would only
    // cost the start-up. Once built, gamePageMade() tells the game to set them up.
    void makeGamePage();

    MainControls& controls() { return m_controls; }
    MainMenus& menus() { return m_menus; }
    MainView& view() { return *m_view; }
    QTimer& timer1() { return *m_timer1; }
    QTimer& timer2() { return *m_timer2; }

    // One tick of Timer1: one member thumbnail, chosen at random, swaps its two pictures.
    void onTimer1();

  signals:
    // The user closes the window, or chooses an exit command: the program ends in order.
    void closeRequested();
    void gamePageMade();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void sizeToScreen();

    MainControls m_controls;
    QHash<QString, QWidget*> m_made;  // the controls by name, the game page's once made
    MainMenus m_menus;
    MainView* m_view = nullptr;
    platform::SystemClock m_systemClock;
    platform::Clock* m_clock = &m_systemClock;
    QTimer* m_timer1 = nullptr;
    QTimer* m_timer2 = nullptr;
    bool m_laidOut = false;
};

}  // namespace ui
