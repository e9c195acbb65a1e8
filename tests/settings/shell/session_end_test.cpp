// The real program, in a process of its own, asked to stop by the system: it ends as
// "E&xit" does and writes the folders, and a stop during start-up ends it in order too.
// Nobody may be there to read a box then: what could not be done goes to standard error,
// and neither a box nor the sound server keeps the process.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "database/band.h"
#include "settings/written_head.h"
#include "support/shell/real_program.h"
#include "support/sound_server.h"

namespace {

const QByteArray kHead = testing_support::kWrittenHead;
// "2" without blanks comes back as the program writes it, " 2 ": the file was rewritten.
const QByteArray kSaved = kHead + "1\r\n123\r\n2\r\n-----\r\nLive\r\n 40 Quay\r\n";

bool birthdayToday() {
    const QString today = QDate::currentDate().toString("dd/MM");
    for (const band::Member& member : band::members)
        if (today == QString::fromLatin1(member.birthday.data(), member.birthday.size()))
            return true;
    return false;
}

class SessionEnd : public testing::Test {
  protected:
    QTemporaryDir root;
    QString folder = root.path() + "/config/tavro/";
    QFile settings{folder + "TAVRO.INI"};
    QProcess tavro;

    void SetUp() override {
        if (birthdayToday())
            GTEST_SKIP() << "a birthday greeting would wait for a click before the start";
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(kSaved);
        settings.close();
    }

    void start() {
        testing_support::startRealProgram(tavro, QStringLiteral(TAVRO_BUILD_DIR "/tavro"),
                                          root.path() + "/config", root.path() + "/cache");
        ASSERT_TRUE(tavro.waitForStarted());
    }
    void stopWith(int signal) {
        ASSERT_EQ(::kill(static_cast<pid_t>(tavro.processId()), signal), 0);
        ASSERT_TRUE(tavro.waitForFinished(20000));
        EXPECT_EQ(tavro.exitStatus(), QProcess::NormalExit) << "killed by the signal";
        EXPECT_EQ(tavro.exitCode(), 0);
    }
    QByteArray written() {
        if (!settings.open(QIODevice::ReadOnly)) return {};
        const QByteArray bytes = settings.readAll();
        settings.close();
        return bytes;
    }
};

}  // namespace

// SIGTERM is what a system shutdown sends, SIGHUP a closed terminal, SIGINT Ctrl+C.
TEST_F(SessionEnd, TheSystemsStopSignalsEndTheRealProgramInOrderAndTheFoldersAreWritten) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(::strsignal(signal));
        testing_support::ReadWatch reads(folder);
        ASSERT_NO_FATAL_FAILURE(start());
        ASSERT_TRUE(reads.waitFor("TAVRO.INI")) << "the program never got going";
        ASSERT_NO_FATAL_FAILURE(stopWith(signal));
        EXPECT_EQ(written(), kHead + "1\r\n014\r\n 2 \r\n-----\r\nLive\r\n 40 Quay\r\n");
        settings.open(QIODevice::WriteOnly);
        settings.write(kSaved);
        settings.close();
    }
}

// The signal comes while start-up waits at its display-mode warning (a screen of 120 DPI,
// no "/F"), before the window and before the settings are read: the box's own event loop
// takes it, the program ends by itself, and the file is not touched.
TEST_F(SessionEnd, AStopSignalDuringStartUpEndsInOrderAndTouchesNothing) {
    QFile screens(root.path() + "/screens.json");
    ASSERT_TRUE(screens.open(QIODevice::WriteOnly));
    screens.write(R"({"screens": [{"name": "large fonts", "x": 0, "y": 0, "width": 1024,
                     "height": 768, "logicalDpi": 120}]})");
    screens.close();
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(::strsignal(signal));
        testing_support::ReadWatch reads(folder);
        testing_support::startRealProgram(tavro, QStringLiteral(TAVRO_BUILD_DIR "/tavro"),
                                          root.path() + "/config", root.path() + "/cache",
                                          {.arguments = {}, .screens = screens.fileName()});
        ASSERT_TRUE(tavro.waitForStarted());
        ASSERT_TRUE(testing_support::waitUntilCatching(tavro, signal));
        ASSERT_NO_FATAL_FAILURE(stopWith(signal));
        EXPECT_FALSE(reads.waitFor("TAVRO.INI", 0)) << "start-up went past the warning";
        EXPECT_EQ(written(), kSaved);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"TAVRO.INI", "tavro.lock"}));
    }
}

// The end's problems at a stop signal: the settings file could not be read at the start
// (so it is left alone), or cannot be written now. Whatever the words, the system's reason
// reaches standard error, the process ends by itself at once, and the file is as it was.
class StopSignalTable;

