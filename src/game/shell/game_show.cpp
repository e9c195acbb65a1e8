/*
 * Runs a quote quiz from its set-up panel to its close, each handler moving the phase kept in
 * m_view. A start leads to Choosing; picking a square leads to Asking and an answer back to
 * Choosing, until the board is finished or the game closed. m_game holds the turn, the squares and
 * the scores, while the handlers here copy its results to the picture, the labels and the screen
 * reader. Speech hangs on the phase change, so a handler stores what is to be said before it sets
 * the phase. The board objects exist only once the window has made the game page.
 */
#include "game/shell/game_show.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cmath>
#include <utility>

#include "browse/navigation.h"
#include "database/band.h"
#include "database/catalogue.h"
#include "game/shell/board_focus.h"
#include "game/shell/board_picture.h"
#include "game/song_list.h"
#include "game/spoken.h"
#include "platform/access/shell/announcement.h"
#include "platform/outline/shell/outline_list.h"
#include "platform/prompts/shell/prompts.h"
#include "platform/screen/shell/colour.h"
#include "platform/screen/shell/twips.h"
#include "platform/text/shell/text.h"
#include "ui/outline_entries.h"
#include "ui/shell/controls.h"
#include "ui/shell/main_controls.h"
#include "ui/shell/main_menus.h"
#include "ui/shell/main_view.h"
#include "ui/shell/main_window.h"
#include "ui/shell/picture_store.h"

