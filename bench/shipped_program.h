#pragma once
// For the benchmarks that drive the real windows: one QApplication for the whole run
// (offscreen), and the program started from the shipped files in throwaway folders, with
// nobody answering its boxes.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "app/shell/program.h"
#include "platform/clock.h"
#include "platform/prompts/shell/unattended_prompts.h"

namespace bench_support {

// Whichever benchmark comes first makes it.
inline void ensureApplication() {
    static int argc = 1;
    static char name[] = "tavro_bench";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
}

struct ShippedProgram {
    QTemporaryDir root;
    platform::UnattendedPrompts prompts;
    platform::SystemClock clock;
    std::unique_ptr<app::Program> program;
    QString programFolder = root.path() + "/program/";
    QString settingsFolder = root.path() + "/settings/";

    ShippedProgram() {
        QDir().mkpath(programFolder);
        QDir().mkpath(settingsFolder);
    }

    // A data text of the benchmark's own instead of the shipped data file.
    void writeDataText(const std::string& text) { write(programFolder + "TAVRO.DAT", text); }
    void writeSettings(const std::string& bytes) { write(settingsFolder + "TAVRO.INI", bytes); }

    // False when the program did not start; program is then empty.
    bool start() {
        for (const char* name : {"TAVRO.DAT", "TAVRO.HLP"})
            QFile::copy(QStringLiteral(TAVRO_BUILD_DIR "/") + name, programFolder + name);
        platform::installPrompts(&prompts);
        program =
            std::make_unique<app::Program>(app::Environment{programFolder.toStdString(),
                                                            settingsFolder.toStdString(),
                                                            root.path().toStdString() + "/cache/",
                                                            {"tavro", "/F"},
                                                            &clock,
                                                            [](int) {}});
        if (!program->startUp()) program.reset();
        // What start-up leaves until the first frame: the Find window, the Calendar window.
        QElapsedTimer waited;
        waited.start();
        while (program && !program->hasFinishedStartUp() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (program && !program->hasFinishedStartUp()) program.reset();
        return program != nullptr;
    }

  private:
    static void write(const QString& file, const std::string& bytes) {
        QFile out(file);
        if (out.open(QIODevice::WriteOnly)) out.write(bytes.data(), qint64(bytes.size()));
    }
};

}  // namespace bench_support
