/*
 * Turns stop signals and the end of the desktop session into one Qt signal, endRequested, and
 * tells any problem of the end. The signal handler writes a byte to a process-wide pipe, and a
 * SessionEnd's notifier drains it from the event loop and emits. The pipe outlives each
 * SessionEnd, so a byte written before one exists waits for it.
 */
#include "app/shell/session_end.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>

#include "platform/prompts/shell/prompts.h"

namespace app {

void tellEndProblem(EndCause cause, QWidget* parent, const QString& problem) {
    if (cause == EndCause::Chosen) {
        platform::prompts().message(parent, problem, platform::Icon::Exclamation);
        return;
    }
    QString lines = problem;
    lines.replace("\r\n", "\n");
    const QByteArray said = "tavro: " + lines.toLocal8Bit() + "\n";
    std::fwrite(said.constData(), 1, static_cast<std::size_t>(said.size()), stderr);
    std::fflush(stderr);
}

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The handler only writes a byte; the event loop reads it and does the work.
int g_pipe[2] = {-1, -1};

void onSignal(int number) {
    // write() may change errno under the code the signal interrupted.
    const int saved = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

void SessionEnd::catchStopSignals() {
    // Made once and kept. Non-blocking, so that a full pipe can't stall the handler and the
    // draining loop ends when the pipe is empty. Without a pipe no handler is installed.
    if (g_pipe[0] < 0 && ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) g_pipe[0] = g_pipe[1] = -1;
    if (g_pipe[0] < 0) return;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND restores the default action on the first delivery, so a second signal of that
    // kind ends the program.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int number : kSignals) ::sigaction(number, &action, nullptr);
}

SessionEnd::SessionEnd(QObject* parent) : QObject(parent) {
    catchStopSignals();
    if (g_pipe[0] >= 0) {
        // A byte already waiting (a signal during start-up) wakes it at the first chance.
        m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] {
            char bytes[16];
            while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
            }
            emit endRequested();
        });
    }
    // endRequested can come more than once, for instance for a signal and again at aboutToQuit.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
#ifndef QT_NO_SESSIONMANAGER
        connect(application, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { emit endRequested(); });
#endif
        // Whoever else asks the event loop to stop, the end still runs first.
        connect(application, &QCoreApplication::aboutToQuit, this, &SessionEnd::endRequested);
    }
}

SessionEnd::~SessionEnd() {
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int number : kSignals) ::sigaction(number, &action, nullptr);
}

}  // namespace app
