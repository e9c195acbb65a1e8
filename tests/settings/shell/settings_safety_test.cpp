// What a hostile disk or a careless user can leave in the settings file's place, against
// the real program: a file that was not read whole is never written over, a write that
// fails (a full disk, in place too, a pipe put in the file's place) leaves the file as it was
// and is reported with the file and the system's reason, and what a killed write left
// behind is tidied away.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app/greetings.h"
#include "browse/shell/browse_fixture.h"
#include "platform/clock.h"
#include "settings/written_head.h"
#include "support/shell/real_program.h"
#include "support/small_disk.h"
#include "ui/shell/main_menus.h"

namespace {

namespace fs = std::filesystem;

const QByteArray kHead = testing_support::kWrittenHead;
const QByteArray kSaved = kHead + "1\r\n014\r\n 1 \r\n-----\r\nLive\r\n 12 Harbour (live)\r\n";
const QString kAdded = QStringLiteral("Added this run");

class SettingsOnDisk;

struct OnDiskCase {
    const char* name;
    void (*prepare)(SettingsOnDisk&);
    bool written;        // the end writes this run's folders
    const char* reason;  // what the user is told the file could not be read for, or ""
    const char* failed;  // else why it could not be written, as the user is told, or ""
    // What happens to the file while the program runs, after it was read.
    void (*whileRunning)(SettingsOnDisk&) = nullptr;
};

void PrintTo(const OnDiskCase& c, std::ostream* os) { *os << c.name; }

class SettingsOnDisk : public testing_support::ProgramFixture,
                       public testing::WithParamInterface<OnDiskCase> {
  public:
    const QString& folder() const { return settingsFolder; }
    QString file() const { return settingsFolder + "TAVRO.INI"; }
    void writeSettings(const QByteArray& bytes) {
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    // Reads the way the disk gives them: every call of read() goes through this one.
    void failReads(platform::ReadCall read) {
        readSettings = [read](const std::string& path, std::size_t maxBytes) {
            return platform::readRegularFile(path, maxBytes, read);
        };
    }
    std::optional<testing_support::SmallDisk> disk;
    QStringList usersOwn;  // files beside it that are the user's, not the program's
};

QByteArray contents(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void readError(SettingsOnDisk& t) {
    t.writeSettings(kSaved);
    t.failReads([](int, char*, std::size_t) -> long {
        errno = EIO;
        return -1;
    });
}

// The disk gives half of what the file holds, then reports its end.
void shortRead(SettingsOnDisk& t) {
    t.writeSettings(kSaved);
    t.failReads([given = false](int fd, char* buffer, std::size_t size) mutable -> long {
        if (given) return 0;
        given = true;
        return ::read(fd, buffer, size / 2);
    });
}

void writeSettingsOnly(SettingsOnDisk& t) { t.writeSettings(kSaved); }

void fifo(SettingsOnDisk& t) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(t.file()).constData(), 0644), 0);
}

void device(SettingsOnDisk& t) { ASSERT_TRUE(QFile::link("/dev/zero", t.file())); }

// What a kill between the write and the rename leaves, beside files of the user's own.
void leftover(SettingsOnDisk& t) {
    t.writeSettings(kSaved);
    t.usersOwn = QStringList{"TAVRO.INI.AbCdEf", "TAVRO.INI.backup", "TAVRO.INI.bak"};
    for (const QString& name : t.usersOwn + QStringList{"TAVRO.INI.tavro-new"}) {
        QFile other(t.folder() + name);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write(kSaved);
    }
}

// The settings folder on a small tmpfs, holding bytes, and then no room at all.
void fullDisk(SettingsOnDisk& t, const QByteArray& bytes) {
    t.disk.emplace(QFile::encodeName(t.folder()).toStdString());
    if (t.disk->error() != 0)
        GTEST_SKIP() << "mounting a small tmpfs needs root: " << std::strerror(t.disk->error());
    t.writeSettings(bytes);
    ASSERT_TRUE(
        testing_support::SmallDisk::fill(QFile::encodeName(t.folder() + "filler").toStdString()));
}

