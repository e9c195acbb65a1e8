// The real program, in a process of its own, asked to stop by the system: it ends as
// "E&xit" does and writes the folders, and a stop during start-up ends it in order too.

#include <gtest/gtest.h>
#include <signal.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>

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

// Ending while the start-up sound plays tears the player down with the program still
// whole: no crash on the way out, and the settings are written as ever.
TEST(SessionEndWithSound, TheProgramEndsInOrderWhileItsSoundPlays) {
    const QString today = QDate::currentDate().toString("dd/MM");
    for (const band::Member& member : band::members)
        if (today == QString::fromLatin1(member.birthday.data(), member.birthday.size()))
            GTEST_SKIP() << "a birthday greeting would wait for a click before the start";
    QTemporaryDir root;
    const testing_support::SoundServer server(root.path().toStdString() + "/pulse");
    ASSERT_FALSE(server.address().empty()) << "no sound server (pulseaudio)";
    QProcess tavro;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", root.path() + "/config");
    environment.insert("XDG_CACHE_HOME", root.path() + "/cache");
    environment.insert("PULSE_SERVER", QString::fromStdString(server.address()));
    tavro.setProcessEnvironment(environment);
    tavro.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tavro.start(QStringLiteral(TAVRO_BUILD_DIR "/tavro"), {"/F"});
    ASSERT_TRUE(tavro.waitForStarted());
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
    ASSERT_TRUE(testing_support::catches(tavro.processId(), SIGTERM)) << "the program never got going";
    ASSERT_EQ(::kill(static_cast<pid_t>(tavro.processId()), SIGTERM), 0);
    ASSERT_TRUE(tavro.waitForFinished(20000));
    EXPECT_EQ(tavro.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tavro.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(root.path() + "/config/tavro/TAVRO.INI"));
}
