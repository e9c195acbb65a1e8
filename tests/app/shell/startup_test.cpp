#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/shell/session_end.h"
#include "calendar/shell/calendar_window.h"
#include "database/band.h"
#include "folders/shell/folder_dialog.h"
#include "search/shell/find_window.h"
#include "support/shell/program_fixture.h"
#include "support/shell/real_program.h"
#include "ui/shell/controls.h"
#include "ui/shell/main_menus.h"

using testing_support::ProgramFixture;

namespace {

// A folder that does not exist has an empty listing, so it counts as holding no temporary file.
bool anyTemporaryFile(const QString& folder) {
    return !QDir(folder).entryList({"*.tmp", "*.TMP", "*.Tmp"}).isEmpty();
}

}  // namespace

class StartUp : public ProgramFixture {
  protected:
    // Starts with a plain file where the settings folder should be, which stops root too.
    void startWithAFileForTheSettingsFolder() {
        shipFiles();
        QFile blocker(root.path() + "/blocked");
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        settingsFolder = root.path() + "/blocked/";
        ASSERT_TRUE(start());
    }
};

TEST_F(StartUp, LoadsTheShippedDataShowsTheWindowAndLeavesNoTemporaryFile) {
    shipFiles();
    ASSERT_TRUE(start());
    EXPECT_TRUE(window().isVisible());
    // An entry in the first list shows that the data was read and parsed, which a visible window
    // alone would not.
    EXPECT_FALSE(program->catalogue().lists[0].empty());
    EXPECT_FALSE(anyTemporaryFile(programFolder));
    EXPECT_TRUE(prompts.shown.empty());
    // Still -1: the start has finished without the end callback having been called.
    EXPECT_EQ(endedWith, -1);
}

TEST_F(StartUp, AMissingDataFileEndsWithTheLoadErrorAndWritesNoSettings) {
    // shipFiles() is left out on purpose, so the program folder has no data file to open.
    EXPECT_FALSE(start());
    ASSERT_EQ(prompts.shown.size(), 1u);
    const auto& box = prompts.shown[0];
    // Compares the beginning alone, so whatever the message adds after the system's error text is
    // free to change.
    EXPECT_TRUE(box.text.startsWith(
        "An error occured while loading Tavro:\r\n\r\nNo such file or directory"))
        << box.text.toStdString();
    EXPECT_EQ(box.icon, platform::Icon::Exclamation);
    EXPECT_EQ(box.title, "Tavro");
    // The two checks belong together: not -1 means the program did end, and not 0 means it ended
    // as a failure. The exact code is left open.
    EXPECT_NE(endedWith, 0);
    EXPECT_NE(endedWith, -1);
    EXPECT_FALSE(anyTemporaryFile(programFolder));
    EXPECT_FALSE(QFile::exists(settingsFolder + "TAVRO.INI"));
}

TEST_F(StartUp, ADamagedDataTextNamesTheLineAndRemovesTheTemporaryFile) {
    writeDataText("*\r\n*\r\n000|Tavro\r\nabcBroken\r\n*\r\n*\r\n*\r\n");
    EXPECT_FALSE(start());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].text.contains("Line 4")) << prompts.shown[0].text.toStdString();
    EXPECT_FALSE(anyTemporaryFile(programFolder));
}

// What a copy that crashed or was killed leaves in the lock file never stops a start.
TEST_F(StartUp, OnlyALiveCopyHoldingTheLockStopsTheStart) {
    shipFiles();
    const std::pair<const char*, QByteArray> leftovers[] = {
        {"empty", ""},
        {"junk", QByteArray("\xff\x00\x7fnot a lock\r\n", 15)},
        {"another machine's", "4242\ntavro\nfaraway-host\n"},
    };
    for (const auto& [what, bytes] : leftovers) {
        QFile lock(settingsFolder + "tavro.lock");
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(bytes);
        lock.close();
        EXPECT_TRUE(start()) << what;
        EXPECT_TRUE(window().isVisible()) << what;
        EXPECT_TRUE(prompts.shown.empty()) << what;
        program.reset();
    }

    ASSERT_TRUE(start());
    app::Program second(environment());
    EXPECT_FALSE(second.startUp());
    EXPECT_TRUE(second.hasEnded());
    EXPECT_EQ(second.mainWindow(), nullptr);
    EXPECT_TRUE(prompts.shown.empty());
}