void fullDisk(SettingsOnDisk& t) { fullDisk(t, kSaved); }

// The file rewritten in place, as in a folder the user may not write: the folder refuses
// every new file, root's too. The file fills its last block, so that one more folder needs
// a block the disk no longer has.
void inPlaceOnAFullDisk(SettingsOnDisk& t) {
    QByteArray bytes = kSaved;
    while (bytes.size() < 4096 - 8) bytes += "Live\r\n";
    bytes += QByteArray(4096 - 2 - bytes.size(), 'x') + "\r\n";
    fullDisk(t, bytes);
    if (t.IsSkipped() || t.HasFatalFailure()) return;
    const int folder = ::open(QFile::encodeName(t.folder()).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    int flags = 0;
    const bool refused = ::ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0 &&
                         (flags |= FS_IMMUTABLE_FL, ::ioctl(folder, FS_IOC_SETFLAGS, &flags) == 0);
    const int error = errno;
    ::close(folder);
    if (!refused) GTEST_SKIP() << "a folder that refuses new files: " << std::strerror(error);
}

// A pipe put in the file's place while the program runs.
void pipeInItsPlace(SettingsOnDisk& t) {
    ASSERT_TRUE(QFile::remove(t.file()));
    fifo(t);
}

}  // namespace

TEST_P(SettingsOnDisk, KeepsWhatTheRunDidNotReadAndSaysWhy) {
    writeDataText(testing_support::kBrowseData);
    GetParam().prepare(*this);
    if (IsSkipped() || HasFatalFailure()) return;
    QFileInfo before(file());
    const QByteArray old = before.isFile() ? contents(file()) : QByteArray();

    ASSERT_TRUE(start());
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(prompts.shown.empty()) << "nothing is said at the start";
    if (GetParam().whileRunning) {
        GetParam().whileRunning(*this);
        before = QFileInfo(file());
    }
    program->faveArray().lines.push_back(kAdded.toStdString());
    window().menus().Exit->trigger();
    EXPECT_EQ(endedWith, 0);

    QStringList told;
    if (*GetParam().reason)
        told << "Tavro could not read its settings file when it started (" +
                    QString(GetParam().reason) + "):\r\n\r\n" + file() +
                    "\r\n\r\nThe file has been left as it was, so the folders and settings of "
                    "this session have not been saved.";
    if (*GetParam().failed)
        told << "Tavro could not write its settings file (" + QString(GetParam().failed) +
                    "):\r\n\r\n" + file() +
                    "\r\n\r\nThe file has been left as it was, so the folders and settings of "
                    "this session have not been saved.";
    EXPECT_EQ(prompts.texts(), told);

    const QFileInfo after(file());
    EXPECT_EQ(after.isSymLink(), before.isSymLink());
    EXPECT_EQ(after.isFile(), before.isFile());
    if (after.isFile() && !after.isSymLink()) {
        EXPECT_EQ(contents(file()), GetParam().written ? kSaved + kAdded.toLatin1() + "\r\n" : old);
    }
    EXPECT_EQ(QDir(settingsFolder).entryList({"TAVRO.INI.*"}, QDir::AllEntries, QDir::Name),
              usersOwn)
        << "only what a killed write of the program's own leaves goes";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsOnDisk,
    testing::Values(OnDiskCase{"ReadError", readError, false, "Input/output error", ""},
                    OnDiskCase{"ShortRead", shortRead, false, "File changed while being read", ""},
                    OnDiskCase{"Fifo", fifo, false, "it is a pipe, not a file", ""},
                    OnDiskCase{"Device", device, false, "it is a device, not a file", ""},
                    OnDiskCase{"Leftover", leftover, true, "", ""},
                    OnDiskCase{"FullDisk", fullDisk, false, "", "No space left on device"},
                    OnDiskCase{"InPlaceOnAFullDisk", inPlaceOnAFullDisk, false, "",
                               "No space left on device"},
                    OnDiskCase{"PipeInItsPlace", writeSettingsOnly, false, "",
                               "it is a pipe, not a file", pipeInItsPlace}),
    [](const auto& info) { return std::string(info.param.name); });

