// Start-up from an empty process to the main window on screen (offscreen, shipped files),
// beside a process that only shows an empty 640 x 480 Qt window, with the peak memory of
// each. Every iteration runs this same binary again as a child: with TAVRO_BENCH_CHILD
// set it registers one more benchmark, the job itself, is told to run only that, and
// leaves the moment its window is on screen. Both cases pay for the process, the
// libraries and Qt's own start exactly alike.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/shell/program.h"
#include "platform/clock.h"
#include "platform/shell/fonts.h"
#include "platform/shell/unattended_prompts.h"
#include "timed_passes.h"
#include "ui/shell/main_window.h"

extern char** environ;

namespace {

constexpr const char* kChildVariable = "TAVRO_BENCH_CHILD";
constexpr const char* kFolderVariable = "TAVRO_BENCH_FOLDER";

// Where a child leaves its peak memory. The parent cannot take it from wait4(): a child
// spawned with a shared address space is charged the parent's peak when it execs.
QString peakFile() { return qEnvironmentVariable(kFolderVariable) + "/peak_kib"; }

// VmHWM of this process, in KiB.
QByteArray ownPeakKib() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return {};
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0);
    }
    return {};
}

// The measure ends here, before anything is torn down.
[[noreturn]] void endWhenExposed(QWidget& window) {
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QFile peak(peakFile());
    if (peak.open(QIODevice::WriteOnly)) peak.write(ownPeakKib());
    peak.close();
    std::_Exit(0);
}

int runChild(const char* job) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "tavro";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    if (std::strcmp(job, "empty") == 0) {
        QWidget window;
        window.resize(640, 480);
        window.show();
        endWhenExposed(window);
    }
    if (std::strcmp(job, "text") == 0) {
        // What any window that shows a line of text pays first: the font database.
        QWidget window;
        window.resize(640, 480);
        QLabel line(QStringLiteral("Tavro"), &window);
        line.setFont(platform::layoutFont("Arial", 8.25));
        window.show();
        endWhenExposed(window);
    }
    const QString folder = qEnvironmentVariable(kFolderVariable);
    platform::UnattendedPrompts prompts;
    platform::installPrompts(&prompts);
    platform::SystemClock clock;
    app::Program program({QFile::encodeName(folder + "/program/").toStdString(),
                          folder + "/settings/",
                          folder + "/cache/",
                          {"tavro", "/F"},
                          &clock,
                          [](int) {}});
    if (!program.startUp()) return 1;
    endWhenExposed(*program.mainWindow());
}

constexpr const char* kChildBenchmark = "tavro_startup_child";

const bool g_childRegistered = [] {
    if (const char* job = std::getenv(kChildVariable))
        benchmark::RegisterBenchmark(kChildBenchmark,
                                     [job](benchmark::State&) { std::_Exit(runChild(job)); });
    return true;
}();

struct Run {
    double seconds = 0;
    double peakMiB = 0;
    bool ok = false;
};

Run runOnce(const char* job, const std::string& folder) {
    std::string child = std::string(kChildVariable) + "=" + job;
    std::string where = std::string(kFolderVariable) + "=" + folder;
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    env.push_back(child.data());
    env.push_back(where.data());
    env.push_back(nullptr);
    char self[] = "/proc/self/exe";
    std::string filter = std::string("--benchmark_filter=^") + kChildBenchmark + "$";
    char* argv[] = {self, filter.data(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);

    int status = 0;
    bool waited = false;
    const double seconds = bench_support::secondsOf([&] {
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, self, &quiet, nullptr, argv, env.data());
        posix_spawn_file_actions_destroy(&quiet);
        waited = spawned == 0 && waitpid(pid, &status, 0) == pid;
    });
    if (!waited) return {};
    // A lock left by a child that never unlocked; the next one must start as the first.
    QFile::remove(QString::fromStdString(folder) + "/settings/tavro.lock");
    QFile peak(QString::fromStdString(folder) + "/peak_kib");
    bool read = false;
    const double peakKib = peak.open(QIODevice::ReadOnly) ? peak.readAll().toDouble(&read) : 0;
    peak.remove();
    return {seconds, peakKib / 1024.0, read && WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

// A program folder with the shipped files and an empty settings folder, made once.
const std::string& benchFolder() {
    static const std::string folder = [] {
        const QString root =
            QDir::tempPath() + "/tavro_startup_bench_" + QString::number(::getpid());
        QDir().mkpath(root + "/program");
        QDir().mkpath(root + "/settings");
        for (const char* name : {"TAVRO.DAT", "TAVRO.HLP", "tavro.wav"})
            QFile::copy(QStringLiteral(TAVRO_BUILD_DIR "/") + name, root + "/program/" + name);
        std::atexit([] {
            QDir(QDir::tempPath() + "/tavro_startup_bench_" + QString::number(::getpid()))
                .removeRecursively();
        });
        return root.toStdString();
    }();
    return folder;
}

struct Totals {
    double seconds = 0;
    double peakMiB = 0;
    int runs = 0;
    void add(const Run& run) {
        seconds += run.seconds;
        peakMiB += run.peakMiB;
        ++runs;
    }
};

void BM_EmptyWindowProcess(benchmark::State& state) {
    Totals empty;
    for (auto _ : state) {
        const Run run = runOnce("empty", benchFolder());
        if (!run.ok) return state.SkipWithError("the child process failed");
        state.SetIterationTime(run.seconds);
        empty.add(run);
    }
    state.counters["peak_MiB"] = empty.peakMiB / empty.runs;
}
BENCHMARK(BM_EmptyWindowProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Each run of job is paired with an empty window started right before it, so that the
// ratios compare runs made under the same load on the machine.
void pairedWithEmpty(benchmark::State& state, const char* job) {
    Totals empty, measured;
    for (auto _ : state) {
        const Run baseline = runOnce("empty", benchFolder());
        const Run run = runOnce(job, benchFolder());
        if (!baseline.ok || !run.ok) return state.SkipWithError("a child process failed");
        state.SetIterationTime(run.seconds);
        empty.add(baseline);
        measured.add(run);
    }
    state.counters["peak_MiB"] = measured.peakMiB / measured.runs;
    state.counters["time_x_empty"] = measured.seconds / empty.seconds;
    state.counters["peak_x_empty"] = measured.peakMiB / empty.peakMiB;
}

// The part of the start-up no window with text avoids: the same empty window with one label.
void BM_OneLabelWindowProcess(benchmark::State& state) { pairedWithEmpty(state, "text"); }
BENCHMARK(BM_OneLabelWindowProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StartUpToMainWindow(benchmark::State& state) { pairedWithEmpty(state, "startup"); }
BENCHMARK(BM_StartUpToMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
