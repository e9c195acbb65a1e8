#pragma once
// The real program in a process of its own, offscreen, with throwaway settings and cache
// folders, and what a test can see of it from outside: whether it has its signal handlers
// in place or holds a lock, and when it has read a file (the settings file is read after
// the main window shows, so that read marks the end of the start-up).

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/quiet_spawn.h"

namespace testing_support {

// A program folder of its own, as the build makes it: the executable, the data file, the
// help file and the jingle, in a folder given by its bytes. Returns the executable.
inline std::filesystem::path shipProgram(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const char* name : {"tavro", "TAVRO.DAT", "TAVRO.HLP", "tavro.wav"})
        std::filesystem::copy_file(std::filesystem::path(TAVRO_BUILD_DIR) / name, folder / name,
                                   std::filesystem::copy_options::overwrite_existing);
    return folder / "tavro";
}

struct RealRun {
    // Root ignores file modes: this runs the program as the ordinary user nobody (setpriv
    // leaves the same process, so signals reach the program itself).
    bool asNobody = false;
    QStringList arguments{"/F"};
    // The offscreen screen as a configuration file describes it (its logical DPI, say).
    QString screens = {};
    // More of the environment, "NAME=value" each (PULSE_SERVER, say).
    QStringList environment = {};
    // Standard error kept for the test to read rather than passed on.
    bool keepErrors = false;
};

inline void startRealProgram(QProcess& process, const QString& executable, const QString& config,
                             const QString& cache, const RealRun& run = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    if (!run.screens.isEmpty()) {
        environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + run.screens);
        // The screen's own DPI, not Qt's scaling of it to 96.
        environment.insert("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    environment.insert("XDG_CONFIG_HOME", config);
    environment.insert("XDG_CACHE_HOME", cache);
    for (const QString& variable : run.environment)
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(run.keepErrors ? QProcess::SeparateChannels
                                                 : QProcess::ForwardedErrorChannel);
    const QStringList nobody{"--reuid=65534", "--regid=65534", "--clear-groups", executable};
    if (run.asNobody && ::geteuid() == 0)
        process.start("setpriv", nobody + run.arguments);
    else
        process.start(executable, run.arguments);
}

// The real program started from bytes, for what QProcess cannot hand on: a variable whose
// value is not valid UTF-8 (a Latin-1 HOME), HOME left out, a working folder of its own.
// Its standard output goes, its standard error is kept.
class ByteProcess {
  public:
    // command: the program first, looked up in PATH; environment: the whole of it.
    ByteProcess(std::vector<std::string> command, std::vector<std::string> environment,
                const std::string& workingFolder)
        : m_errors(
              std::filesystem::temp_directory_path() /
              ("tavro_errors_" + std::to_string(::getpid()) + "_" + std::to_string(++s_made))) {
        m_pid = spawnQuiet(std::move(command), std::move(environment), m_errors, workingFolder);
    }
    ~ByteProcess() {
        if (m_pid > 0 && !m_ended) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        std::filesystem::remove(m_errors);
    }
    ByteProcess(const ByteProcess&) = delete;
    ByteProcess& operator=(const ByteProcess&) = delete;

    pid_t pid() const { return m_pid; }
    // Whether it ended by itself within milliseconds, with exit code 0.
    bool endsWithin(int milliseconds) {
        for (QDeadlineTimer deadline(milliseconds); !m_ended && m_pid > 0; QThread::usleep(1000)) {
            if (::waitpid(m_pid, &m_status, WNOHANG) == m_pid)
                m_ended = true;
            else if (deadline.hasExpired())
                break;
        }
        return m_ended && WIFEXITED(m_status) && WEXITSTATUS(m_status) == 0;
    }
    std::string errors() const {
        QFile in(QString::fromStdString(m_errors.string()));
        return in.open(QIODevice::ReadOnly) ? in.readAll().toStdString() : std::string();
    }

  private:
    static inline int s_made = 0;
    std::filesystem::path m_errors;
    pid_t m_pid = -1;
    bool m_ended = false;
    int m_status = 0;
};

// Whether the process has its handler for signal number in place (/proc's SigCgt mask).
inline bool catches(qint64 pid, int number) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (number - 1)) & 1;
    return false;
}

// Whether the process holds a flock on file: the kernel's own list, read without touching
// the lock (trying it would take it, if only for a moment).
inline bool holdsLock(qint64 pid, const QString& file) {
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0) return false;
    QFile locks("/proc/locks");
    if (!locks.open(QIODevice::ReadOnly)) return false;
    const QByteArray inode = ":" + QByteArray::number(static_cast<qulonglong>(st.st_ino));
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 5 && fields[1] == "FLOCK" && fields[4] == QByteArray::number(pid) &&
            fields[5].endsWith(inode))
            return true;
    }
    return false;
}

inline bool waitUntilCatching(const QProcess& process, int number) {
    for (QDeadlineTimer deadline(20000); !deadline.hasExpired(); QThread::usleep(500))
        if (catches(process.processId(), number)) return true;
    return false;
}

// Sees a file of one folder opened for reading and closed again. Made before the program
// starts, so that no read is missed.
class ReadWatch {
  public:
    explicit ReadWatch(const std::filesystem::path& folder)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (m_fd >= 0) ::inotify_add_watch(m_fd, folder.c_str(), IN_CLOSE_NOWRITE);
    }
    explicit ReadWatch(const QString& folder)
        : ReadWatch(QFile::encodeName(folder).toStdString()) {}
    ~ReadWatch() {
        if (m_fd >= 0) ::close(m_fd);
    }
    ReadWatch(const ReadWatch&) = delete;
    ReadWatch& operator=(const ReadWatch&) = delete;

    bool waitFor(const QByteArray& name, int milliseconds = 30000) {
        return waitFor([&name](const char* read) { return name == read; }, milliseconds);
    }
    // A read of any file whose name is one of the kind.
    bool waitFor(const std::function<bool(const char* name)>& ofTheKind, int milliseconds = 30000) {
        if (m_fd < 0) return false;
        const QDeadlineTimer deadline(milliseconds);
        do {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(deadline.remainingTime())) <= 0) continue;
            alignas(inotify_event) char buffer[4096];
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && ofTheKind(event->name)) return true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        } while (!deadline.hasExpired());
        return false;
    }

  private:
    int m_fd;
};

}  // namespace testing_support