namespace game {

namespace {

// The index is not checked: placeContestant tests a chosen member against kMembers first, and
// otherwise passes only 0 and 1.
QString firstName(int member) {
    return platform::fromCp1252(band::members[static_cast<std::size_t>(member)].firstName);
}

}  // namespace

GameShow::GameShow(GameParts parts, QObject* parent) : QObject(parent), m_parts(std::move(parts)) {
    m_gridTimer = new QTimer(this);
    m_gridTimer->setObjectName("GridTimer");
    // The colour changes at each tick, so a full light and dark cycle takes two seconds.
    m_gridTimer->setInterval(1000);
    m_view = new GameView(
        m_parts.page, m_parts.setup, [this] { m_parts.window.makeGamePage(); }, this);
    connect(&m_parts.window, &ui::MainWindow::gamePageMade, this, &GameShow::setUpPage);
    connect(m_view, &GameView::phaseChanged, this, &GameShow::speakStep);
    connectMenus();
}

// Defaulted here, where BoardPicture is a complete type, as the unique_ptr m_board needs to delete
// it.
GameShow::~GameShow() = default;

// Making the page can run setUpPage through gamePageMade, so code that may come before the page
// goes through here rather than straight to m_parts.page.
ui::GamePage& GameShow::gamePage() {
    m_parts.window.makeGamePage();
    return m_parts.page;
}

ui::GameSetup& GameShow::gameSetup() {
    m_parts.window.makeGamePage();
    return m_parts.setup;
}

// The order matters: BoardFocus makes the grid a tab stop, which setUpAccess then places, and
// connectPage connects to m_boardFocus. A second run would double the connections, so that one
// click acted twice.
void GameShow::setUpPage() {
    ui::PictureBox& grid = *m_parts.page.Grid;
    m_board = std::make_unique<BoardPicture>(grid);
    m_boardFocus = new BoardFocus(grid, {[this](Square square) { return squareName(square); },
                                         [this] { return m_game.asked(); }});
    layOut();
    setUpAccess();
    connectPage();
}

void GameShow::layOut() {
    ui::GamePage& page = m_parts.page;
    ui::PictureBox& pic3 = *m_parts.pages.Pic[3];
    platform::moveTwips(pic3, 2160, 510);

    const platform::TwipsRect area = platform::twipsGeometry(pic3);
    const platform::TwipsRect panel = platform::twipsGeometry(*page.GameOptions);
    // Centres the panel in its parent. With an area 9001 wide and a panel 4000 wide, 4500.5 - 2000
    // gives 2500.5, rounded to 2501.
    platform::moveTwips(*page.GameOptions,
                        static_cast<int>(std::lround(area.width / 2.0 - panel.width / 2.0)),
                        static_cast<int>(std::lround(area.height / 2.0 - panel.height / 2.0)));

    platform::moveTwips(*page.Grid, platform::twipsGeometry(*page.Grid).left, 1440);
    // The two corner decorations overlap the ends of the status and answer lines, whose
    // long texts must stay readable.
    page.GameStatus->raise();
    page.SelectedSong->raise();
    QPalette board = page.Grid->palette();
    board.setColor(QPalette::Window, Qt::black);
    page.Grid->setPalette(board);

    // The items follow the order of band::members, which lets startGame use a box's current index
    // as the member number.
    for (QComboBox* players : m_parts.setup.PlOrlan) {
        players->clear();
        for (const band::Member& member : band::members)
            players->addItem(platform::fromCp1252(member.firstName));
        players->setCurrentIndex(0);
    }
}

// For screen readers and the keyboard: what the labels that change with the game are,
// and where the board takes the focus.
void GameShow::setUpAccess() {
    ui::GamePage& page = m_parts.page;
    page.Quote->setAccessibleDescription("Quote");
    page.GameStatus->setAccessibleDescription("Game status");
    page.SelectedSong->setAccessibleDescription("Chosen answer");
    // The board is a tab stop now: it comes where the layout puts it, just before the
    // set-up panel.
    QWidget* before = m_parts.setup.PlOrlan[0]->previousInFocusChain();
    // Walks back from the first player box over widgets that Tab skips. The focus chain is a ring,
    // so the walk ends at the grid at the latest.
    while (before != page.Grid && (before->focusPolicy() & Qt::TabFocus) == 0)
        before = before->previousInFocusChain();
    QWidget::setTabOrder(before, page.Grid);
}

void GameShow::connectMenus() {
    ui::MainMenus& menus = m_parts.menus;
    // The shortcut still reaches the hidden "&Tavro" menu during a game; it opens nothing then.
    connect(menus.OpenQuoteGame, &QAction::triggered, this, [this] {
        if (!isOpen()) openGame();
    });
    connect(menus.RestartGame, &QAction::triggered, this, [this] {
        // Reopening does not end the round in m_game, so a running timer could go on flashing its
        // square behind the set-up panel.
        m_gridTimer->stop();
        openGame();
    });
    connect(menus.EndGame, &QAction::triggered, this, &GameShow::closeGame);
    connect(menus.ExitThruGame, &QAction::triggered, this, [this] {
        // Closed first, so that whoever hears exitRequested finds the game already shut and its
        // timer stopped.
        closeGame();
        emit exitRequested();
    });
    // The answer buttons sit under the song list, with the window from the start.
    for (int button = 0; button < 2; ++button)
        connect(m_parts.page.SButton[static_cast<std::size_t>(button)], &QPushButton::clicked, this,
                [this, button] { answer(button); });
    connect(m_gridTimer, &QTimer::timeout, this, &GameShow::flash);
}

void GameShow::connectPage() {
    ui::GameSetup& setup = m_parts.setup;
    ui::GamePage& page = m_parts.page;
    connect(setup.Command2, &QPushButton::clicked, this, &GameShow::startGame);
    connect(setup.Command1, &QPushButton::clicked, this, &GameShow::closeGame);
    // However the choice is made, the second member box follows it.
    connect(setup.Locall, &QRadioButton::toggled, m_view, &GameView::setTwoPlayers);
    // Uses clicked, not toggled: setting the box from code must not change the song list.
    connect(setup.IncludeSolo, &QCheckBox::clicked, this, &GameShow::toggleSoloSongs);
    connect(page.Grid, &ui::PictureBox::MouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
                // The mouse position comes in twips and pickSquare wants layout pixels: at 15
                // twips to the pixel, 345 becomes 23.
                pickSquare(x / platform::twipsPerPixelX(), y / platform::twipsPerPixelY());
            });
    // From the keyboard or a screen reader, a press in the middle of the square.
    connect(m_boardFocus, &BoardFocus::pressed, this, [this](Square square) {
        // The middle is clear of the grid lines, so the colour test in pickSquare sees the
        // square's fill.
        const int middle = kFillPixels / 2;
        pickSquare(squareOrigin(square.column) + middle, squareOrigin(square.row) + middle);
    });
}

platform::OutlineModel& GameShow::songList() {
    return m_parts.lists.Outline[database::GameSongs]->model();
}

