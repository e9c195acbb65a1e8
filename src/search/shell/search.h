#pragma once
// The main window's side of searching: the "&Search" menu, "Find..." and "Find Next", and
// one search step run from the request the Find window gave, kept for the next step. It
// keeps SearchArea, the box where the next text search starts, from the focus events of
// the lists and the article boxes. Deciding the step is the core's (text_search.h); this
// reads the boxes and the view state and applies the answer.

#include <QObject>
#include <QString>
#include <array>
#include <optional>

#include "search/find_request.h"
#include "search/text_search.h"

class QWidget;

namespace browse {
class Browser;
}
namespace database {
struct Catalogue;
}
namespace ui {
struct AlbumPage;
struct InfoPage;
struct ListPanel;
struct MainMenus;
class MainView;
struct SongPage;
class TextPane;
}  // namespace ui

namespace search {

class FindWindow;

// What the search reads and drives; all of it outlives the search.
struct SearchParts {
    QWidget& window;  // the parent of its message boxes
    ui::ListPanel& lists;
    ui::InfoPage& info;
    ui::AlbumPage& album;
    ui::SongPage& song;
    ui::MainMenus& menus;
    const ui::MainView& view;
    browse::Browser& browser;
    const database::Catalogue& catalogue;
    FindWindow& find;
};

class Search : public QObject {
    Q_OBJECT
  public:
    explicit Search(SearchParts parts, QObject* parent = nullptr);

    // 0 the lists, 1 to 5 the article boxes (text_search.h).
    int searchArea() const { return m_searchArea; }

    // "Find...": the Find window, then a step unless the user closed it. A closed use
    // leaves "Find Next" what the window holds again.
    void find();
    // "Find Next": a step of the last request; none before the first use of the window.
    void findNext();
    // One step of the request, which "Find Next" then goes on with.
    void run(const FindRequest& request);

  signals:
    // The status line: a text while a step runs, then its standing text again.
    void stepStarted(const QString& status);
    void stepEnded();

  private:
    void connectFocus();
    void refreshMenu();
    void runLast();
    void textSearch(const FindRequest& request);
    void titleSearch(const FindRequest& request);
    void openEntry(int list, int index);
    // The box of an area; nullptr for the lists.
    ui::TextPane* pane(int area) const;
    std::array<Box, 6> boxTexts() const;
    void selectMatch(int area, int start, int length);

    SearchParts m_parts;
    int m_searchArea = 0;
    std::optional<FindRequest> m_last;
};

}  // namespace search
