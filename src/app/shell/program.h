#pragma once
// The program's life: the start-up sequence from an empty screen to a usable main window,
// and the one orderly end through saveSettingsAndEnd(). Program is where everything is
// wired: it owns the main window and each feature, and hands every feature, through its
// constructor, the controls it works on and whatever of the others it calls.

#include <QObject>
#include <QStringList>
#include <functional>
#include <future>
#include <memory>

#include "app/shell/session_end.h"
#include "database/catalogue.h"
#include "database/loader.h"
#include "folders/fave_array.h"
#include "platform/files/regular_file.h"

class QTranslator;

namespace browse {
class Browser;
}
namespace calendar {
class CalendarWindow;
}
namespace folders {
class Bootlegs;
class FolderDialog;
}  // namespace folders
namespace game {
class GameShow;
}
namespace platform {
class BackgroundSound;
class Clock;
class HelpViewer;
class InstanceLock;
}  // namespace platform
namespace search {
class FindWindow;
class Search;
}  // namespace search
namespace settings {
class UserSettings;
}
namespace ui {
class MainWindow;
class PictureStore;
class Splash;
}  // namespace ui

namespace app {

class StatusLine;

// The folders are bytes, as the system names them, each ending in "/".
struct Environment {
    std::string programFolder;
    std::string settingsFolder;
    std::string cacheFolder;  // the temporary data file goes here when programFolder is read-only
    QStringList arguments;    // the command line, program name first
    platform::Clock* clock = nullptr;
    // How the program ends; the real one leaves the event loop.
    std::function<void(int exitCode)> endProgram;
    // How the settings file is read; empty: from the disk.
    platform::FileReader readSettings = {};
};

class Program : public QObject {
    Q_OBJECT
  public:
    explicit Program(Environment environment);
    ~Program() override;

    // False when the program is to end now: another instance runs, or loading failed.
    bool startUp();
    // The end the user chose (Exit, the close box): a problem writing the settings is
    // shown in a box.
    void saveSettingsAndEnd();
    // The same end asked for by the system (a stop signal, the session ending), when nobody
    // may be there: nothing waits for a person, and a problem goes to standard error. A
    // stop that comes while the box of a chosen end waits ends the program there.
    void endOnStop();
    void showStatus(const QString& text, int seconds);

    // "&About Tavro...": the splash window as a modal About box.
    void showAbout();
    // "Contents...": the help file at its contents.
    void showHelp();

    ui::MainWindow* mainWindow() { return m_window.get(); }
    browse::Browser* browser() { return m_browser.get(); }
    game::GameShow* game() { return m_game.get(); }
    calendar::CalendarWindow* calendar() { return m_calendar.get(); }
    search::FindWindow* findWindow() { return m_findWindow.get(); }
    search::Search* search() { return m_search.get(); }
    folders::Bootlegs* bootlegs() { return m_bootlegs.get(); }
    folders::FolderDialog* folderDialog() { return m_folderDialog.get(); }
    settings::UserSettings* userSettings() { return m_settings.get(); }
    folders::FaveArray& faveArray() { return m_faveArray; }
    const ui::PictureStore* pictureStore() const { return m_pictures.get(); }
    platform::HelpViewer* helpViewer() { return m_help.get(); }
    const database::Catalogue& catalogue() const { return m_catalogue; }
    const std::string& helpFile() const { return m_helpFile; }
    const std::string& soundFile() const { return m_soundFile; }
    bool hasEnded() const { return m_ended; }
    // The main window's first frame is on screen and what start-up left until then is
    // made: the Find window and the search, the Folder dialog, the Calendar window, the
    // start-up sound.
    bool hasFinishedStartUp() const { return m_finishedStartUp; }
    int exitCode() const { return m_exitCode; }

  private:
    // False: another copy runs, and this one ends without a word.
    bool takeInstanceLock();
    // Ends a start-up that stopped half way, with nothing written; always false.
    bool abandonStart();
    void buildMainWindow();
    void finishStartUp();
    folders::FolderDialog& folderDialogMade();
    void startLoading();
    bool loadDatabase();
    void greetBirthdays();
    void playStartupSound();
    void endInOrder(EndCause cause);
    void end(int exitCode);

    Environment m_env;
    std::unique_ptr<QTranslator> m_qtWords;  // none: English
    std::unique_ptr<platform::InstanceLock> m_instanceLock;
    std::string m_helpFile;
    std::string m_soundFile;
    std::future<void> m_fontsReady;
    std::future<database::LoadOutcome> m_loaded;
    database::Catalogue m_catalogue;
    folders::FaveArray m_faveArray;
    std::unique_ptr<ui::Splash> m_splash;
    std::unique_ptr<ui::PictureStore> m_pictures;
    std::unique_ptr<ui::MainWindow> m_window;
    std::unique_ptr<browse::Browser> m_browser;
    std::unique_ptr<game::GameShow> m_game;
    // The Calendar, Find, Folder and help windows are m_window's children: they go first.
    std::unique_ptr<calendar::CalendarWindow> m_calendar;
    std::unique_ptr<search::FindWindow> m_findWindow;
    std::unique_ptr<search::Search> m_search;
    std::unique_ptr<folders::FolderDialog> m_folderDialog;
    std::unique_ptr<folders::Bootlegs> m_bootlegs;
    std::unique_ptr<settings::UserSettings> m_settings;
    std::unique_ptr<platform::HelpViewer> m_help;
    StatusLine* m_statusLine = nullptr;
    platform::BackgroundSound* m_sound = nullptr;  // none: silent
    bool m_ended = false;
    QString m_problemOnShow;  // the end's problem while its box waits for the user
    bool m_finishedStartUp = false;
    int m_exitCode = 0;
};

}  // namespace app