// The length noted here is the base that toggleSoloSongs passes on, so this must run before the
// solo songs are switched. The outline is filled from m_songs in order, which lets its current
// index serve as an index into m_songs.
void GameShow::recordSongBase() {
    m_songs = m_parts.catalogue.lists[database::GameSongs];
    m_songBase = static_cast<int>(m_songs.size());
    songList().assign(ui::outlineEntries(m_songs));
}

// An index of -1, which the outline holds when nothing is current, gives no entry, as does one
// past the end.
std::optional<database::Entry> GameShow::songEntry(int index) const {
    if (index < 0 || index >= static_cast<int>(m_songs.size())) return std::nullopt;
    return m_songs[static_cast<std::size_t>(index)];
}

bool GameShow::isOpen() const { return m_parts.view.gameOpen(); }

// The page under the game, its list and the menus stay in the view state, which brings
// them back as they were when the game closes.
void GameShow::openGame() { showSetUp(Phase::Welcome); }

void GameShow::showSetUp(Phase phase) {
    ui::GamePage& page = gamePage();
    page.Quote->setText(phase == Phase::Welcome ? "Welcome!" : "");
    placeContestant(kWelcomeLineUp, 0);
    // The page is up by the time its phase is; closed, it looks as it does at the welcome.
    m_parts.view.setGameOpen(true);
    m_view->setPhase(phase);
    m_parts.pages.Pic[3]->repaint();
    // The set-up comes first.
    m_parts.setup.PlOrlan[0]->setFocus(Qt::OtherFocusReason);
}

void GameShow::placeContestant(int member, int player) {
    ui::GamePage& page = m_parts.page;
    // One contestant fills one slot and the other stays empty: member 2 as player 0 gives a
    // standing of {2, none}. Any player but 1 takes slot 0.
    if (member >= 0 && member < kMembers) {
        const auto slot = static_cast<std::size_t>(player == 1 ? 1 : 0);
        page.PlayerName[slot]->setText(firstName(member));
        m_game.setCurrentPlayer(player);
        page.PlayerScore[slot]->setText(QString::number(m_game.memberScore(member)));
        std::array<std::optional<int>, 2> standing;
        standing[slot] = member;
        m_view->setStanding(standing, player);
        return;
    }
    // Any other member number shows the first two members at nought. m_game keeps its player and
    // scores, which speakStep may still have to tell.
    for (std::size_t k = 0; k < 2; ++k) {
        page.PlayerName[k]->setText(firstName(static_cast<int>(k)));
        page.PlayerScore[k]->setText("0");
    }
    m_view->setStanding({0, 1}, 0);
}

// Both refusals return before the labels or the phase change, so the set-up panel stays up for
// another try.
void GameShow::startGame() {
    ui::GamePage& page = gamePage();
    ui::GameSetup& setup = gameSetup();
    platform::Prompts& prompts = platform::prompts();
    if (m_view->view().twoPlayers) {
        prompts.message(&m_parts.window, "The two player mode isn't done yet, sorry...",
                        platform::Icon::None);
        return;
    }
    // Must succeed before placeContestant, which sets the player and reads a score in m_game, and
    // before the new board is drawn.
    if (!m_game.start(m_songs, m_parts.catalogue.records, m_parts.clock)) {
        prompts.message(&m_parts.window,
                        "There are no songs to quote from, so the game can't start, sorry...",
                        platform::Icon::None);
        return;
    }
    page.Quote->setText("Please wait...");
    // Painted at once: control does not return to the event loop before the text is cleared again,
    // so a queued update would never show it.
    page.Quote->repaint();
    // An empty box has index -1, which would show two contestants; it is raised to 0, the first
    // member.
    placeContestant(std::max(setup.PlOrlan[0]->currentIndex(), 0), 0);
    // Kept apart from the label, which showSetUp rewrites before the Finished step is spoken.
    m_contestant = playerName(m_game.currentPlayer());
    m_parts.window.repaint();
    m_board->drawBoard(m_parts.pictures.GridBackGround(m_game.board().backgroundIndex),
                       m_game.board());
    m_boardFocus->resetMark();
    page.Quote->setText("");
    m_view->setPhase(Phase::Choosing);
}

