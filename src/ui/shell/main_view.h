#pragma once
// What the main window shows, as one value with one owner: the list tab that is up, the
// article page, which of a song's views is up, and whether the quote game is open. The
// features read it and set it; apply() alone turns it into the visibility of the
// controls, their stacking and the menus, so that no feature shows, hides or looks at
// another's controls. A new page or mode is a field here and its lines in apply().

#include <QObject>
#include <functional>
#include <optional>

namespace ui {

struct MainControls;
struct MainMenus;

// A song's header picture, numbered as LyricsComms is, and with it the text under it.
enum class SongView {
    Lyrics = 0,    // both exist, the lyrics shown
    Comments = 1,  // both exist, the comments shown
    OnlyLyrics = 2,
    OnlyComments = 3,
    Neither = 4,
};

struct View {
    int tab = 0;              // 0 to 3: the list and tab strip up while browsing
    std::optional<int> page;  // 0 information, 1 album, 2 song; none before the first
    SongView songView = SongView::Neither;
    bool gameOpen = false;
    bool operator==(const View&) const = default;
};

class MainView : public QObject {
    Q_OBJECT
  public:
    // makeGamePage builds the game page; the view opens no game before it is there.
    MainView(MainControls& controls, MainMenus& menus, std::function<void()> makeGamePage,
             QObject* parent = nullptr);

    int tab() const { return m_view.tab; }
    bool gameOpen() const { return m_view.gameOpen; }

    // The list shown, 0 to 4 (the game's during a game).
    int shownList() const;
    // The article page shown; none during a game.
    std::optional<int> shownPage() const;
    // The lyrics and comments can be switched: the song has both.
    bool songSwitchable() const;
    // "Find..." is offered: browsing, and not the Bootlegs list.
    bool searchable() const;

    void setTab(int tab);
    void setPage(int page);
    void setSongView(SongView view);
    void setGameOpen(bool open);

  signals:
    void changed();

  private:
    void set(const View& next);
    // Controls that come into sight are shown before the others are hidden, and the
    // focus moves from a text or list that goes to the one that takes its place.
    void apply();

    MainControls& m_controls;
    MainMenus& m_menus;
    std::function<void()> m_makeGamePage;
    View m_view;
    bool m_applied = false;  // until the first change the controls keep their design state
};

}  // namespace ui
