#include "app/shell/program.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QTimer>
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
#include "platform/files.h"
#include "platform/shell/fonts.h"
#include "platform/shell/help_viewer.h"
#include "platform/shell/outline_list.h"
#include "platform/shell/prompts.h"
#include "platform/shell/sound.h"
#include "platform/shell/text.h"
#include "search/shell/find_window.h"
#include "search/shell/search.h"
#include "settings/shell/user_settings.h"
#include "ui/shell/controls.h"
#include "ui/shell/main_window.h"
#include "ui/shell/picture_store.h"
#include "ui/shell/splash.h"

namespace app {

using platform::prompts;

namespace {

// A file of the program folder, found in any case of its name.
QString shippedFile(const QString& programFolder, const char* name) {
    return QString::fromStdString(platform::findNoCase(programFolder.toStdString(), name).string());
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

Program::Program(Environment environment)
    : m_env(std::move(environment)), m_instanceLock(m_env.settingsFolder + "tavro.lock") {
    if (!m_env.endProgram) m_env.endProgram = [](int code) { QCoreApplication::exit(code); };
}

Program::~Program() = default;

bool Program::takeInstanceLock() {
    // A lock left by a crashed copy is stale at once and taken over.
    m_instanceLock.setStaleLockTime(0);
    if (m_instanceLock.tryLock(0)) return true;
    // Only a live copy holding the lock ends this one. A folder that cannot hold the lock
    // (read-only, say) leaves the program running; writing the settings reports it later.
    return m_instanceLock.error() != QLockFile::LockFailedError;
}

bool Program::startUp() {
    if (!takeInstanceLock()) {
        m_ended = true;
        return false;
    }
    m_fontsReady = platform::prepareFonts();
    ui::Splash::decodeAhead();
    m_env.programFolder =
        QString::fromStdString(platform::withTrailingSeparator(m_env.programFolder.toStdString()));
    m_helpFile = shippedFile(m_env.programFolder, "TAVRO.HLP");
    m_soundFile = shippedFile(m_env.programFolder, "tavro.wav");
    greetBirthdays();
    QApplication::setOverrideCursor(Qt::WaitCursor);

    m_splash = std::make_unique<ui::Splash>();
    if (!m_splash->load(m_env.arguments, m_env.programFolder)) {
        // The user stopped at the display-mode warning: nothing else runs, nothing is saved.
        QApplication::restoreOverrideCursor();
        end(0);
        return false;
    }
    startLoading();
    m_splash->showWhileLoading();

    m_folderDialog = std::make_unique<folders::FolderDialog>();
    m_splash->setProgress("Loading those gorgeous graphics");
    m_pictures = std::make_unique<ui::PictureStore>();
    buildMainWindow();

    m_splash->setProgress("Decompressing lyrics and things");
    if (!loadDatabase()) return false;
    m_window->setCatalogue(m_catalogue);
    m_splash.reset();
    m_window->show();
    m_window->repaint();

    // From here on a failing step is skipped: nothing below can stop the start-up.
    m_settings->restore();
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

// The hidden windows, their search and the sound wait for the main window's first frame:
// none of them is seen before it.
void Program::finishStartUp() {
    if (m_ended) return;
    ui::MainWindow& window = *m_window;
    ui::MainControls& c = window.controls();
    m_findWindow = std::make_unique<search::FindWindow>();
    m_findWindow->load();
    m_search = std::make_unique<search::Search>(search::SearchParts{
        window, c.lists, c.pages, c.info, c.album, c.song, window.menus(), *m_browser, m_catalogue,
        *m_findWindow, [this](const QString& text) { showStatus(text, 0); },
        [this] { showStatus(m_statusLine->noticeLine(), 0); }});
    m_calendar = std::make_unique<calendar::CalendarWindow>(m_catalogue.calendar,
                                                            m_env.clock->today(), m_window.get());
    playStartupSound();
    m_finishedStartUp = true;
}

void Program::buildMainWindow() {
    m_window = std::make_unique<ui::MainWindow>();
    ui::MainWindow& window = *m_window;
    ui::MainControls& c = window.controls();
    ui::MainMenus& menus = window.menus();
    if (m_env.clock) window.setClock(*m_env.clock);
    window.layOut();

    m_game = std::make_unique<game::GameShow>(
        game::GameParts{window, c.title, c.lists, c.pages, c.game, c.setup, menus, *m_pictures,
                        m_catalogue, *m_env.clock, [this](int tab) { m_browser->selectTab(tab); },
                        [this] { saveSettingsAndEnd(); }});
    m_browser = std::make_unique<browse::Browser>(
        browse::BrowserParts{window, c.title, c.lists, c.pages, c.info, c.album, c.song, c.status,
                             window.timer1(), *menus.ShowGraphics, *m_pictures, m_catalogue,
                             [this](int index) { return m_faveArray.recordOf(index); },
                             [this] { m_game->echoAnswer(); }});
    m_bootlegs = std::make_unique<folders::Bootlegs>(
        folders::BootlegParts{window, c.lists, menus, m_faveArray, *m_folderDialog, *m_browser});
    m_settings = std::make_unique<settings::UserSettings>(settings::UserSettingsParts{
        m_env.settingsFolder + "TAVRO.INI",
        *menus.ShowGraphics,
        menus.TextSize,
        {c.info.InfoText, c.album.AlbumText, c.song.Comments, c.song.SongText},
        m_faveArray.lines,
        [this] { m_bootlegs->rebuildFolders(); },
        [this](int list, std::string_view entry) { m_browser->goToItem(list, entry); },
        [this] { return m_browser->position().toSave(); },
        [this] { m_browser->refreshGraphics(); }});

    connect(&window, &ui::MainWindow::closeRequested, this, [this] {
        // Closing the window during a game ends the game first.
        if (m_game->isOpen()) m_game->closeGame();
        saveSettingsAndEnd();
    });
    connect(menus.SaveAs, &QAction::triggered, this, [&window, &c] {
        browse::saveArticle({window, c.title, c.pages, c.info, c.album, c.song});
    });
    connect(menus.OpenCalendar, &QAction::triggered, this, [this] {
        if (m_calendar) prompts().runModal(*m_calendar);
    });
    connect(menus.About, &QAction::triggered, this, &Program::showAbout);
    connect(menus.Contents, &QAction::triggered, this, &Program::showHelp);
    m_statusLine =
        new StatusLine(*c.status.Status, window.timer2(), platform::fromCp1252(noticeLine()), this);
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
    if (!m_help) m_help = std::make_unique<platform::HelpViewer>();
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
    m_loaded = std::async(std::launch::async, [folder = m_env.programFolder.toStdString(),
                                               cache = m_env.cacheFolder.toStdString()] {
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
    if (m_ended) return;
    // A second request while the failure is reported changes nothing.
    m_ended = true;
    if (m_findWindow) m_findWindow->close();
    if (m_folderDialog) m_folderDialog->close();
    if (m_settings) {
        if (const QString reason = m_settings->save(); !reason.isEmpty())
            prompts().message(m_window.get(), reason, platform::Icon::Exclamation);
    }
    end(0);
}

void Program::end(int exitCode) {
    m_ended = true;
    m_exitCode = exitCode;
    if (m_window) m_window->hide();
    m_env.endProgram(exitCode);
}

}  // namespace app
