// tavro_screenshot SHIPPED_FOLDER OUT.png: starts Tavro offscreen from the files shipped in
// SHIPPED_FOLDER (TAVRO.DAT, TAVRO.HLP, tavro.wav), in throwaway program and settings
// folders, and saves the main window as it looks once start-up is over.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>

#include "app/shell/program.h"
#include "platform/clock.h"
#include "platform/prompts/shell/unattended_prompts.h"
#include "ui/shell/main_window.h"

namespace {}  // namespace

// Start-up runs for real against copied files, then the event loop is turned by hand instead of
// through exec(). Exit codes: 2 for wrong arguments, 1 when start-up or saving fails, 0 once the
// picture is written.
int main(int argc, char* argv[]) {
    // Must come before QApplication, which picks its platform while being constructed; a value
    // already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Counted after QApplication has removed the options Qt itself understands, such as -platform.
    if (argc != 3) {
        std::fprintf(stderr, "usage: tavro_screenshot SHIPPED_FOLDER OUT.png\n");
        return 2;
    }
    // Deleted with its contents on destruction; declared before program, so it outlives it.
    QTemporaryDir root;
    const QString programFolder = root.path() + "/program/";
    const QString settingsFolder = root.path() + "/settings/";
    QDir().mkpath(programFolder);
    QDir().mkpath(settingsFolder);
    for (const char* name : {"TAVRO.DAT", "TAVRO.HLP", "tavro.wav"})
        QFile::copy(QString::fromLocal8Bit(argv[1]) + "/" + name, programFolder + name);

    platform::UnattendedPrompts prompts;
    platform::installPrompts(&prompts);
    platform::SystemClock clock;
    app::Program program({QFile::encodeName(programFolder).toStdString(),
                          settingsFolder,
                          root.path() + "/cache/",
                          {"tavro", "/F"},
                          &clock,
                          [](int) {}});
    if (!program.startUp()) {
        std::fprintf(stderr, "Tavro did not start from %s\n", argv[1]);
        return 1;
    }
    QElapsedTimer settle;
    // One processEvents() call handles only what is pending, so it repeats for 300 ms to let later
    // timers and repaints run.
    settle.start();
    while (settle.elapsed() < 300) application.processEvents();

    const QPixmap shot = program.mainWindow()->grab();
    // The format follows the file name's suffix.
    if (!shot.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    // prompts is a local, so its address is withdrawn before it goes out of scope.
    platform::installPrompts(nullptr);
    return 0;
}
