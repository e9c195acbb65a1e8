#pragma once
// For the benchmarks that drive the real windows: one QApplication for the whole run
// (offscreen), and the program started from the shipped files in throwaway folders, with
// nobody answering its boxes.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/shell/program.h"
#include "platform/clock.h"
#include "platform/shell/unattended_prompts.h"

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

    // False when the program did not start.
    bool start() {
        QDir().mkpath(root.path() + "/program");
        QDir().mkpath(root.path() + "/settings");
        for (const char* name : {"TAVRO.DAT", "TAVRO.HLP"})
            QFile::copy(QStringLiteral(TAVRO_BUILD_DIR "/") + name,
                        root.path() + "/program/" + name);
        platform::installPrompts(&prompts);
        program = std::make_unique<app::Program>(app::Environment{root.path() + "/program/",
                                                                  root.path() + "/settings/",
                                                                  root.path() + "/cache/",
                                                                  {"tavro", "/F"},
                                                                  &clock,
                                                                  [](int) {}});
        return program->startUp();
    }
};

}  // namespace bench_support
