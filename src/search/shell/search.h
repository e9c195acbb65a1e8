#pragma once
// The main window's side of searching: the "&Search" menu, "Find..." and "Find Next", and
// one search step run from what the Find window holds. It keeps SearchArea, the box where
// the next text search starts, from the focus events of the lists and the article boxes.
// Deciding the step is the core's (text_search.h); this reads the controls and applies
// the answer.

#include <QObject>
#include <QString>
#include <array>
#include <functional>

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
struct PageArea;
struct SongPage;
class TextPane;
}  // namespace ui

namespace search {

class FindWindow;

// What the search reads and drives; all of it outlives the search.
struct SearchParts {
    QWidget& window;  // the parent of its message boxes
    ui::ListPanel& lists;
    ui::PageArea& pages;
    ui::InfoPage& info;
    ui::AlbumPage& album;
    ui::SongPage& song;
    ui::MainMenus& menus;
    browse::Browser& browser;
    const database::Catalogue& catalogue;
    FindWindow& find;
    // The status line: a text while a step runs, then its standing text again.
    std::function<void(const QString& text)> showStatus;
    std::function<void()> restoreStatus;
};

class Search : public QObject {
    Q_OBJECT
  public:
    explicit Search(SearchParts parts, QObject* parent = nullptr);

    // 0 the lists, 1 to 5 the article boxes (text_search.h).
    int searchArea() const { return m_searchArea; }

    // "Find...": the Find window, then a step unless the user closed it.
    void find();
    // "Find Next", and the step "Find..." runs.
    void runSearch();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void connectFocus();
    void refreshMenu();
    bool findEnabled() const;
    bool findNextEnabled() const;
    void textSearch();
    void titleSearch();
    // The box of an area; nullptr for the lists.
    ui::TextPane* pane(int area) const;
    // 0 to 2, the article page on screen; -1 for none.
    int visiblePage() const;
    std::array<Box, 6> boxTexts() const;
    void selectMatch(int area, int start, int length);

    SearchParts m_parts;
    int m_searchArea = 0;
};

}  // namespace search