// The real program in a process of its own: while it runs no other copy starts; killed
// with no chance to tidy up, it stops nobody.
TEST_F(StartUp, AKilledCopyLeavesNothingThatStopsTheNextStart) {
    shipFiles();
    const QString config = root.path() + "/config";
    // Points the fixture at the folder the real program uses under this config folder, so that
    // both compete for the same lock file.
    settingsFolder = config + "/tavro/";
    ASSERT_TRUE(QDir().mkpath(settingsFolder));
    QProcess tavro;
    testing_support::startRealProgram(tavro, QStringLiteral(TAVRO_BUILD_DIR "/tavro"), config,
                                      root.path() + "/cache");
    ASSERT_TRUE(tavro.waitForStarted());
    const QString lock = settingsFolder + "tavro.lock";
    // waitForStarted() tells that the process runs, not that it has reached the lock, so this
    // polls for it: 400 rounds of 25 ms, 10 s at most.
    for (int waited = 0; !testing_support::holdsLock(tavro.processId(), lock) && waited < 400;
         ++waited)
        QThread::msleep(25);
    ASSERT_TRUE(testing_support::holdsLock(tavro.processId(), lock))
        << "the program never took the lock";

    EXPECT_FALSE(start());
    EXPECT_EQ(program->mainWindow(), nullptr);
    // Drops the copy that was refused before the other process is killed, so the last start is a
    // fresh one.
    program.reset();

    // On Unix kill() sends SIGKILL, which no process can catch, so no tidying code runs. The lock
    // file is then still there, and the start succeeds although it exists.
    tavro.kill();
    ASSERT_TRUE(tavro.waitForFinished(10000));
    ASSERT_TRUE(QFile::exists(settingsFolder + "tavro.lock"));
    ASSERT_TRUE(start());
    EXPECT_TRUE(window().isVisible());
}

// Only a live copy holding the lock ends a start: a settings folder that cannot hold the
// lock at all (here a plain file stands where the folder should be) leaves the program
// running.
TEST_F(StartUp, ASettingsFolderThatCannotHoldTheLockStillStarts) {
    ASSERT_NO_FATAL_FAILURE(startWithAFileForTheSettingsFolder());
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(program->hasEnded());
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(StartUp, TheHelpFileAndTheJingleAreFoundWhateverTheCaseOfTheirNames) {
    shipFiles();
    // Both renames turn the case round. On a case-sensitive file system the shipped names are then
    // gone, and the paths expected below carry the names as they stand on disk.
    ASSERT_TRUE(QFile::rename(programFolder + "TAVRO.HLP", programFolder + "tavro.hlp"));
    ASSERT_TRUE(QFile::rename(programFolder + "tavro.wav", programFolder + "TAVRO.WAV"));
    ASSERT_TRUE(start());
    EXPECT_EQ(program->helpFile(), programFolder.toStdString() + "tavro.hlp");
    EXPECT_EQ(program->soundFile(), programFolder.toStdString() + "TAVRO.WAV");
}

TEST_F(StartUp, BirthdayGreetingsComeFirstWithTheInformationIcon) {
    shipFiles();
    const auto& pell = band::members[3];
    // Characters 3 and 4 of the birthday text fill the second field of the date, and 0 and 1 the
    // third: a text beginning "14/09" would give {2000, 9, 14}. stoi reads base ten, so a leading
    // zero does no harm.
    clock.date = {2000, std::stoi(std::string(pell.birthday.substr(3, 2))),
                  std::stoi(std::string(pell.birthday.substr(0, 2)))};
    ASSERT_TRUE(start());
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown[0].text,
              "Happy Birthday, PELL DANVOY! " + QString::number(2000 - pell.birthYear) + " today!");
    EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Information);
    EXPECT_EQ(prompts.shown[0].title, "Tavro");
}

// A stop signal while a greeting waits for its click: the box's own event loop takes the
// request, and the start ends there, before the settings are read, so they are not written.
TEST_F(StartUp, AStopSignalWhileAStartUpBoxWaitsEndsTheStartAndWritesNothing) {
    shipFiles();
    const auto& pell = band::members[3];
    clock.date = {2000, std::stoi(std::string(pell.birthday.substr(3, 2))),
                  std::stoi(std::string(pell.birthday.substr(0, 2)))};
    const QByteArray saved = "whatever the user had\r\n";
    QFile settings(settingsFolder + "TAVRO.INI");
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(saved);
    settings.close();
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(::strsignal(signal));
        prompts.shown.clear();
        prompts.onMessage = [signal] {
            ::raise(signal);
            QCoreApplication::processEvents();
        };
        int ended = -1;
        app::Program stopped(environment([&](int code) { ended = code; }));
        app::SessionEnd sessionEnd;
        QObject::connect(&sessionEnd, &app::SessionEnd::endRequested, &stopped,
                         &app::Program::endOnStop);
        EXPECT_FALSE(stopped.startUp());
        EXPECT_EQ(ended, 0);
        EXPECT_EQ(stopped.mainWindow(), nullptr);
        EXPECT_EQ(prompts.shown.size(), 1u);
        ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
        EXPECT_EQ(settings.readAll(), saved);
        settings.close();
    }
}

// Standard error in a file while it lives.
class CapturedErrors {
  public:
    CapturedErrors() : m_saved(::dup(2)) {
        std::fflush(stderr);
        ::dup2(::fileno(m_file), 2);
    }
    ~CapturedErrors() {
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
        std::fclose(m_file);
    }
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;
    QByteArray text() {
        std::fflush(stderr);
        QFile in;
        if (!in.open(::fileno(m_file), QIODevice::ReadOnly)) return {};
        in.seek(0);
        return in.readAll();
    }

