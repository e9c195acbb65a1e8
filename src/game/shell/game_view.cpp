/*
 * Turns one View value into the state of the game page's controls. The setters edit a copy of the
 * current value through change(); set() compares the copy with the original, has the page built if
 * it is missing, stores the new value, runs apply() and only then emits the signals. apply() works
 * from the stored value alone and keeps no record of what it did before. Order matters in one
 * place: a change of phase clears the chosen song, so setSongChosen() has to come after
 * setPhase().
 */
#include "game/shell/game_view.h"

#include <QComboBox>
#include <QPushButton>
#include <utility>
#include <vector>

#include "game/quote_game.h"
#include "game/spoken.h"
#include "platform/screen/shell/twips.h"
#include "ui/shell/controls.h"
#include "ui/shell/main_controls.h"

namespace game {

namespace {

struct Wanted {
    QWidget* widget;
    bool shown;
};

void moveLeft(QWidget& widget, int left) {
    platform::moveTwips(widget, left, platform::twipsGeometry(widget).top);
}

}  // namespace

GameView::GameView(ui::GamePage& page, ui::GameSetup& setup, std::function<void()> makePage,
                   QObject* parent)
    : QObject(parent), m_page(page), m_setup(setup), m_makePage(std::move(makePage)) {}

void GameView::setPhase(Phase phase) {
    change([phase](View& v) {
        // A choice belongs to the turn it was made in.
        if (phase != v.phase) v.songChosen = false;
        v.phase = phase;
    });
}

void GameView::setStanding(std::array<std::optional<int>, 2> standing, int boardSide) {
    change([&](View& v) {
        v.standing = standing;
        // Anything but 1 counts as 0, so the stored side is always a valid player index.
        v.boardSide = boardSide == 1 ? 1 : 0;
    });
}

void GameView::setSongChosen(bool chosen) {
    change([chosen](View& v) { v.songChosen = chosen; });
}

void GameView::setTwoPlayers(bool two) {
    change([two](View& v) { v.twoPlayers = two; });
}

void GameView::change(const std::function<void(View&)>& edit) {
    View next = m_view;
    edit(next);
    set(next);
}

void GameView::set(const View& next) {
    // An equal value ends here without a signal, except the first time: even the default value
    // must reach apply() once to replace the controls' design state.
    if (next == m_view && m_applied) return;
    // A null Grid stands for a page not built yet. apply() dereferences the page's controls, so
    // building comes first.
    if (!m_page.Grid) m_makePage();
    const Phase before = m_view.phase;
    m_view = next;
    apply();
    emit changed();
    if (m_view.phase != before) emit phaseChanged(m_view.phase);
}

void GameView::apply() {
    m_applied = true;
    ui::GamePage& p = m_page;
    const View& v = m_view;
    const bool setUp =
        v.phase == Phase::Closed || v.phase == Phase::Welcome || v.phase == Phase::Finished;
    const bool asking = v.phase == Phase::Asking;

    // Choosing and Finished share the choosing text; Closed and Welcome leave the line as it was.
    if (v.phase == Phase::Asking)
        p.GameStatus->setText(kAnswerStatus);
    else if (v.phase != Phase::Closed && v.phase != Phase::Welcome)
        p.GameStatus->setText(kChooseStatus);

    moveLeft(*p.Grid, gridLeft(v.boardSide));
    std::vector<Wanted> wanted{{p.Quote, true},
                               {p.GameOptions, setUp},
                               {p.Grid, !setUp},
                               {p.GameStatus, !setUp || v.phase == Phase::Finished},
                               {p.SelectedSong, asking}};
    for (int member = 0; member < kMembers; ++member) {
        ui::Image& portrait = *p.Gameshow[static_cast<std::size_t>(member)];
        bool stands = false;
        for (int player = 0; player < 2; ++player) {
            // An empty place equals no member and so matches no portrait. With the same member in
            // both places, the portrait is moved twice and ends at player 1's.
            if (v.standing[static_cast<std::size_t>(player)] != member) continue;
            moveLeft(portrait, portraitLeft(member, player));
            stands = true;
        }
        wanted.push_back({&portrait, stands});
    }
    // isHidden() reads the control's own flag, which still holds while the page around it is out
    // of sight; isVisible() would be false for them all then.
    for (const Wanted& w : wanted)
        if (w.shown && w.widget->isHidden()) w.widget->show();
    for (const Wanted& w : wanted)
        if (!w.shown && !w.widget->isHidden()) w.widget->hide();

    p.SButton[0]->setEnabled(v.songChosen);
    p.SButton[1]->setEnabled(asking);
    m_setup.PlOrlan[1]->setEnabled(v.twoPlayers);
}

}  // namespace game