struct StopCase {
    const char* name;
    int signal;
    bool asNobody;  // the case needs file modes, which root ignores
    void (*prepare)(StopSignalTable&);
    const char* reason;  // the system's words
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class StopSignalTable : public SessionEnd, public testing::WithParamInterface<StopCase> {
  public:
    using SessionEnd::folder;
    using SessionEnd::settings;
    QByteArray path() const { return QFile::encodeName(settings.fileName()); }
    // Gives path to nobody, when this runs as root, and sets its modes.
    void openTo(const QString& path, int mode, bool own) {
        if (own && ::geteuid() == 0) {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    }
};

TEST_P(StopSignalTable, SaysWhatCouldNotBeDoneOnStandardErrorAndEnds) {
    const StopCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(openTo(root.path(), 0755, false));
    ASSERT_TRUE(QDir().mkpath(root.path() + "/cache"));
    for (const char* mine : {"/config", "/cache"})
        ASSERT_NO_FATAL_FAILURE(openTo(root.path() + mine, 0755, true));
    ASSERT_NO_FATAL_FAILURE(c.prepare(*this));
    const std::filesystem::path program = QFile::encodeName(root.path() + "/program").toStdString();
    const std::filesystem::path executable = testing_support::shipProgram(program);
    // The jingle is read at the very end of the start-up, once the settings are read.
    testing_support::ReadWatch reads(program);
    testing_support::startRealProgram(tavro, QFile::decodeName(executable.c_str()),
                                      root.path() + "/config", root.path() + "/cache",
                                      {.asNobody = c.asNobody, .keepErrors = true});
    ASSERT_TRUE(tavro.waitForStarted());
    ASSERT_TRUE(reads.waitFor("tavro.wav")) << "the program never got going";
    ASSERT_TRUE(testing_support::waitUntilCatching(tavro, c.signal));
    // A box waiting for a click would hold it until killed.
    ASSERT_NO_FATAL_FAILURE(stopWith(c.signal));
    const QString errors = QString::fromLocal8Bit(tavro.readAllStandardError());
    EXPECT_TRUE(errors.contains(c.reason)) << errors.toStdString();
    struct stat st {};
    ASSERT_EQ(::lstat(path().constData(), &st), 0);
    if (S_ISREG(st.st_mode)) {
        ::chmod(path().constData(), 0644);
        EXPECT_EQ(written(), kSaved);
    }
    EXPECT_TRUE(QDir(folder).entryList({"TAVRO.INI.*"}, QDir::AllEntries).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StopSignalTable,
    testing::Values(
        StopCase{"APipeInItsPlace", SIGTERM, false,
                 [](StopSignalTable& t) {
                     ASSERT_TRUE(t.settings.remove());
                     ASSERT_EQ(::mkfifo(t.path().constData(), 0644), 0);
                 },
                 "it is a pipe, not a file"},
        StopCase{"NoReadPermission", SIGHUP, true,
                 [](StopSignalTable& t) {
                     ASSERT_NO_FATAL_FAILURE(t.openTo(t.folder, 0755, true));
                     ASSERT_NO_FATAL_FAILURE(t.openTo(t.settings.fileName(), 0200, true));
                 },
                 std::strerror(EACCES)},
        // As "sudo tavro" leaves it: read, but neither the folder nor the file may be written.
        StopCase{"AFolderOwnedByRoot", SIGINT, true,
                 [](StopSignalTable& t) {
                     ASSERT_NO_FATAL_FAILURE(t.openTo(t.folder, 0555, false));
                     ASSERT_NO_FATAL_FAILURE(t.openTo(t.settings.fileName(), 0444, false));
                 },
                 std::strerror(EACCES)}),
    [](const auto& info) { return std::string(info.param.name); });

class SessionEndWithSound : public testing::Test {
  protected:
    QTemporaryDir root;
    QProcess tavro;

    void SetUp() override {
        if (birthdayToday())
            GTEST_SKIP() << "a birthday greeting would wait for a click before the start";
    }
    void start(const std::string& soundServer) {
        testing_support::startRealProgram(
            tavro, QStringLiteral(TAVRO_BUILD_DIR "/tavro"), root.path() + "/config",
            root.path() + "/cache",
            {.environment = {"PULSE_SERVER=" + QString::fromStdString(soundServer)}});
        ASSERT_TRUE(tavro.waitForStarted());
    }
};

// A server that took the connection and never answers (frozen, or a stale socket) leaves
// the sound silent, and the stop is not kept waiting for it: nor, since the lock goes with
// the process, is the next start.
TEST_F(SessionEndWithSound, AServerThatNeverAnswersDoesNotHoldTheEnd) {
    const testing_support::SilentSoundServer server(root.path().toStdString() + "/pulse");
    ASSERT_FALSE(server.address().empty()) << "no socket for the server";
    ASSERT_NO_FATAL_FAILURE(start(server.address()));
    // The sound goes to the server after the start-up, which has its handlers by then.
    ASSERT_TRUE(server.waitForClient(30000)) << "the sound never went to the server";
    ASSERT_TRUE(testing_support::catches(tavro.processId(), SIGTERM));
    ASSERT_EQ(::kill(static_cast<pid_t>(tavro.processId()), SIGTERM), 0);
    // Far beyond the end's own time on a loaded machine; the server's client gives up only
    // after half a minute.
    ASSERT_TRUE(tavro.waitForFinished(5000)) << "the end waited for the sound server";
    EXPECT_EQ(tavro.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tavro.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(root.path() + "/config/tavro/TAVRO.INI"));
}

// Ending while the start-up sound plays tears the player down with the program still
// whole: no crash on the way out, and the settings are written as ever.
TEST_F(SessionEndWithSound, TheProgramEndsInOrderWhileItsSoundPlays) {
    const testing_support::SoundServer server(root.path().toStdString() + "/pulse");
    ASSERT_FALSE(server.address().empty()) << "no sound server (pulseaudio)";
    ASSERT_NO_FATAL_FAILURE(start(server.address()));
    bool playing = false;
    for (int waited = 0; waited < 400 && tavro.state() == QProcess::Running; ++waited) {
        playing = server.playing();
        if (playing && testing_support::catches(tavro.processId(), SIGTERM)) break;
        QThread::msleep(50);
    }
    if (!playing) {
        tavro.kill();
        tavro.waitForFinished();
        GTEST_SKIP() << "the start-up sound did not play through this sound server";
    }
    ASSERT_TRUE(testing_support::catches(tavro.processId(), SIGTERM))
        << "the program never got going";
    ASSERT_EQ(::kill(static_cast<pid_t>(tavro.processId()), SIGTERM), 0);
    ASSERT_TRUE(tavro.waitForFinished(20000));
    EXPECT_EQ(tavro.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tavro.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(root.path() + "/config/tavro/TAVRO.INI"));
}
