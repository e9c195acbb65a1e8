// The real program, in a process of its own, asked to stop by the system: it ends as
// "E&xit" does and writes the folders.

#include <gtest/gtest.h>
#include <signal.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstring>

#include "database/band.h"
#include "settings/written_head.h"
#include "support/sound_server.h"

namespace {

const QByteArray kHead = testing_support::kWrittenHead;

// Whether the process has its handler for signal number in place (/proc's SigCgt mask).
bool catches(qint64 pid, int number) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (number - 1)) & 1;
    return false;
}

}  // namespace

// SIGTERM is what a system shutdown sends, SIGHUP a closed terminal, SIGINT Ctrl+C.
TEST(SessionEnd, TheSystemsStopSignalsEndTheRealProgramInOrderAndTheFoldersAreWritten) {
    const QString today = QDate::currentDate().toString("dd/MM");
    for (const band::Member& member : band::members)
        if (today == QString::fromLatin1(member.birthday.data(), member.birthday.size()))
            GTEST_SKIP() << "a birthday greeting would wait for a click before the start";

    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(::strsignal(signal));
        QTemporaryDir root;
        const QString folder = root.path() + "/config/tavro/";
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile settings(folder + "TAVRO.INI");
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        // "2" without blanks comes back as the program writes it, " 2 ": the file was
        // rewritten.
        settings.write(kHead + "1\r\n123\r\n2\r\n-----\r\nLive\r\n 40 Quay\r\n");
        settings.close();

        QProcess tavro;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_CONFIG_HOME", root.path() + "/config");
        environment.insert("XDG_CACHE_HOME", root.path() + "/cache");
        tavro.setProcessEnvironment(environment);
        tavro.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        tavro.start(QStringLiteral(TAVRO_BUILD_DIR "/tavro"), {"/F"});
        ASSERT_TRUE(tavro.waitForStarted());
        for (int waited = 0; !catches(tavro.processId(), signal) && waited < 400; ++waited)
            QThread::msleep(50);
        ASSERT_TRUE(catches(tavro.processId(), signal)) << "the program never got going";

        ASSERT_EQ(::kill(static_cast<pid_t>(tavro.processId()), signal), 0);
        ASSERT_TRUE(tavro.waitForFinished(20000));
        EXPECT_EQ(tavro.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(tavro.exitCode(), 0);
        ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
        EXPECT_EQ(settings.readAll(), kHead + "1\r\n014\r\n 2 \r\n-----\r\nLive\r\n 40 Quay\r\n");
    }
}

// Ending while the start-up sound plays tears the player down with the program still
// whole: no crash on the way out, and the settings are written as ever.
TEST(SessionEnd, TheProgramEndsInOrderWhileItsSoundPlays) {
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
        if (playing && catches(tavro.processId(), SIGTERM)) break;
        QThread::msleep(50);
    }
    if (!playing) {
        tavro.kill();
        tavro.waitForFinished();
        GTEST_SKIP() << "the start-up sound did not play through this sound server";
    }
    ASSERT_TRUE(catches(tavro.processId(), SIGTERM)) << "the program never got going";
    ASSERT_EQ(::kill(static_cast<pid_t>(tavro.processId()), SIGTERM), 0);
    ASSERT_TRUE(tavro.waitForFinished(20000));
    EXPECT_EQ(tavro.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tavro.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(root.path() + "/config/tavro/TAVRO.INI"));
}
