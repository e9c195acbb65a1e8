// The time from Exit to the end of the process: the program's own main() runs in a child
// process (this binary again, offscreen unless QT_QPA_PLATFORM says otherwise, shipped
// files), Exit is chosen once the main window is up, and the clock stops when the parent
// has reaped the child. The baseline is the same child ending a plain Qt window the same
// way. The start-up sound plays when a sound server is there: the bench starts one of its
// own (PulseAudio with a null sink) when pulseaudio is installed, and checks that a
// stream was playing when Exit was chosen. A server of its own that takes the connection
// and never answers (a frozen one) has the sound waiting for it when Exit is chosen.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/greetings.h"
#include "platform/clock.h"
#include "support/quiet_spawn.h"
#include "support/sound_server.h"
#include "ui/shell/main_menus.h"
#include "ui/shell/main_window.h"

extern char** environ;

// src/app/main.cpp, compiled for this bench under this name.
int tavroMain(int argc, char* argv[]);

namespace {

constexpr const char* kChildVariable = "TAVRO_BENCH_EXIT_CHILD";
constexpr const char* kFolderVariable = "TAVRO_BENCH_EXIT_FOLDER";
// Set when the child may ask the sound server what it plays: a frozen one would not say.
constexpr const char* kAskVariable = "TAVRO_BENCH_EXIT_ASK_SERVER";
constexpr const char* kChildBenchmark = "tavro_exit_child";
// How long the window stays up before Exit: well inside the 2.4 s start-up sound.
constexpr int kUpMilliseconds = 400;

using Clock = std::chrono::steady_clock;

// Where a child notes when Exit was chosen, in the folder it is given.
QString markFile(const QString& folder) { return folder + "/exit_chosen"; }

// Notes for the parent the moment the window goes.
class WatchHide : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched == parent()) {
            QFile mark(markFile(qEnvironmentVariable(kFolderVariable)) + "_hidden");
            if (mark.open(QIODevice::WriteOnly))
                mark.write(QByteArray::number(qint64(Clock::now().time_since_epoch().count())));
            watched->removeEventFilter(this);
        }
        return false;
    }
};

// Notes the moment (and whether the sound plays) for the parent, then does the ending.
template <class End>
void chooseExit(QWidget* window, End&& end) {
    window->installEventFilter(new WatchHide(window));
    const bool playing =
        qEnvironmentVariableIsSet(kAskVariable) &&
        testing_support::streamPlaying(qEnvironmentVariable("PULSE_SERVER").toStdString());
    const auto chosen = Clock::now().time_since_epoch().count();
    QFile mark(markFile(qEnvironmentVariable(kFolderVariable)));
    if (mark.open(QIODevice::WriteOnly))
        mark.write(QByteArray::number(qint64(chosen)) + " " + (playing ? "1" : "0"));
    mark.close();
    end();
}

// Calls ready() every few milliseconds until it gives a window, then ends that one a
// little later with end(window).
template <class Ready, class End>
void whenUp(Ready ready, End end) {
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, ready, end] {
        auto* window = ready();
        if (!window || !window->windowHandle() || !window->windowHandle()->isExposed()) return;
        poll->stop();
        QTimer::singleShot(kUpMilliseconds, window, [window, end] { end(window); });
    });
    poll->start(5);
}

// Start-up is over once the main window shows and the hourglass has gone.
ui::MainWindow* startedMainWindow() {
    if (QApplication::overrideCursor()) return nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<ui::MainWindow*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// Runs as QApplication is made inside the program's main().
void armExit() {
    whenUp(startedMainWindow, [](ui::MainWindow* window) {
        chooseExit(window, [window] { window->menus().Exit->trigger(); });
    });
}

int plainWindowMain() {
    int argc = 1;
    char name[] = "tavro";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    QWidget window;
    window.resize(640, 480);
    window.show();
    whenUp([&window] { return &window; },
           [](QWidget* shown) {
               chooseExit(shown, [shown] {
                   shown->hide();
                   QCoreApplication::quit();
               });
           });
    return application.exec();
}

int runChild(const char* job) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (std::strcmp(job, "plain") == 0) return plainWindowMain();
    qAddPreRoutine(armExit);
    char name[] = "tavro";
    char fonts[] = "/F";
    char* argv[] = {name, fonts, nullptr};
    return tavroMain(2, argv);
}

const bool g_childRegistered = [] {
    if (const char* job = std::getenv(kChildVariable))
        benchmark::RegisterBenchmark(kChildBenchmark,
                                     [job](benchmark::State&) { std::exit(runChild(job)); });
    return true;
}();

// A folder for the children's settings and cache, and for the sound server, made once.
const QString& benchFolder() {
    static const QString folder = [] {
        const QString root = QDir::tempPath() + "/tavro_exit_bench_" + QString::number(::getpid());
        QDir().mkpath(root);
        std::atexit([] {
            QDir(QDir::tempPath() + "/tavro_exit_bench_" + QString::number(::getpid()))
                .removeRecursively();
        });
        return root;
    }();
    return folder;
}

