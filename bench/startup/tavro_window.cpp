// Tavro's own start-up as main() runs it, from the shipped files in the folder that
// TAVRO_BENCH_FOLDER names, ending when the main window is first exposed. Nobody answers
// a box: a birthday greeting would otherwise wait for a click.

#include <QApplication>
#include <QFile>

#include "app/shell/program.h"
#include "first_expose.h"
#include "platform/clock.h"
#include "platform/prompts/shell/unattended_prompts.h"
#include "ui/shell/main_window.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("org.example.tavro");
    platform::UnattendedPrompts prompts;
    platform::installPrompts(&prompts);
    platform::SystemClock clock;
    const QString folder = qEnvironmentVariable("TAVRO_BENCH_FOLDER");
    app::Program program({QFile::encodeName(folder + "/program/").toStdString(),
                          QFile::encodeName(folder + "/settings/").toStdString(),
                          QFile::encodeName(folder + "/cache/").toStdString(),
                          {"tavro", "/F"},
                          &clock,
                          {}});
    if (!program.startUp()) return 1;
    startup_bench::endAtFirstExpose(*program.mainWindow());
}
