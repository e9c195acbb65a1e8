// Start-up from an empty process to its main window's first expose, beside two programs
// that link Qt Widgets alone: an empty 640 x 480 window, and the same window with one label,
// the floor any Qt program that shows text pays. Each program is a separate executable
// (bench/startup/) that ends the same way. One run per display, offscreen and on a real X
// server (Xvfb, started here when it is installed): every round starts each program once,
// in turn, and the figures are the rounds' medians. On the X server Tavro also starts with
// the accessibility bridge on and a screen reader listening (a session bus of its own,
// at-spi2-core's bus and registry, bench/startup/screen_reader.cpp), when those are there.
// TAVRO_BENCH_BEFORE may name another build's bench_tavro_window to start in the same
// rounds, for before-and-after ratios.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "timed_passes.h"

extern char** environ;

namespace {

using Strings = std::vector<std::string>;

constexpr int kRounds = 21;

bool installed(const std::string& program) {
    if (program.find('/') != std::string::npos) return ::access(program.c_str(), X_OK) == 0;
    for (const QString& folder : qEnvironmentVariable("PATH").split(':'))
        if (::access((folder + "/" + QString::fromStdString(program)).toLocal8Bit(), X_OK) == 0)
            return true;
    return false;
}

// The environment every child starts from: this one, less whatever names a display, a bus,
// the accessibility bridge or a child's job.
Strings plainEnvironment() {
    static const char* const kDropped[] = {
        "QT_QPA_PLATFORM=",    "DISPLAY=",
        "WAYLAND_DISPLAY=",    "DBUS_SESSION_BUS_ADDRESS=",
        "AT_SPI_BUS_ADDRESS=", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=",
        "QT_ACCESSIBILITY=",   "TAVRO_BENCH_"};
    Strings env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (std::none_of(std::begin(kDropped), std::end(kDropped),
                         [&](const char* prefix) { return entry.starts_with(prefix); }))
            env.push_back(entry);
    }
    return env;
}

