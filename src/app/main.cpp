#include <QApplication>

#include "app/shell/program.h"
#include "app/shell/session_end.h"
#include "platform/clock.h"
#include "platform/shell/paths.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Lets the desktop tie the window to its entry (org.example.tavro.desktop).
    QGuiApplication::setDesktopFileName("org.example.tavro");
    platform::SystemClock clock;
    app::Program program({platform::programFolder(),
                          platform::settingsFolder(),
                          platform::cacheFolder(),
                          QApplication::arguments(),
                          &clock,
                          {}});
    if (!program.startUp()) return program.exitCode();
    app::SessionEnd sessionEnd;
    QObject::connect(&sessionEnd, &app::SessionEnd::endRequested, &program,
                     &app::Program::saveSettingsAndEnd);
    return application.exec();
}