  private:
    std::FILE* m_file = std::tmpfile();
    int m_saved;
};

// The settings cannot be written at an Exit (a plain file stands where their folder should
// be), and a stop signal comes while the box that says so waits: nobody may be there to
// click it, so the reason goes to standard error too and the program ends there.
TEST_F(StartUp, AStopSignalWhileTheBoxOfAnExitWaitsEndsTheProgramThere) {
    ASSERT_NO_FATAL_FAILURE(startWithAFileForTheSettingsFolder());
    app::SessionEnd sessionEnd;
    QObject::connect(&sessionEnd, &app::SessionEnd::endRequested, program.get(),
                     &app::Program::endOnStop);
    CapturedErrors errors;
    int endedWhileShown = -1;
    prompts.onMessage = [&] {
        ::raise(SIGTERM);
        EXPECT_TRUE(QTest::qWaitFor([&] { return endedWith >= 0; }));
        endedWhileShown = endedWith;
    };
    window().menus().Exit->trigger();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Exclamation);
    EXPECT_EQ(endedWhileShown, 0) << "the box waited on";
    EXPECT_TRUE(errors.text().contains(std::strerror(ENOTDIR))) << errors.text().toStdString();
}

// Records what the splash's progress line shows each time it is painted.
class ProgressWatcher : public QObject {
  public:
    // Captions in the order painted. Repaints of an unchanged caption add nothing, but one that
    // came back after another would be listed again.
    QStringList captions;
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* label = qobject_cast<QLabel*>(object);
        // The filter sits on the application and sees the events of every object, so the label is
        // picked out by its own name and its window's.
        if (event->type() == QEvent::Paint && label && label->objectName() == "Label4" &&
            label->window()->objectName() == "HangOn" &&
            (captions.isEmpty() || captions.last() != label->text()))
            captions << label->text();
        // False passes the event on, so the label is still painted.
        return false;
    }
};

TEST_F(StartUp, TheSplashShowsEachStepAsItComes) {
    shipFiles();
    ProgressWatcher watcher;
    qApp->installEventFilter(&watcher);
    ASSERT_TRUE(start());
    qApp->removeEventFilter(&watcher);
    // Compares the whole list: a step that is skipped, out of order, or replaced before it was
    // painted fails here.
    EXPECT_EQ(watcher.captions,
              (QStringList{"Attempting to do somersaults and backflips",
                           "Loading those gorgeous graphics", "Decompressing lyrics and things",
                           "Eating and digesting information"}));
}

TEST_F(StartUp, ClosingTheWindowEndsInOrderOnce) {
    shipFiles();
    ASSERT_TRUE(start());
    window().close();
    // No event loop runs between close() and this check, so the end has to happen within close()
    // itself.
    EXPECT_EQ(endedWith, 0);
    EXPECT_TRUE(program->hasEnded());
    EXPECT_FALSE(window().isVisible());
}

TEST_F(StartUp, TheStatusLineRestsOnTheNoticeLineAndFallsBackAfterATimedMessage) {
    shipFiles();
    ASSERT_TRUE(start());
    const QString notice = window().controls().status.Status->text();
    EXPECT_FALSE(notice.isEmpty());
    program->showStatus("Saved.", 3);
    EXPECT_EQ(window().controls().status.Status->text(), "Saved.");
    EXPECT_TRUE(window().timer2().isActive());
    // showStatus() takes seconds and the timer milliseconds: 3 becomes 3000.
    EXPECT_EQ(window().timer2().interval(), 3000);
    // Changing the interval of a running QTimer restarts it with the new one.
    window().timer2().setInterval(5);  // the same fall-back, sooner
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window().controls().status.Status->text() == notice; }));
    EXPECT_FALSE(window().timer2().isActive());
}

// What nobody sees before the main window's first frame is made after it, hidden.
TEST_F(StartUp, TheHiddenWindowsComeAfterTheFirstFrame) {
    shipFiles();
    program = std::make_unique<app::Program>(environment());
    ASSERT_TRUE(program->startUp());
    EXPECT_FALSE(program->hasFinishedStartUp());
    EXPECT_EQ(program->findWindow(), nullptr);
    EXPECT_EQ(program->folderDialog(), nullptr);
    EXPECT_EQ(program->calendar(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return program->hasFinishedStartUp(); }));
    EXPECT_TRUE(window().windowHandle()->isExposed());
    ASSERT_NE(program->findWindow(), nullptr);
    ASSERT_NE(program->folderDialog(), nullptr);
    ASSERT_NE(program->calendar(), nullptr);
    EXPECT_FALSE(program->findWindow()->isVisible());
    EXPECT_FALSE(program->folderDialog()->isVisible());
    EXPECT_FALSE(program->calendar()->isVisible());
    // The quote game's page waits for the first game.
    EXPECT_EQ(window().controls().pages.Pic[3], nullptr);
}