std::vector<char*> pointers(Strings& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// Starts argv with nothing on its standard streams; when out is given, the child's
// descriptor lineTo writes to a pipe whose read end goes to *out.
pid_t spawn(Strings argv, Strings env, int* out = nullptr, int lineTo = 1) {
    int pipeEnds[2] = {-1, -1};
    if (out && ::pipe2(pipeEnds, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (out) posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], lineTo);
    // Its own process group, so that whatever a service starts in turn ends with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = -1;
    std::vector<char*> args = pointers(argv);
    std::vector<char*> envp = pointers(env);
    if (posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (out) {
        ::close(pipeEnds[1]);
        *out = pipeEnds[0];
    }
    return pid;
}

// The first line the descriptor gives within the time, without its line end.
std::optional<std::string> readLine(int fd, int milliseconds) {
    std::string line;
    pollfd wait{fd, POLLIN, 0};
    while (::poll(&wait, 1, milliseconds) == 1) {
        char c = 0;
        if (::read(fd, &c, 1) != 1) return std::nullopt;
        if (c == '\n') return line;
        line.push_back(c);
    }
    return std::nullopt;
}

// A program that runs beside the measured ones for one benchmark, ended with its group.
class Service {
  public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    ~Service() { stop(); }

    // Starts it and waits for the first line it writes to descriptor lineTo; nullopt when
    // it gave none.
    std::optional<std::string> start(Strings argv, Strings env, int lineTo,
                                     int milliseconds = 10000) {
        int out = -1;
        m_pid = spawn(std::move(argv), std::move(env), &out, lineTo);
        if (m_pid <= 0) return std::nullopt;
        std::optional<std::string> line = readLine(out, milliseconds);
        m_out = out;
        if (!line) stop();
        return line;
    }

    void stop() {
        if (m_pid > 0) {
            ::kill(-m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_out >= 0) ::close(m_out);
        m_pid = -1;
        m_out = -1;
    }

  private:
    pid_t m_pid = -1;
    int m_out = -1;
};

// A program folder with the shipped files and an empty settings folder, made once.
const QString& benchFolder() {
    static const QString folder = [] {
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
        return root;
    }();
    return folder;
}

struct Sample {
    double seconds = 0;
    double peakMiB = 0;
};

// One start of program, from the spawn to its end at the first expose.
std::optional<Sample> startOnce(const std::string& program, Strings env) {
    const QString peakFile = benchFolder() + "/peak_kib";
    env.push_back("TAVRO_BENCH_FOLDER=" + benchFolder().toStdString());
    env.push_back("TAVRO_BENCH_PEAK=" + peakFile.toStdString());
    int status = 0;
    bool waited = false;
    const double seconds = bench_support::secondsOf([&] {
        const pid_t pid = spawn({program}, env);
        waited = pid > 0 && ::waitpid(pid, &status, 0) == pid;
    });
    // A lock left by a child that never unlocked; the next one must start as the first.
    QFile::remove(benchFolder() + "/settings/tavro.lock");
    QFile peak(peakFile);
    bool read = false;
    const double peakKib = peak.open(QIODevice::ReadOnly) ? peak.readAll().toDouble(&read) : 0;
    peak.remove();
    if (!waited || !read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return Sample{seconds, peakKib / 1024.0};
}

struct Case {
    const char* name;
    std::string program;
    Strings extraEnvironment;
    std::vector<Sample> samples;

    double median(double Sample::*field) const {
        std::vector<double> values;
        for (const Sample& s : samples) values.push_back(s.*field);
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }
};

enum class Display { Offscreen, X11 };

void BM_StartUp(benchmark::State& state, Display display) {
    Strings env = plainEnvironment();
    Service xServer, sessionBus, reader;
    std::string note;
    if (display == Display::Offscreen) {
        env.push_back("QT_QPA_PLATFORM=offscreen");
    } else {
        if (!installed("Xvfb")) return state.SkipWithError("Xvfb is not installed");
        const std::optional<std::string> number = xServer.start(
            {"Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"},
            plainEnvironment(), 3);
        if (!number) return state.SkipWithError("Xvfb did not start");
        env.push_back("QT_QPA_PLATFORM=xcb");
        env.push_back("DISPLAY=:" + *number);
        // A desktop session has its bus; the screen reader reaches Tavro through it.
        if (installed("dbus-daemon") && installed("/usr/libexec/at-spi-bus-launcher")) {
            if (const std::optional<std::string> bus = sessionBus.start(
                    {"dbus-daemon", "--session", "--nofork", "--print-address=3"}, env, 3)) {
                env.push_back("DBUS_SESSION_BUS_ADDRESS=" + *bus);
                if (reader.start({TAVRO_BENCH_SCREEN_READER}, env, 1) != "ready")
                    note = "the screen reader did not start";
            } else {
                note = "no session bus";
            }
        } else {
            note = "no screen reader: dbus-daemon or at-spi2-core missing";
        }
    }

    // The third is the floor of a program that shows a splash before its main window.
    std::vector<Case> cases = {{"empty", TAVRO_BENCH_EMPTY_WINDOW, {}, {}},
                               {"label", TAVRO_BENCH_ONE_LABEL_WINDOW, {}, {}},
                               {"tavro", TAVRO_BENCH_TAVRO_WINDOW, {}, {}},
                               {"splash", TAVRO_BENCH_SPLASH_THEN_LABEL_WINDOW, {}, {}}};
    const bool withReader = display == Display::X11 && note.empty();
    if (withReader)
        cases.push_back(
            {"reader", TAVRO_BENCH_TAVRO_WINDOW, {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"}, {}});
    // Another build's bench_tavro_window, measured in the same rounds: before and after.
    const std::string before = qEnvironmentVariable("TAVRO_BENCH_BEFORE").toStdString();
    if (!before.empty()) cases.push_back({"before", before, {}, {}});

    int round = 0;
    for (auto _ : state) {
        // Each round begins one program later, so that none always follows the same one.
        for (std::size_t k = 0; k < cases.size(); ++k) {
            Case& c = cases[(k + round) % cases.size()];
            Strings childEnv = env;
            childEnv.insert(childEnv.end(), c.extraEnvironment.begin(), c.extraEnvironment.end());
            const std::optional<Sample> sample = startOnce(c.program, childEnv);
            if (!sample)
                return state.SkipWithError((std::string(c.name) + " did not start").c_str());
            c.samples.push_back(*sample);
        }
        state.SetIterationTime(cases[2].samples.back().seconds);
        ++round;
    }

    const auto ms = [&](int k) { return cases[k].median(&Sample::seconds) * 1000; };
    const auto mib = [&](int k) { return cases[k].median(&Sample::peakMiB); };
    state.counters["empty_ms"] = ms(0);
    state.counters["label_ms"] = ms(1);
    state.counters["tavro_ms"] = ms(2);
    state.counters["time_x_empty"] = ms(2) / ms(0);
    state.counters["time_x_label"] = ms(2) / ms(1);
    state.counters["label_MiB"] = mib(1);
    state.counters["tavro_MiB"] = mib(2);
    state.counters["peak_x_empty"] = mib(2) / mib(0);
    state.counters["peak_x_label"] = mib(2) / mib(1);
    state.counters["splash_label_ms"] = ms(3);
    state.counters["time_x_splash_label"] = ms(2) / ms(3);
    state.counters["peak_x_splash_label"] = mib(2) / mib(3);
    if (withReader) {
        state.counters["reader_ms"] = ms(4);
        state.counters["reader_x_tavro"] = ms(4) / ms(2);
    }
    if (!before.empty()) {
        const int k = int(cases.size()) - 1;
        state.counters["before_ms"] = ms(k);
        state.counters["before_MiB"] = mib(k);
        state.counters["time_x_before"] = ms(2) / ms(k);
        state.counters["peak_x_before"] = mib(2) / mib(k);
    }
    if (!note.empty()) state.SetLabel(note);
}
BENCHMARK_CAPTURE(BM_StartUp, offscreen, Display::Offscreen)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kRounds);
BENCHMARK_CAPTURE(BM_StartUp, x11, Display::X11)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kRounds);

}  // namespace
