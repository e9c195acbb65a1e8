#pragma once
// Browsing the catalogue on the main window: Display renders an entry's page (the core's
// PageView) in one place, and the lists, the tab strip, the song headers, the member
// shortcuts and GoToItem move through the catalogue. It keeps the position (CurrentItem,
// ReopenItem) and the article the pages show, and it alone writes the title strip: the
// page's title, or the game's while the game is open. Which list, page and song view are
// up is the main window's view state: the browser sets it and reads it. The Bootlegs
// list's records belong to the folders: the browser is handed them and never finds them
// itself; a display of the quiz list is the game's, and the browser only says that it
// happened.

#include <QObject>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "browse/article.h"
#include "browse/position.h"
#include "database/catalogue.h"

class QAction;
class QTimer;
class QWidget;

namespace platform {
class OutlineModel;
}
namespace ui {
class MainView;
class PictureStore;
struct AlbumPage;
struct InfoPage;
struct ListPanel;
struct PageArea;
struct SongPage;
struct StatusStrip;
struct TitleStrip;
}  // namespace ui

namespace browse {

struct AlbumView;
struct InfoView;
struct PageView;

// What the browser shows and reads; all of it outlives the browser.
struct BrowserParts {
    QWidget& window;  // the parent of its message boxes
    ui::TitleStrip& title;
    ui::ListPanel& lists;
    ui::PageArea& pages;
    ui::InfoPage& info;
    ui::AlbumPage& album;
    ui::SongPage& song;
    ui::StatusStrip& status;  // the member thumbnails
    ui::MainView& view;
    QTimer& timer1;  // the thumbnails' animation
    const QAction& showGraphics;
    const ui::PictureStore& pictures;
    const database::Catalogue& catalogue;
    // The entry at index of the lists that change while the program runs: the Bootlegs
    // list (3), drawn from the folder store, and the quiz list (4), the game's. None off
    // the list.
    std::function<std::optional<database::Entry>(int list, int index)> changingEntry;
};

class Browser : public QObject {
    Q_OBJECT
  public:
    explicit Browser(BrowserParts parts, QObject* parent = nullptr);

    void display(int list);
    // What entry index of list is; none off the list.
    std::optional<database::Entry> entry(int list, int index) const;
    // The record behind an entry, references followed; "#" for a folder of list 3.
    std::string_view getRecord(int list, int index) const;
    void showPage(int page);
    void setMemberHighlights(int mask);
    // Show Graphics changed: the photo and the cover follow it at once, on the page
    // they were shown on.
    void refreshGraphics();
    // 0 the lyrics, 1 the comments; only while both exist.
    void switchLyricsComments(int side);

    void selectTab(int tab);
    void toggleEntry(int list);
    // Opens list at entry; refresh repaints the list first. An entry that is not in the
    // list (a damaged settings file, say) is skipped.
    void goToItem(int list, int entry, bool refresh = false);
    // The entry reference as text: the index, or ";" and the index, which also refreshes.
    void goToItem(int list, std::string_view reference);

    // Start-up, once the catalogue is in: the welcome article's photograph starts decoding,
    // so that openStartupArticle() finds it ready.
    void prepareStartupArticle();
    // Start-up: the welcome article, with the first tab chosen.
    void openStartupArticle();

    const Position& position() const { return m_position; }
    // What the pages and the title strip show while browsing, as Display filled them.
    const Article& shownArticle() const { return m_shown; }
    // What the page up shows, as a screen reader is told after a jump to it: the kind of
    // article and its title ("Song: Seven Bells"); empty with no article up.
    QString shownName() const;

  signals:
    // Display of the quiz list (4): the game echoes the chosen answer.
    void quizListDisplayed();

  private:
    void connectControls();
    void connectKeys();
    void keyToTab(int tab);
    void keyToSide(int side);
    platform::OutlineModel& model(int list);
    // Lists 0 to 2 are read in place: the text search reads every entry of them.
    const database::Entry* catalogueEntry(int list, int index) const;
    bool isHeading(int list, int index) const;
    std::string_view tableRecord(int list, int index) const;
    void render(const PageView& view);
    // The title strip follows the view: the game names itself there.
    void showTitle();
    void showPhoto(const InfoView& info, const QString& name);
    void showCover(const AlbumView& album, const QString& name);
    void fitTitle();
    void pressTab(Qt::MouseButton button, int yTwips);
    // As a press on the tab: its list up with the focus, its current entry displayed.
    void openTab(int tab);
    void pressHeader(int header, Qt::MouseButton button, int xTwips);
    void pressPhoto(int xTwips, int yTwips);
    void openProfile(int thumbnail);

    BrowserParts m_parts;
    Position m_position;
    Article m_shown;
    // What the information and the album page were last filled from, for refreshGraphics.
    struct Filled {
        int list = 0;
        std::string text, section, record;
    };
    std::optional<Filled> m_infoFilled, m_albumFilled;
};

}  // namespace browse