// Another process with this one's environment and extra, which comes first and so wins.
pid_t spawn(std::vector<std::string> arguments, const std::vector<std::string>& extra) {
    std::vector<std::string> environment(extra);
    for (char** e = environ; *e; ++e) environment.push_back(*e);
    return testing_support::spawnQuiet(std::move(arguments), std::move(environment));
}

// A sound server of the bench's own for the whole run, when pulseaudio is installed.
const std::string& soundServer() {
    static const testing_support::SoundServer server(benchFolder().toStdString() + "/pulse");
    return server.address();
}

struct Run {
    double seconds = 0;  // Exit chosen to the child reaped
    double hidden = 0;   // Exit chosen to the window gone
    bool soundPlayed = false;
    bool ok = false;
};

Run runOnce(const char* job, const std::string& pulseServer, bool askServer) {
    const std::string folder = benchFolder().toStdString();
    std::vector<std::string> env{
        std::string(kChildVariable) + "=" + job, std::string(kFolderVariable) + "=" + folder,
        "XDG_CONFIG_HOME=" + folder + "/config", "XDG_CACHE_HOME=" + folder + "/cache",
        "PULSE_SERVER=" + pulseServer};
    if (askServer) env.push_back(std::string(kAskVariable) + "=1");
    const pid_t pid =
        spawn({"/proc/self/exe", std::string("--benchmark_filter=^") + kChildBenchmark + "$"}, env);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return {};
    const auto reaped = Clock::now().time_since_epoch().count();
    QFile mark(markFile(benchFolder()));
    if (!mark.open(QIODevice::ReadOnly)) return {};
    const QList<QByteArray> fields = mark.readAll().split(' ');
    mark.remove();
    QFile hiddenMark(mark.fileName() + "_hidden");
    if (fields.size() != 2 || !hiddenMark.open(QIODevice::ReadOnly)) return {};
    const qint64 hidden = hiddenMark.readAll().toLongLong();
    hiddenMark.remove();
    auto since = [chosen = fields[0].toLongLong()](qint64 then) {
        return double(then - chosen) * Clock::period::num / Clock::period::den;
    };
    return {since(reaped), since(hidden), fields[1] == "1",
            WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

// Each run of the program is paired with a plain window's run right before it, so that the
// ratio compares runs made under the same load on the machine. silent: the server never
// answers; each run must have reached it.
void exitBesidePlainWindow(benchmark::State& state, const std::string& pulseServer, bool withSound,
                           const testing_support::SilentSoundServer* silent = nullptr) {
    if (!app::birthdayGreetings(platform::SystemClock().today()).empty())
        return state.SkipWithError("a birthday greeting would wait for a click");
    double plain = 0, ours = 0, hidden = 0;
    int played = 0, waiting = 0;
    for (auto _ : state) {
        const Run baseline = runOnce("plain", "", false);
        const int before = silent ? silent->clients() : 0;
        const Run run = runOnce("program", pulseServer, !silent);
        if (!baseline.ok || !run.ok) return state.SkipWithError("a child process failed");
        waiting += silent && silent->clients() > before;
        state.SetIterationTime(run.seconds);
        plain += baseline.seconds;
        ours += run.seconds;
        hidden += run.hidden;
        played += run.soundPlayed;
    }
    const double runs = double(state.iterations());
    state.counters["exit_ms"] = ours / runs * 1000;
    state.counters["window_gone_ms"] = hidden / runs * 1000;
    state.counters["plain_ms"] = plain / runs * 1000;
    state.counters["x_plain"] = ours / plain;
    state.counters["sound_playing"] = played / runs;
    if (silent) {
        state.counters["sound_waiting"] = waiting / runs;
        if (waiting != state.iterations())
            state.SkipWithError("the sound did not reach the server that never answers");
    }
    if (played != (withSound ? state.iterations() : 0))
        state.SkipWithError(withSound ? "the sound was not playing at Exit" : "a sound played");
}

void BM_ExitWithoutSound(benchmark::State& state) {
    // A server address nobody answers: no sound device at all.
    exitBesidePlainWindow(state, "unix:" + benchFolder().toStdString() + "/no_server", false);
}
BENCHMARK(BM_ExitWithoutSound)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ExitWhileTheSoundPlays(benchmark::State& state) {
    if (soundServer().empty()) return state.SkipWithError("no sound server (pulseaudio)");
    exitBesidePlainWindow(state, soundServer(), true);
}
BENCHMARK(BM_ExitWhileTheSoundPlays)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The sound waits for a server's first word that never comes (it gives up only after half a
// minute): the end does not wait with it.
void BM_ExitWhenTheSoundServerNeverAnswers(benchmark::State& state) {
    static const testing_support::SilentSoundServer server(benchFolder().toStdString() + "/silent");
    if (server.address().empty()) return state.SkipWithError("no socket for the server");
    exitBesidePlainWindow(state, server.address(), false, &server);
}
BENCHMARK(BM_ExitWhenTheSoundServerNeverAnswers)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
