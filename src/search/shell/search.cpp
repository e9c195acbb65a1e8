#include "search/shell/search.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QWindow>

#include "browse/shell/browser.h"
#include "database/catalogue.h"
#include "platform/shell/outline_list.h"
#include "platform/shell/prompts.h"
#include "platform/shell/text.h"
#include "search/shell/find_window.h"
#include "search/text_search.h"
#include "ui/shell/controls.h"
#include "ui/shell/main_controls.h"
#include "ui/shell/main_menus.h"

namespace search {

namespace {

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
    connect(menus.FindNxt, &QAction::triggered, this, &Search::runSearch);
    // The shortcuts obey the same enabling as the menu, whenever the Bootlegs list comes
    // or goes.
    m_parts.lists.Outline[3]->installEventFilter(this);
    refreshMenu();
}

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

bool Search::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        refreshMenu();
    return QObject::eventFilter(watched, event);
}

bool Search::findEnabled() const { return m_parts.lists.Outline[3]->isHidden(); }

bool Search::findNextEnabled() const { return findEnabled() && m_parts.find.findConfirmed() == 1; }

void Search::refreshMenu() {
    m_parts.menus.Find->setEnabled(findEnabled());
    m_parts.menus.FindNxt->setEnabled(findNextEnabled());
}

void Search::find() {
    FindWindow& find = m_parts.find;
    FindControls& f = find.controls();
    const QString text1 = f.Text1->text();
    const QString text2 = f.Text2->text();
    const bool titleSearch = f.Option5->isChecked();
    platform::prompts().runModal(find);
    if (find.findConfirmed() == 1) {
        runSearch();
    } else {
        // The dialog's edits are undone; the mode comes back as a click would bring it.
        if (f.Text1->text() != text1) f.Text1->setText(text1);
        if (f.Text2->text() != text2) f.Text2->setText(text2);
        (titleSearch ? f.Option5 : f.Option6)->setChecked(true);
        find.setFindConfirmed(1);
    }
    refreshMenu();
}

void Search::runSearch() {
    FindControls& f = m_parts.find.controls();
    if (f.Option6->isChecked()) textSearch();
    if (f.Option5->isChecked()) titleSearch();
    f.Check1->setChecked(true);
    m_parts.restoreStatus();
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
            return nullptr;
    }
}

void Search::textSearch() {
    FindControls& f = m_parts.find.controls();
    // A line break pasted into the string (the lyrics box breaks lines with LF) stands for
    // the records' CR LF.
    const std::string needle = platform::boxBytes(f.Text1->text());
    // "Find Next" after a cancelled Find may come with nothing typed: an empty needle would
    // "match" everywhere and walk the caret on one character a press.
    if (needle.empty()) {
        platform::prompts().message(&m_parts.window, "Um... I've got nothing to search!",
                                    platform::Icon::Exclamation);
        return;
    }
    m_parts.showStatus(platform::fromCp1252(searchingFor(needle)));

    SearchState state;
    for (int k = 0; k < kCatalogueLists; ++k) {
        const platform::OutlineList& list = *m_parts.lists.Outline[static_cast<size_t>(k)];
        state.lists[static_cast<size_t>(k)] = {list.model().count(), list.model().current(),
                                               !list.isHidden()};
    }
    state.record = [this](int list, int index) { return m_parts.browser.getRecord(list, index); };
    state.area = m_searchArea;
    state.boxes = boxTexts();
    state.needle = needle;
    state.fromSelection = f.Check1->isChecked();

    const Action action = textSearchStep(state);
    if (const auto* match = std::get_if<Select>(&action)) {
        selectMatch(match->area, match->start, match->length);
    } else if (const auto* entry = std::get_if<Open>(&action)) {
        m_parts.browser.goToItem(entry->list, entry->index);
        if (std::optional<Select> shown = matchOnPage(visiblePage(), boxTexts(), needle))
            selectMatch(shown->area, shown->start, shown->length);
    } else {
        platform::prompts().message(&m_parts.window, "The search has completed.",
                                    platform::Icon::Information);
    }
}

int Search::visiblePage() const {
    int page = -1;
    for (int k = 0; k <= 2; ++k)
        if (!m_parts.pages.Pic[static_cast<size_t>(k)]->isHidden()) page = k;
    return page;
}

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
    m_searchArea = area;
}

// With no entry chosen (the list was compiled again since) there is nothing to open.
void Search::titleSearch() {
    if (std::optional<TitleRef> chosen = m_parts.find.selectedTitle())
        m_parts.browser.goToItem(chosen->list, chosen->index);
}

}  // namespace search