// Takes layout pixels within the picture. Outside it pixel() gives black, which passes the colour
// test, so the bounds are left to hitTest.
void GameShow::pickSquare(int x, int y) {
    // Only a board that waits for a square takes a press: not one that flashes, nor one
    // that a set-up panel covers.
    if (m_view->phase() != Phase::Choosing) return;
    ui::GamePage& page = gamePage();
    // Grid lines and burnt squares.
    const QColor under = m_board->pixel(x, y);
    if (under == platform::qColor(platform::colours::kBlue) ||
        under == platform::qColor(platform::colours::kNavy))
        return;
    // Measured on the picture the squares are drawn on, in layout pixels at any screen ratio.
    const std::optional<Square> square = hitTest(x, y, kBoardPixels / 10.0);
    // A refused pick leaves the phase at Choosing. An accepted one must come before the lines
    // below, as the announcement and the flash both rely on m_game.asked().
    if (!square || !m_game.pick(*square)) return;
    m_boardFocus->announceInPlay(*square);
    startFlash();
    page.SelectedSong->setText("");
    // The quote is up by the time the turn is.
    showQuote();
    m_view->setPhase(Phase::Asking);
    // echoAnswer does nothing between questions, so a song made current before the pick is taken
    // into account here.
    m_view->setSongChosen(isSong(m_songs, songList().current()));
}

void GameShow::showQuote() {
    ui::Label& quote = *m_parts.page.Quote;
    // Override cursors stack: a return added before the restore would leave the wait cursor up.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    quote.setText("");
    const std::optional<std::string> line =
        m_game.quoteAsked(m_songs, m_parts.catalogue.records, m_parts.clock);
    // Kept for speakStep, including the case where no quote was found.
    m_quote = line;
    const QString text = line ? platform::fromCp1252(*line) : QString();
    quote.setText(text);
    QApplication::restoreOverrideCursor();
    // Without a quote the clipboard keeps what it had.
    if (line) QGuiApplication::clipboard()->setText(QString(QChar(3)) + "4" + text);
}

// The first flash is drawn now, in kFlashLight, and the first tick a second later draws
// kFlashDark.
void GameShow::startFlash() {
    m_flashLit = false;
    m_gridTimer->start();
    flash();
}

void GameShow::flash() {
    const std::optional<Square> square = m_game.asked();
    if (!square) return;
    // The value goes along because filling the square covers its label, which mode 0 draws again.
    m_board->drawSquare(*square, 0, m_flashLit ? kFlashDark : kFlashLight, {},
                        m_game.board().value(*square));
    m_flashLit = !m_flashLit;
}

// Worked out afresh at each call, so a change must be in m_game before announceName sends a reader
// here. Any status but WonByPlayer2 passes the first player's name.
QString GameShow::squareName(Square square) const {
    const Status status = m_game.board().song(square).status;
    return platform::fromCp1252(squareSpoken(square, m_game.board().value(square), status,
                                             playerName(status == Status::WonByPlayer2 ? 1 : 0),
                                             m_game.asked() == square));
}

std::string GameShow::playerName(int player) const {
    return platform::toCp1252(m_parts.page.PlayerName[player == 1 ? 1u : 0u]->text());
}

// Each step is told as it is shown, before the focus moves on, so that what a reader says
// of the new focus follows it.
void GameShow::speakStep(Phase phase) {
    const Phase before = std::exchange(m_spokenPhase, phase);
    // Taken out whatever the phase, so a verdict is told once and a new game's first Choosing
    // speaks the turn instead.
    const std::optional<Answered> answered = std::exchange(m_answered, std::nullopt);
    const int player = m_game.currentPlayer();
    const std::string& name = m_contestant;
    std::string spoken;
    switch (phase) {
        case Phase::Welcome:
            spoken = "The Tavro Quote Gameshow! Welcome!";
            break;
        case Phase::Choosing:
            spoken = answered ? answerSpoken(answered->reply, answered->verdict,
                                             m_game.board().value(answered->verdict.square), name)
                              : turnSpoken(name);
            break;
        case Phase::Asking:
            if (const std::optional<Square> asked = m_game.asked())
                spoken = pickSpoken(*asked, m_game.board().value(*asked), m_quote);
            break;
        case Phase::Finished:
            spoken = endSpoken(name, m_game.score(player));
            break;
        case Phase::Closed:
            // A game broken off still gets its score told; after Finished that has been said
            // already, and at Welcome there is none to tell.
            spoken = before == Phase::Choosing || before == Phase::Asking
                         ? endSpoken(name, m_game.score(player))
                         : "The quote game is closed.";
            break;
    }
    if (!spoken.empty()) platform::announce(m_parts.window, platform::fromCp1252(spoken));
}

