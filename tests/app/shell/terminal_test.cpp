// The built program asked for its version or its usage on a terminal with no display at
// all: it answers on standard output and ends, touching no window and no file.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "app/command_line.h"

namespace {

struct Answered {
    int exitCode = -1;
    QByteArray out, err;
};

Answered askTavro(const QString& question, const QString& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(display);
    environment.insert("HOME", home);
    environment.insert("XDG_CONFIG_HOME", home + "/config");
    environment.insert("XDG_CACHE_HOME", home + "/cache");
    QProcess tavro;
    tavro.setProcessEnvironment(environment);
    tavro.setWorkingDirectory(home);
    tavro.start(QStringLiteral(TAVRO_BUILD_DIR "/tavro"), {question});
    if (!tavro.waitForFinished(10000) || tavro.exitStatus() != QProcess::NormalExit) return {};
    return {tavro.exitCode(), tavro.readAllStandardOutput(), tavro.readAllStandardError()};
}

}  // namespace

TEST(OnATerminal, VersionAndHelpNeedNoDisplayAndEndAtOnce) {
    for (const char* question : {"--version", "--help"}) {
        SCOPED_TRACE(question);
        QTemporaryDir home;
        const Answered answered = askTavro(question, home.path());
        EXPECT_EQ(answered.exitCode, 0);
        EXPECT_EQ(answered.out.toStdString(), *app::commandLineAnswer({question}));
        EXPECT_EQ(answered.err, "");
        EXPECT_TRUE(QDir(home.path()).isEmpty()) << "no settings, lock or cache folder";
    }
}
