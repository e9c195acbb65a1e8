#include "search/shell/search.h"

#include <QAction>
#include <QMenu>
#include <QWindow>

#include "browse/shell/browser.h"
#include "database/catalogue.h"
#include "platform/access/shell/announcement.h"
#include "platform/outline/shell/outline_list.h"
#include "platform/prompts/shell/prompts.h"
#include "platform/text/shell/text.h"
#include "search/shell/find_window.h"
#include "search/text_search.h"
#include "ui/shell/controls.h"
#include "ui/shell/main_controls.h"
#include "ui/shell/main_menus.h"
#include "ui/shell/main_view.h"

namespace search {

namespace {

// Must equal the size of the three-element arrays it indexes here and in SearchState::lists.
constexpr int kCatalogueLists = 3;

}  // namespace

Search::Search(SearchParts parts, QObject* parent) : QObject(parent), m_parts(std::move(parts)) {
    FindWindow& find = m_parts.find;
    std::array<const platform::OutlineModel*, 3> lists{};
    for (int k = 0; k < kCatalogueLists; ++k)
        lists[static_cast<size_t>(k)] = &m_parts.lists.Outline[static_cast<size_t>(k)]->model();
    find.setTitleSources(lists, m_parts.catalogue.noTextList);
    // The Find window stays above the main window while it is up.
    if (QWindow* findWindow = find.windowHandle())
        findWindow->setTransientParent(m_parts.window.windowHandle());

    connectFocus();
    ui::MainMenus& menus = m_parts.menus;
    connect(menus.Searchy, &QMenu::aboutToShow, this, &Search::refreshMenu);
    connect(menus.Find, &QAction::triggered, this, &Search::find);
    connect(menus.FindNxt, &QAction::triggered, this, &Search::findNext);
    // The shortcuts obey the same enabling as the menu, whatever the view turns to.
    connect(&m_parts.view, &ui::MainView::changed, this, &Search::refreshMenu);
    // m_last is still empty here, so "Find Next" starts out disabled.
    refreshMenu();
}

// An area set by LostFocus lasts only if the focus goes to a control not connected here; a
// GotFocus that comes after it overwrites it.
void Search::connectFocus() {
    auto areaOn = [this](ui::TextPane* pane, auto signal, int area) {
        connect(pane, signal, this, [this, area] { m_searchArea = area; });
    };
    using P = ui::TextPane;
    areaOn(m_parts.info.InfoText, &P::GotFocus, InfoArea);
    areaOn(m_parts.info.InfoText, &P::LostFocus, InfoArea);
    areaOn(m_parts.album.AlbumText, &P::GotFocus, AlbumArea);
    areaOn(m_parts.song.SongText, &P::GotFocus, LyricsArea);
    areaOn(m_parts.song.SongText, &P::LostFocus, CommentsArea);
    areaOn(m_parts.song.Comments, &P::GotFocus, CommentsArea);
    areaOn(m_parts.song.Comments, &P::LostFocus, LyricsArea);
    areaOn(m_parts.song.Credits, &P::GotFocus, CreditsArea);
    areaOn(m_parts.song.Credits, &P::LostFocus, AlbumArea);
    for (platform::OutlineList* list : m_parts.lists.Outline)
        connect(list, &platform::OutlineList::GotFocus, this, [this] { m_searchArea = Lists; });
}

// "Find..." itself is the view's to offer.
void Search::refreshMenu() {
    m_parts.menus.FindNxt->setEnabled(m_parts.view.searchable() && m_last.has_value());
}

void Search::find() {
    const std::optional<FindRequest> asked = m_parts.find.ask();
    // Filled on both paths, so findNext() has a request even after a closed use, which runs no
    // step itself.
    m_last = asked ? *asked : m_parts.find.request();
    if (asked) runLast();
    refreshMenu();
}

void Search::findNext() {
    if (m_last) runLast();
}

void Search::run(const FindRequest& request) {
    m_last = request;
    runLast();
    refreshMenu();
}

// Needs m_last to be set; the callers see to that.
void Search::runLast() {
    if (m_last->mode == FindRequest::Mode::Text) textSearch(*m_last);
    if (m_last->mode == FindRequest::Mode::Title) titleSearch(*m_last);
    // The next step goes on from where this one stopped.
    m_last->fromSelection = true;
    // The window needs the flag as well, because the next find() replaces m_last with what the
    // window holds.
    m_parts.find.continueFromSelection();
    // Also emitted when an empty needle ended the step before stepStarted.
    emit stepEnded();
}

ui::TextPane* Search::pane(int area) const {
    switch (area) {
        case InfoArea:
            return m_parts.info.InfoText;
        case AlbumArea:
            return m_parts.album.AlbumText;
        case LyricsArea:
            return m_parts.song.SongText;
        case CommentsArea:
            return m_parts.song.Comments;
        case CreditsArea:
            return m_parts.song.Credits;
        default:
            // boxTexts() and selectMatch() dereference the result unchecked, so they must be given
            // article areas only.
            return nullptr;
    }
}

void Search::textSearch(const FindRequest& request) {
    const std::string& needle = request.text;
    // "Find Next" after a cancelled Find may come with nothing typed: an empty needle would
    // "match" everywhere and walk the caret on one character a press.
    if (needle.empty()) {
        platform::prompts().message(&m_parts.window, "Um... I've got nothing to search!",
                                    platform::Icon::Exclamation);
        return;
    }
    emit stepStarted(platform::fromCp1252(searchingFor(needle)));

    SearchState state;
    for (int k = 0; k < kCatalogueLists; ++k) {
        const platform::OutlineModel& list = m_parts.lists.Outline[static_cast<size_t>(k)]->model();
        state.lists[static_cast<size_t>(k)] = {list.count(), list.current(),
                                               m_parts.view.shownList() == k};
    }
    state.record = [this](int list, int index) { return m_parts.browser.getRecord(list, index); };
    state.area = m_searchArea;
    state.boxes = boxTexts();
    state.needle = needle;
    state.fromSelection = request.fromSelection;

    const Action action = textSearchStep(state);
    if (const auto* match = std::get_if<Select>(&action)) {
        selectMatch(match->area, match->start, match->length);
    } else if (const auto* entry = std::get_if<Open>(&action)) {
        openEntry(entry->list, entry->index);
        if (std::optional<Select> shown =
                matchOnPage(m_parts.view.shownPage().value_or(-1), boxTexts(), needle))
            selectMatch(shown->area, shown->start, shown->length);
    } else {
        platform::prompts().message(&m_parts.window, "The search has completed.",
                                    platform::Icon::Information);
    }
}

// Each Box views its text without owning it, so the array is good only while that text lasts. The
// caret is the selection's start: after a match at byte 10 the next search begins at 11, so
// overlapping matches are found too.
std::array<Box, 6> Search::boxTexts() const {
    std::array<Box, 6> boxes;
    for (int area = InfoArea; area <= CreditsArea; ++area)
        boxes[static_cast<size_t>(area)] = {pane(area)->bytes(), pane(area)->selectionStartByte()};
    return boxes;
}

void Search::selectMatch(int area, int start, int length) {
    if (area == LyricsArea) m_parts.browser.switchLyricsComments(0);
    if (area == CommentsArea) m_parts.browser.switchLyricsComments(1);
    ui::TextPane& box = *pane(area);
    box.selectBytes(start, length);
    box.setFocus();
    // Set last and directly, so the area is right whatever the focus handlers wrote during
    // setFocus(), or if the box already had the focus and none ran.
    m_searchArea = area;
}

// With no entry chosen (the list was compiled again since) there is nothing to open.
void Search::titleSearch(const FindRequest& request) {
    if (request.title) openEntry(request.title->list, request.title->index);
}

// A jump leaves the focus in the list or the box it was in, where a reader hears the new
// line but not the article; it is told which article came up before the focus moves.
void Search::openEntry(int list, int index) {
    m_parts.browser.goToItem(list, index);
    platform::announce(m_parts.window, m_parts.browser.shownName());
}

}  // namespace search
