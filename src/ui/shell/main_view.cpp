/*
 * Keeps one view state (list tab, article page, song view, game open or not) and makes the widgets
 * and menus match it. Each setter copies the state, changes one field and hands the copy to set(),
 * which drops repeats, has the game page built if needed, calls apply() and then emits changed(),
 * so listeners find the widgets already switched. An open game overrides tab and page without
 * erasing them, so closing it brings both back.
 */
#include "ui/shell/main_view.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <utility>
#include <vector>

#include "platform/outline/shell/outline_list.h"
#include "ui/shell/controls.h"
#include "ui/shell/main_controls.h"
#include "ui/shell/main_menus.h"

namespace ui {

namespace {

constexpr int kTabs = 4;
constexpr int kArticlePages = 3;
constexpr int kSongPage = 2;
constexpr int kGameList = 4;

// Widgets listed here must not be null, as the loops in apply() dereference them untested.
struct Wanted {
    QWidget* widget;
    bool shown;
};

// Counts the widget itself as inside, and returns false for a null widget, such as when nothing
// has the focus.
bool inside(const QWidget* widget, const QWidget* container) {
    for (; widget; widget = widget->parentWidget())
        if (widget == container) return true;
    return false;
}

}  // namespace

MainView::MainView(MainControls& controls, MainMenus& menus, std::function<void()> makeGamePage,
                   QObject* parent)
    : QObject(parent),
      m_controls(controls),
      m_menus(menus),
      m_makeGamePage(std::move(makeGamePage)) {}

int MainView::shownList() const { return m_view.gameOpen ? kGameList : m_view.tab; }

// Empty while a game is open, and also when no article page has been chosen.
std::optional<int> MainView::shownPage() const {
    return m_view.gameOpen ? std::nullopt : m_view.page;
}

bool MainView::songSwitchable() const {
    return m_view.songView == SongView::Lyrics || m_view.songView == SongView::Comments;
}

bool MainView::searchable() const { return !m_view.gameOpen && m_view.tab != kTabs - 1; }

void MainView::setTab(int tab) {
    // An index outside 0 to 3 is ignored without a changed() signal.
    if (tab < 0 || tab >= kTabs) return;
    View next = m_view;
    next.tab = tab;
    set(next);
}

void MainView::setPage(int page) {
    if (page < 0 || page >= kArticlePages) return;
    View next = m_view;
    next.page = page;
    set(next);
}

void MainView::setSongView(SongView view) {
    View next = m_view;
    next.songView = view;
    set(next);
}

void MainView::setGameOpen(bool open) {
    View next = m_view;
    next.gameOpen = open;
    set(next);
}

void MainView::set(const View& next) {
    // An equal view is skipped only if apply() has run before, so that the starting state gets
    // applied too.
    if (next == m_view && m_applied) return;
    // Must come before apply(), which raises Pic[3] untested when a game is open.
    if (next.gameOpen && !m_controls.pages.Pic[3]) m_makeGamePage();
    m_view = next;
    apply();
    emit changed();
}

void MainView::apply() {
    m_applied = true;
    MainControls& c = m_controls;
    const View& v = m_view;
    const bool browsing = !v.gameOpen;
    const bool lyrics = v.songView == SongView::Lyrics || v.songView == SongView::OnlyLyrics;
    const bool comments = v.songView == SongView::Comments || v.songView == SongView::OnlyComments;

    std::vector<Wanted> wanted;
    for (int k = 0; k < kTabs; ++k) {
        const auto at = static_cast<size_t>(k);
        wanted.push_back({c.lists.Selection[at], browsing && k == v.tab});
        wanted.push_back({c.lists.Outline[at], browsing && k == v.tab});
    }
    wanted.push_back({c.lists.Outline[kGameList], v.gameOpen});
    for (int k = 0; k < kArticlePages; ++k)
        wanted.push_back({c.pages.Pic[static_cast<size_t>(k)], browsing && v.page == k});
    // Not built before the first game, and hidden until then.
    if (c.pages.Pic[3]) wanted.push_back({c.pages.Pic[3], v.gameOpen});
    wanted.push_back({c.song.Credits, browsing && v.page == kSongPage});
    wanted.push_back({c.song.SongText, lyrics});
    wanted.push_back({c.song.Comments, comments});
    // The numeric value of SongView is the picture's index, so reordering the enum would show the
    // wrong picture.
    for (size_t k = 0; k < c.song.LyricsComms.size(); ++k)
        wanted.push_back(
            {c.song.LyricsComms[k], static_cast<int>(k) == static_cast<int>(v.songView)});
    for (QPushButton* button : c.game.SButton) wanted.push_back({button, v.gameOpen});

    // Showing comes before hiding so that the successor is visible when it takes the focus.
    // isHidden() reads the widget's own flag, so a text on a hidden page is still tracked
    // correctly.
    for (const Wanted& w : wanted)
        if (w.shown && w.widget->isHidden()) w.widget->show();

    // Where the focus goes from a text or a list that is about to go.
    QWidget* focus = QApplication::focusWidget();
    QWidget* successor = nullptr;
    if (focus == c.song.SongText && !lyrics && comments) successor = c.song.Comments;
    if (focus == c.song.Comments && !comments && lyrics) successor = c.song.SongText;
    // With the focus in Outline[1], a change to tab 2 makes Outline[2] the successor, and opening
    // a game makes it Outline[4].
    for (platform::OutlineList* list : c.lists.Outline)
        if (focus == list) successor = c.lists.Outline[static_cast<size_t>(shownList())];
    for (const Wanted& w : wanted) {
        if (w.shown || w.widget->isHidden()) continue;
        // Moved before the hide, because Qt would otherwise pass the focus to the next widget in
        // the tab order.
        if (successor && successor != focus && inside(focus, w.widget))
            successor->setFocus(Qt::OtherFocusReason);
        w.widget->hide();
    }
    // The game page lies over everything else of the page area, the credits box too.
    if (v.gameOpen) c.pages.Pic[3]->raise();

    m_menus.QuoteGameMenu->menuAction()->setVisible(v.gameOpen);
    for (QMenu* menu : {m_menus.File, m_menus.Searchy, m_menus.FaveMenu})
        menu->menuAction()->setVisible(browsing);
    m_menus.Find->setEnabled(searchable());
}

}  // namespace ui