// The cases of file modes, which root ignores: the real program, run as the ordinary user
// nobody, from a program folder of its own.
struct ModeCase {
    const char* name;
    bool fileReadable;
    bool folderWritable;
    bool written;  // the end rewrites the file
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class SettingsAsOrdinaryUser : public testing::TestWithParam<ModeCase> {};

TEST_P(SettingsAsOrdinaryUser, ReadsOrLeavesTheFileAsTheModesAllow) {
    if (!app::birthdayGreetings(platform::SystemClock().today()).empty())
        GTEST_SKIP() << "a member's birthday greeting waits for a click before start-up goes on";
    const bool asRoot = ::geteuid() == 0;
    QTemporaryDir root;
    ASSERT_TRUE(QFile::setPermissions(
        root.path(), QFile::permissions(root.path()) | QFile::ExeOther | QFile::ReadOther));
    const fs::path base = QFile::encodeName(root.path()).toStdString();
    const fs::path executable = testing_support::shipProgram(base / "program");
    const QString config = root.path() + "/config";
    const QString cache = root.path() + "/cache";
    const QString folder = config + "/tavro/";
    const QString file = folder + "TAVRO.INI";
    ASSERT_TRUE(QDir().mkpath(folder) && QDir().mkpath(cache));
    // "1" without blanks comes back as the program writes it, " 1 ".
    const QByteArray old = kHead + "1\r\n014\r\n1\r\n-----\r\nLive\r\n";
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.write(old);
    saved.close();

    const auto own = [asRoot](const QString& path) {
        if (!asRoot) return;
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    };
    ASSERT_NO_FATAL_FAILURE(own(config));
    ASSERT_NO_FATAL_FAILURE(own(cache));
    ASSERT_NO_FATAL_FAILURE(own(file));
    if (GetParam().folderWritable) {
        ASSERT_NO_FATAL_FAILURE(own(folder));
    }
    constexpr auto kFolderModes = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                  QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QFile::setPermissions(
        folder, GetParam().folderWritable ? kFolderModes | QFile::WriteOwner : kFolderModes);
    QFile::setPermissions(
        file, GetParam().fileReadable ? QFile::ReadOwner | QFile::WriteOwner : QFile::WriteOwner);

    // The jingle is read at the very end of the start-up.
    testing_support::ReadWatch reads(base / "program");
    QProcess tavro;
    testing_support::startRealProgram(tavro, QString::fromStdString(executable.string()), config,
                                      cache, {.asNobody = true});
    ASSERT_TRUE(tavro.waitForStarted());
    ASSERT_TRUE(reads.waitFor("tavro.wav")) << "the program never got going";
    // A stop signal waits for nobody, whether or not the file may be written.
    tavro.terminate();
    ASSERT_TRUE(tavro.waitForFinished(20000));
    EXPECT_EQ(tavro.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tavro.exitCode(), 0);

    QFile::setPermissions(folder, kFolderModes | QFile::WriteOwner);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(contents(file), GetParam().written
                                  ? QByteArray(kHead + "1\r\n014\r\n 1 \r\n-----\r\nLive\r\n")
                                  : old);
    EXPECT_TRUE(QDir(folder).entryList({"TAVRO.INI.*"}, QDir::AllEntries).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsAsOrdinaryUser,
                         testing::Values(ModeCase{"UnreadableFile", false, true, false},
                                         ModeCase{"WritableFileInAReadOnlyFolder", true, false,
                                                  true}),
                         [](const auto& info) { return std::string(info.param.name); });
