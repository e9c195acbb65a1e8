#include <QApplication>
#include <cstdio>

#include "app/command_line.h"
#include "app/shell/program.h"
#include "app/shell/session_end.h"
#include "platform/clock.h"
#include "platform/files/shell/paths.h"

int main(int argc, char* argv[]) {
    // Answered before Qt starts, so that they need no display.
    if (const auto answer = app::commandLineAnswer({argv + 1, argv + argc}))
        return std::fputs(answer->c_str(), stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
    // Before anything of the start-up, so that a stop asked for at any time of it ends in
    // order.
    app::SessionEnd::catchStopSignals();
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
    app::SessionEnd sessionEnd;
    QObject::connect(&sessionEnd, &app::SessionEnd::endRequested, &program,
                     &app::Program::endOnStop);
    if (!program.startUp() || program.hasEnded()) return program.exitCode();
    return application.exec();
}