void GameShow::echoAnswer() {
    // The running timer stands for an open question: startFlash starts it with the pick and answer
    // stops it.
    if (!m_gridTimer->isActive()) return;
    const platform::OutlineModel& songs = songList();
    const int entry = songs.current();
    ui::GamePage& page = gamePage();
    const bool song = isSong(m_songs, entry);
    // With no section found, album is -1 and the line ends after "from".
    const int album = song ? browse::sectionOf(songs, entry) : -1;
    page.SelectedSong->setText(song ? "'" + platform::fromCp1252(songs.text(entry)) + "' from " +
                                          platform::fromCp1252(album >= 0 ? songs.text(album) : "")
                                    : QString());
    m_view->setSongChosen(song);
}

void GameShow::answer(int button) {
    // The answer buttons are connected for as long as the window lives, so clicks outside a
    // question are dropped here.
    if (m_view->phase() != Phase::Asking) return;
    m_gridTimer->stop();
    ui::GamePage& page = gamePage();
    // Read before m_game.answer, which may pass the turn on: the name and score below belong to
    // the one who answered.
    const int player = m_game.currentPlayer();
    const Reply reply = button == 0 ? Reply::ThisOne : Reply::NoIdea;
    // Without a verdict the board and score stay as they are, but the question still ends and the
    // phase returns to Choosing.
    const std::optional<Verdict> verdict = m_game.answer(reply, songList().current());
    if (verdict) {
        const QString name = page.PlayerName[static_cast<std::size_t>(player)]->text();
        const bool won = verdict->status != Status::Burnt;
        // A won square shows its player's initial, "A" for "Anna"; a burnt one is only filled.
        // Mode 1 does not use the value, hence the 0.
        m_board->drawSquare(verdict->square, 1, fillOf(verdict->status),
                            won ? name.left(1) : QString(), 0);
        page.PlayerScore[static_cast<std::size_t>(player)]->setText(
            QString::number(verdict->score));
        m_boardFocus->announceName(verdict->square);
        // Stored before setPhase, since speakStep takes it from here.
        m_answered = Answered{reply, *verdict};
    }
    page.Quote->setText("");
    m_view->setPhase(Phase::Choosing);
    // Tested after the change to Choosing, so the last answer is spoken before the end of the
    // game.
    if (verdict && verdict->finished) {
        platform::prompts().message(&m_parts.window,
                                    "Well done! You've finished. A nice big box would appear "
                                    "here, but since this version is unfinished it doesn't. "
                                    "Hmmm! Sorry :)",
                                    platform::Icon::None);
        m_gridTimer->stop();
        showSetUp(Phase::Finished);
    }
}

// The list repaints once, after the change.
void GameShow::toggleSoloSongs() {
    platform::OutlineList& list = *m_parts.lists.Outline[database::GameSongs];
    // Cleared before the songs change, as the current index might name an entry that is about to
    // go.
    list.model().setCurrent(-1);
    // The qualifier is needed: inside this method the plain name would find the member, not the
    // free function.
    game::toggleSoloSongs(m_songs, m_parts.catalogue.soloQuote,
                          gameSetup().IncludeSolo->isChecked(), m_songBase);
    // The entries the list keeps stay open or closed as the player left them.
    const int kept = std::min(list.model().count(), static_cast<int>(m_songs.size()));
    // With 100 entries growing to 120, or 120 shrinking to 100, kept is 100: entries 0 to 99 map
    // to themselves and the rest to nothing. It is counted beforehand, while the model still has
    // its old length.
    ui::redraw(list.model(), m_songs, [kept](int before) -> std::optional<int> {
        if (before < kept) return before;
        return std::nullopt;
    });
}

// Leaves m_game untouched, because the Closed step still reads the score from it.
void GameShow::closeGame() {
    m_gridTimer->stop();
    m_parts.view.setGameOpen(false);
    m_view->setPhase(Phase::Closed);
}

}  // namespace game
