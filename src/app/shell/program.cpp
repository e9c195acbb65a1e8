#include "app/shell/program.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QTranslator>
#include <future>
#include <utility>

#include "app/greetings.h"
#include "app/notice_line.h"
#include "app/shell/status_line.h"
#include "browse/shell/browser.h"
#include "browse/shell/save_article.h"
#include "calendar/shell/calendar_window.h"
#include "database/data_file.h"
#include "folders/shell/bootlegs.h"
#include "folders/shell/folder_dialog.h"
#include "game/shell/game_show.h"
#include "platform/clock.h"
#include "platform/files/files.h"
#include "platform/files/instance_lock.h"
#include "platform/help/shell/help_viewer.h"
#include "platform/keys/shell/alt_keys.h"
#include "platform/outline/shell/outline_list.h"
#include "platform/prompts/shell/prompts.h"
#include "platform/prompts/shell/qt_translations.h"
#include "platform/screen/shell/fonts.h"
#include "platform/screen/shell/pictures.h"
#include "platform/sound/shell/sound.h"
#include "platform/text/shell/text.h"
#include "search/shell/find_window.h"
#include "search/shell/search.h"
#include "settings/shell/settings_store.h"
#include "settings/shell/user_settings.h"
#include "ui/shell/controls.h"
#include "ui/shell/main_window.h"
#include "ui/shell/picture_store.h"
#include "ui/shell/splash.h"

namespace app {

using platform::prompts;

namespace {

// A file of the program folder, found in any case of its name.
std::string shippedFile(const std::string& programFolder, const char* name) {
    return platform::findNoCase(programFolder, name).string();
}

// Runs work once, in an event-loop pass after the window's first paint: what the first
// frame does not show waits for it, so that the window is on screen sooner. A window that
// is not painted soon (shown on another desktop, say) has it run all the same.
class AfterFirstFrame : public QObject {
  public:
    static constexpr int kLatestMs = 1000;

    AfterFirstFrame(QWidget& window, std::function<void()> work)
        : QObject(&window), m_work(std::move(work)) {
        window.installEventFilter(this);
        QTimer::singleShot(kLatestMs, this, &AfterFirstFrame::run);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, &AfterFirstFrame::run);
        }
        return false;
    }

  private:
    void run() {
        if (!m_work) return;
        parent()->removeEventFilter(this);
        std::exchange(m_work, {})();
        deleteLater();
    }

    std::function<void()> m_work;
};

}  // namespace

Program::Program(Environment environment) : m_env(std::move(environment)) {
    if (!m_env.endProgram) m_env.endProgram = [](int code) { QCoreApplication::exit(code); };
}

Program::~Program() = default;

bool Program::takeInstanceLock() {
    m_instanceLock = std::make_unique<platform::InstanceLock>(m_env.settingsFolder + "tavro.lock");
    // A settings folder that cannot hold the lock (missing, say) leaves the program running;
    // writing the settings reports it later.
    return m_instanceLock->state() != platform::InstanceLock::State::HeldElsewhere;
}

bool Program::startUp() {
    // Before the first box, whose buttons are Qt's.
    m_qtWords = platform::installQtTranslations();
    platform::keepAltFromTyping(*qApp);
    if (!takeInstanceLock()) {
        m_ended = true;
        return false;
    }
    // Only the copy holding the lock can be sure no other is writing the settings now.
    if (m_instanceLock->state() == platform::InstanceLock::State::Held)
        settings::removeLeftovers(m_env.settingsFolder + "TAVRO.INI");
    m_fontsReady = platform::prepareFonts();
    ui::Splash::decodeAhead();
    ui::MainWindow::decodeAhead();
    m_env.programFolder = platform::withTrailingSeparator(m_env.programFolder);
    m_helpFile = shippedFile(m_env.programFolder, "TAVRO.HLP");
    m_soundFile = shippedFile(m_env.programFolder, "tavro.wav");
    greetBirthdays();
    // A stop asked for while a box waited (session_end.h) ends the start where it is:
    // nothing was read yet, so nothing is written.
    if (m_ended) return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);

    m_splash = std::make_unique<ui::Splash>();
    // The user may also stop at the display-mode warning: nothing else runs, nothing is saved.
    if (!m_splash->load(m_env.arguments, m_env.programFolder) || m_ended) return abandonStart();
    startLoading();
    m_splash->showWhileLoading();
    if (m_ended) return abandonStart();

    m_splash->setProgress("Loading those gorgeous graphics");
    m_pictures = std::make_unique<ui::PictureStore>();
    buildMainWindow();

    m_splash->setProgress("Decompressing lyrics and things");
    if (!loadDatabase()) return false;
    m_window->setCatalogue(m_catalogue);
    m_browser->prepareStartupArticle();
    m_splash.reset();
    m_window->show();
    m_window->repaint();

    // From here on a failing step is skipped: nothing below can stop the start-up.
    const settings::Settings saved = m_settings->restore();
    m_bootlegs->restoreFolders(saved.folderLines);
    if (const auto target = settings::reopenTarget(saved.reopenKey))
        m_browser->goToItem(target->first, target->second);
    m_browser->openStartupArticle();
    m_window->activateWindow();
    m_window->controls().lists.Outline[database::Information]->setFocus();
    m_window->controls().title.Title->show();
    showStatus(m_statusLine->noticeLine(), 0);
    QApplication::restoreOverrideCursor();
    m_game->recordSongBase();
    new AfterFirstFrame(*m_window, [this] { finishStartUp(); });
    return true;
}

