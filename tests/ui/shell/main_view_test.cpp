// The view state against the real main window: for each list tab, page, song view and
// game, the controls in sight and the menus offered.

#include "ui/shell/main_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>

#include "browse/shell/browse_fixture.h"
#include "ui/shell/main_menus.h"

namespace {

using ui::SongView;

// The controls whose visibility follows the view.
const QStringList kFollowing = {
    "Selection(0)",   "Selection(1)",   "Selection(2)",  "Selection(3)",   "Outline(0)",
    "Outline(1)",     "Outline(2)",     "Outline(3)",    "Outline(4)",     "Pic(0)",
    "Pic(1)",         "Pic(2)",         "Pic(3)",        "Credits",        "SongText",
    "Comments",       "SButton(0)",     "SButton(1)",    "LyricsComms(0)", "LyricsComms(1)",
    "LyricsComms(2)", "LyricsComms(3)", "LyricsComms(4)"};

struct Menus {
    bool game;      // "&Quote Game" on the menu bar
    bool browsing;  // "&Tavro", "&Search" and "Boot&legs" on it
    bool find;
    bool findNext;  // once the Find window has been used
    bool operator==(const Menus&) const = default;
};
constexpr Menus kBrowsing{false, true, true, true};
constexpr Menus kBootlegs{false, true, false, false};
constexpr Menus kGame{true, false, false, false};

struct Row {
    int tab;
    int page;
    SongView song;
    bool game;
    QStringList inSight;
    Menus menus;
};

class MainViewTable : public testing_support::BrowseFixture {
  protected:
    void SetUp() override {
        BrowseFixture::SetUp();
        // A use of the Find window, closed: "Find Next" is offered from now on.
        prompts.onModal = [](QDialog& dialog) { dialog.hide(); };
        window().menus().Find->trigger();
        prompts.onModal = nullptr;
    }

    QStringList inSight() {
        QStringList names;
        for (const QString& name : kFollowing) {
            QWidget* control = window().findChild<QWidget*>(name);
            if (control && control->isVisibleTo(&window())) names << name;
        }
        return names;
    }
    Menus menus() {
        ui::MainMenus& m = window().menus();
        return {m.QuoteGameMenu->menuAction()->isVisible(),
                m.File->menuAction()->isVisible() && m.Searchy->menuAction()->isVisible() &&
                    m.FaveMenu->menuAction()->isVisible(),
                m.Find->isEnabled(), m.FindNxt->isEnabled()};
    }
};

TEST_F(MainViewTable, EachViewShowsItsControlsAndOffersItsMenus) {
    const Row rows[] = {
        {0, 0, SongView::Lyrics, false, {"Selection(0)", "Outline(0)", "Pic(0)"}, kBrowsing},
        {1, 1, SongView::Lyrics, false, {"Selection(1)", "Outline(1)", "Pic(1)"}, kBrowsing},
        {2,
         2,
         SongView::Lyrics,
         false,
         {"Selection(2)", "Outline(2)", "Pic(2)", "Credits", "SongText", "LyricsComms(0)"},
         kBrowsing},
        {1,
         2,
         SongView::Comments,
         false,
         {"Selection(1)", "Outline(1)", "Pic(2)", "Credits", "Comments", "LyricsComms(1)"},
         kBrowsing},
        {0,
         2,
         SongView::OnlyLyrics,
         false,
         {"Selection(0)", "Outline(0)", "Pic(2)", "Credits", "SongText", "LyricsComms(2)"},
         kBrowsing},
        {2,
         2,
         SongView::OnlyComments,
         false,
         {"Selection(2)", "Outline(2)", "Pic(2)", "Credits", "Comments", "LyricsComms(3)"},
         kBrowsing},
        {1,
         2,
         SongView::Neither,
         false,
         {"Selection(1)", "Outline(1)", "Pic(2)", "Credits", "LyricsComms(4)"},
         kBrowsing},
        {3, 0, SongView::Neither, false, {"Selection(3)", "Outline(3)", "Pic(0)"}, kBootlegs},
        {3,
         2,
         SongView::Lyrics,
         false,
         {"Selection(3)", "Outline(3)", "Pic(2)", "Credits", "SongText", "LyricsComms(0)"},
         kBootlegs},
        // During the game only its page, its list and its buttons; no credits over the board.
        {1, 2, SongView::Lyrics, true, {"Outline(4)", "Pic(3)", "SButton(0)", "SButton(1)"}, kGame},
        {3,
         0,
         SongView::Comments,
         true,
         {"Outline(4)", "Pic(3)", "SButton(0)", "SButton(1)"},
         kGame},
        // And after it, the view it covered.
        {1,
         2,
         SongView::Comments,
         false,
         {"Selection(1)", "Outline(1)", "Pic(2)", "Credits", "Comments", "LyricsComms(1)"},
         kBrowsing},
    };
    ui::MainView& view = window().view();
    for (const Row& row : rows) {
        view.setTab(row.tab);
        view.setPage(row.page);
        view.setSongView(row.song);
        view.setGameOpen(row.game);
        const std::string at = "tab " + std::to_string(row.tab) + ", page " +
                               std::to_string(row.page) + ", song view " +
                               std::to_string(static_cast<int>(row.song)) +
                               (row.game ? ", game" : "");
        EXPECT_EQ(inSight(), row.inSight) << at;
        EXPECT_EQ(menus(), row.menus) << at;
    }
}

// A list that goes with the focus hands it to the one that comes, whichever way the tabs
// and the game change, instead of to whatever control follows it.
TEST_F(MainViewTable, AListThatGoesHandsTheFocusToTheListThatComes) {
    ui::MainView& view = window().view();
    struct Step {
        int tab;
        bool game;
        int focused;  // the list that has the focus afterwards
    };
    const Step steps[] = {{2, false, 2}, {0, false, 0}, {3, false, 3}, {1, false, 1},
                          {1, true, 4},  {1, false, 1}, {3, true, 4},  {0, false, 0}};
    list(view.shownList()).setFocus();
    for (const Step& step : steps) {
        view.setTab(step.tab);
        view.setGameOpen(step.game);
        EXPECT_TRUE(list(step.focused).hasFocus())
            << "tab " << step.tab << (step.game ? ", game" : "");
    }
}

// One change, one signal; setting what already holds says nothing.
TEST_F(MainViewTable, AChangeIsSignalledOnce) {
    ui::MainView& view = window().view();
    int changes = 0;
    QObject::connect(&view, &ui::MainView::changed, [&] { ++changes; });
    view.setTab(view.tab());
    view.setGameOpen(false);
    EXPECT_EQ(changes, 0);
    view.setTab(2);
    EXPECT_EQ(changes, 1);
    view.setSongView(SongView::Comments);
    EXPECT_EQ(changes, 2);
}

}  // namespace