bool Program::abandonStart() {
    QApplication::restoreOverrideCursor();
    if (!m_ended) end(0);
    return false;
}

// The hidden windows, their search and the sound wait for the main window's first frame:
// none of them is seen before it.
void Program::finishStartUp() {
    if (m_ended) return;
    folderDialogMade();
    ui::MainWindow& window = *m_window;
    ui::MainControls& c = window.controls();
    m_findWindow = std::make_unique<search::FindWindow>(m_window.get());
    m_findWindow->load();
    m_search = std::make_unique<search::Search>(
        search::SearchParts{window, c.lists, c.info, c.album, c.song, window.menus(), window.view(),
                            *m_browser, m_catalogue, *m_findWindow});
    connect(m_search.get(), &search::Search::stepStarted, this,
            [this](const QString& text) { showStatus(text, 0); });
    connect(m_search.get(), &search::Search::stepEnded, this,
            [this] { showStatus(m_statusLine->noticeLine(), 0); });
    m_calendar = std::make_unique<calendar::CalendarWindow>(m_catalogue.calendar,
                                                            m_env.clock->today(), m_window.get());
    playStartupSound();
    // The first frame had the window's own size of it.
    QApplication::setWindowIcon(platform::programIcon());
    m_finishedStartUp = true;
}

// After the first frame, or for a folder command that comes before it.
folders::FolderDialog& Program::folderDialogMade() {
    if (!m_folderDialog) m_folderDialog = std::make_unique<folders::FolderDialog>(m_window.get());
    return *m_folderDialog;
}

// Every feature is built before anything connects to it; what one only tells another is
// a signal, connected once both are there.
void Program::buildMainWindow() {
    m_window = std::make_unique<ui::MainWindow>();
    ui::MainWindow& window = *m_window;
    ui::MainControls& c = window.controls();
    ui::MainMenus& menus = window.menus();
    ui::MainView& view = window.view();
    if (m_env.clock) window.setClock(*m_env.clock);
    window.layOut();
    m_statusLine =
        new StatusLine(*c.status.Status, window.timer2(), platform::fromCp1252(noticeLine()), this);

    m_browser = std::make_unique<browse::Browser>(browse::BrowserParts{
        window, c.title, c.lists, c.pages, c.info, c.album, c.song, c.status, view, window.timer1(),
        *menus.ShowGraphics, *m_pictures, m_catalogue, [this](int list, int index) {
            return list == database::Bootlegs ? m_faveArray.entry(index) : m_game->songEntry(index);
        }});
    m_game = std::make_unique<game::GameShow>(game::GameParts{window, c.lists, c.pages, c.game,
                                                              c.setup, menus, view, *m_pictures,
                                                              m_catalogue, *m_env.clock});
    m_bootlegs = std::make_unique<folders::Bootlegs>(folders::BootlegParts{
        window, c.lists, menus, view, m_faveArray,
        [this]() -> folders::FolderDialog& { return folderDialogMade(); }, *m_browser});
    m_settings = std::make_unique<settings::UserSettings>(settings::UserSettingsParts{
        m_env.settingsFolder + "TAVRO.INI",
        m_env.readSettings,
        *menus.ShowGraphics,
        menus.TextSize,
        {c.info.InfoText, c.album.AlbumText, c.song.Comments, c.song.SongText}});

    connect(m_browser.get(), &browse::Browser::quizListDisplayed, m_game.get(),
            &game::GameShow::echoAnswer);
    connect(m_game.get(), &game::GameShow::exitRequested, this, &Program::saveSettingsAndEnd);
    connect(m_settings.get(), &settings::UserSettings::graphicsToggled, m_browser.get(),
            &browse::Browser::refreshGraphics);
    connect(&window, &ui::MainWindow::closeRequested, this, [this] {
        // Closing the window during a game ends the game first.
        if (m_game->isOpen()) m_game->closeGame();
        saveSettingsAndEnd();
    });
    // The folder of the last export, for this run.
    connect(menus.SaveAs, &QAction::triggered, this,
            [this, &window, &view, folder = QString()]() mutable {
                browse::saveArticle({window, view, *m_browser}, folder);
            });
    connect(menus.OpenCalendar, &QAction::triggered, this, [this] {
        if (m_calendar) prompts().runModal(*m_calendar);
    });
    connect(menus.About, &QAction::triggered, this, &Program::showAbout);
    connect(menus.Contents, &QAction::triggered, this, &Program::showHelp);
}

void Program::showAbout() {
    ui::Splash about(m_window.get());
    if (!about.load(m_env.arguments, m_env.programFolder)) {
        end(0);
        return;
    }
    about.prepareAbout();
    prompts().runModal(about);
}

void Program::showHelp() {
    if (!m_help) m_help = std::make_unique<platform::HelpViewer>(m_window.get());
    m_help->showContents(m_helpFile);
}

void Program::greetBirthdays() {
    for (const std::string& greeting : birthdayGreetings(m_env.clock->today()))
        prompts().message(nullptr, platform::fromCp1252(greeting), platform::Icon::Information);
}

// The data file is expanded and read on a worker while the splash, the hidden windows and
// the main window are built: only the core runs there, and its result is taken up at the
// step where start-up reads the data, its captions in their order.
void Program::startLoading() {
    m_loaded =
        std::async(std::launch::async, [folder = m_env.programFolder, cache = m_env.cacheFolder] {
            return database::loadDataFile(folder, cache);
        });
}

bool Program::loadDatabase() {
    m_loaded.wait();
    m_splash->setProgress("Eating and digesting information");
    database::LoadOutcome outcome = m_loaded.get();
    if (outcome.ok()) {
        m_catalogue = std::move(outcome.catalogue);
        return true;
    }
    QApplication::restoreOverrideCursor();
    prompts().message(
        nullptr,
        "An error occured while loading Tavro:\r\n\r\n" + platform::fromCp1252(outcome.error),
        platform::Icon::Exclamation);
    // The data path has already removed the temporary file; this end writes no settings.
    end(1);
    return false;
}

void Program::playStartupSound() { m_sound = platform::BackgroundSound::play(m_soundFile, this); }

void Program::showStatus(const QString& text, int seconds) {
    m_statusLine->showStatus(text, seconds);
}

void Program::saveSettingsAndEnd() {
    // A second request while the failure is reported changes nothing.
    if (!m_ended) endInOrder(EndCause::Chosen);
}

void Program::endOnStop() {
    if (!m_ended) {
        endInOrder(EndCause::Stopped);
    } else if (!m_problemOnShow.isEmpty()) {
        tellEndProblem(EndCause::Stopped, nullptr, std::exchange(m_problemOnShow, {}));
        // Leaves the box's own event loop as well as the program's.
        m_env.endProgram(0);
    }
}

void Program::endInOrder(EndCause cause) {
    m_ended = true;
    if (m_findWindow) m_findWindow->close();
    if (m_folderDialog) m_folderDialog->close();
    // The window goes at once: the settings take the disk's time, a failure its own box.
    if (m_window) m_window->hide();
    if (m_settings) {
        const QString problem = m_settings->save(m_browser->position().toSave(), m_faveArray.lines);
        m_problemOnShow = problem;
        if (!problem.isEmpty()) tellEndProblem(cause, m_window.get(), problem);
        m_problemOnShow.clear();
    }
    end(0);
}

void Program::end(int exitCode) {
    m_ended = true;
    m_exitCode = exitCode;
    if (m_window) m_window->hide();
    // The sound stops with the window, while the event loop its player may lean on still
    // runs, rather than somewhere in the teardown after it.
    delete m_sound;
    m_sound = nullptr;
    m_env.endProgram(exitCode);
}

}  // namespace app
