// The data file as start-up finds it on disk: odd file kinds, odd sizes, file modes and a
// program folder that cannot be written, two starts at once. Loads that could hang or crash
// run in a child.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "data_folder.h"
#include "in_child.h"

namespace {

using testing_support::ChildReport;
using testing_support::DataFolderTest;
namespace fs = std::filesystem;
using testing_support::inChild;

// A tiny data text that loads without an error once it is compressed, as the GoodData case below
// relies on.
const std::string kText =
    "*\r\n*\r\n000|Tavro\r\n001Welcome\r\n*\r\n*\r\n*\r\n#`\r\n~50`Hello`\r\n";

// Turns the way a child ended into words for failure messages; the empty string at the end is left
// for a value that no case names.
std::string describe(const ChildReport& r) {
    switch (r.ending) {
        case ChildReport::Reported:
            return "reported \"" + r.text + "\"";
        case ChildReport::TimedOut:
            return "hung";
        case ChildReport::NotPermitted:
            return "could not become an ordinary user";
        case ChildReport::Crashed:
            // Without a signal the child ended by itself but sent no report, so its exit code is
            // the only clue.
            return r.signal ? "died of signal " + std::to_string(r.signal)
                            : "ended with code " + std::to_string(r.exitCode) + " and no report";
    }
    return {};
}

}  // namespace

struct KindCase {
    const char* name;
    const char* kind;  // as the message names it
    // A plain function pointer, so the lambdas in the table cannot capture and get the path as
    // their argument.
    void (*make)(const std::string& path);
};

// Lets gtest name a case in its output instead of printing the bytes of the struct.
std::ostream& operator<<(std::ostream& os, const KindCase& c) { return os << c.name; }

class NotAFile : public DataFolderTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(NotAFile, IsDamagedAndNeverWaitedOn) {
    const std::string path = folder + "TAVRO.DAT";
    GetParam().make(path);
    // Opening a pipe that has no writer can block without end, so the load runs in a child with a
    // limit of five seconds. A loader that waits then shows as "hung" and does not stop the whole
    // test run.
    ChildReport report = inChild([this] { return load().error; }, false, std::chrono::seconds(5));
    ASSERT_EQ(report.ending, ChildReport::Reported) << describe(report);
    EXPECT_EQ(report.text,
              "The data file " + path + " is damaged: it is " + GetParam().kind + ", not a file.");
    EXPECT_FALSE(tempFileLeft());
}

// The Device case is a link to /dev/null, which needs no special rights to make; the kind reported
// must therefore be that of the link's target.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, NotAFile,
    ::testing::Values(
        KindCase{"Folder", "a folder", [](const std::string& p) { fs::create_directory(p); }},
        KindCase{"Fifo", "a pipe",
                 [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        KindCase{"Socket", "a socket",
                 [](const std::string& p) {
                     int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
                     sockaddr_un address{};
                     address.sun_family = AF_UNIX;
                     // sun_path is a short fixed array. The strict comparison leaves room for the
                     // closing zero, which the copy below takes along as its extra byte.
                     ASSERT_LT(p.size(), sizeof address.sun_path);
                     std::memcpy(address.sun_path, p.c_str(), p.size() + 1);
                     // bind() creates the socket's entry in the folder, and that entry stays after
                     // the descriptor is closed.
                     ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
                     ::close(s);
                 }},
        KindCase{"Device", "a device",
                 [](const std::string& p) { fs::create_symlink("/dev/null", p); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFolderTest, AFileOverSixteenMebibytesIsDamagedBeforeItIsRead) {
    const std::string path = folder + "TAVRO.DAT";
    // The first size is one byte over the bound, 16 * 1048576 + 1 = 16777217; the second, a
    // tebibyte, would make any attempt to read the whole file plain.
    for (std::uintmax_t size : {(16ull << 20) + 1, 1ull << 40}) {
        write("TAVRO.DAT", "");
        std::error_code ec;
        fs::resize_file(path, size, ec);  // sparse: nothing is written
        if (ec) continue;                 // the file system caps file sizes lower
        ChildReport report = inChild([this] { return load().error; });
        ASSERT_EQ(report.ending, ChildReport::Reported) << size << ": " << describe(report);
        EXPECT_EQ(report.text, "The data file " + path + " is damaged: it is " +
                                   std::to_string(size) +
                                   " bytes long, more than the 16 MiB Tavro's data can ever take.");
        EXPECT_FALSE(tempFileLeft());
    }
    // At the bound itself the content decides.
    fs::resize_file(path, 16u << 20);
    // Exactly 16777216 bytes pass the size check. The file holds nothing but zero bytes, so the
    // load still fails, but with a message other than the one about damage.
    const std::string error = load().error;
    EXPECT_NE(error, "");
    EXPECT_EQ(error.find("damaged"), std::string::npos) << error;
}

TEST_F(DataFolderTest, RunningOutOfMemoryEndsInTheLoadError) {
    std::string big;
    while (big.size() < (12u << 20)) big += "700412Kessick Arms, the long night\r\n";
    // Twelve MiB is below the size bound, so the load gets past that check and runs into the
    // shortage of memory instead.
    write("TAVRO.DAT", big + "*\r\n*\r\n*\r\n*\r\n*\r\n");
    // Done in a child because the hard limit is lowered too, which an ordinary process cannot
    // undo; the tests that follow would be short of memory.
    ChildReport report = inChild([this]() -> std::string {
        std::ifstream statm("/proc/self/statm");
        unsigned long pages = 0;
        // The first number in statm is the size of the address space in pages, and RLIMIT_AS
        // counts bytes. With pages of 4096 bytes, 50000 pages make 204800000 bytes.
        statm >> pages;
        const rlim_t now =
            static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
        std::vector<void*> held;
        // Reserved before the limit is set, so that push_back() needs no memory of its own while
        // the loop uses up the rest.
        held.reserve(1 << 16);
        const rlimit limit{now + (4u << 20), now + (4u << 20)};
        // pages stays 0 where statm cannot be read, and a limit reckoned from it would be
        // meaningless.
        if (pages == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0) return "skip";
        // Take all the memory there is, free heap included, then give back 2 MiB: enough
        // for the small things, far too little for the file.
        while (held.size() < held.capacity())
            if (void* block = std::malloc(1 << 20))
                held.push_back(block);
            else
                break;
        // A full list means malloc() never failed, so the limit has no effect here; with fewer
        // than two blocks there is nothing to give back.
        if (held.size() == held.capacity() || held.size() < 2) return "skip";
        for (int i = 0; i < 2; ++i) {
            std::free(held.back());
            held.pop_back();
        }
        return load().error;
    });
    ASSERT_EQ(report.ending, ChildReport::Reported) << describe(report);
    // The child can only send text, so it asks for the skip with a word and the parent carries it
    // out.
    if (report.text == "skip") GTEST_SKIP() << "cannot limit the child's memory";
    EXPECT_EQ(report.text,
              "There is not enough memory to load the data file " + folder + "TAVRO.DAT.");
}

TEST_F(DataFolderTest, AnUnreadableFileGivesTheRealReason) {
    write("TAVRO.DAT", kText);
    fs::permissions(programPath / "TAVRO.DAT", fs::perms::none);
    // The true asks for a child that runs as an ordinary user, since root can read a file whatever
    // its mode says. Where that change of user is refused the test is skipped, which has to be
    // decided before the check for a report.
    ChildReport report = inChild([this] { return load().error; }, true);
    if (report.ending == ChildReport::NotPermitted)
        GTEST_SKIP() << "cannot run as an ordinary user";
    ASSERT_EQ(report.ending, ChildReport::Reported) << describe(report);
    EXPECT_EQ(report.text, "Permission denied: " + folder + "TAVRO.DAT");
}

// What killed starts left goes, whatever the load comes to: the one name of earlier
// versions, and starts' own names that no running start holds. A running start's file
// stays, as does every file of the user's own, whose names are not the loader's.
TEST_F(DataFolderTest, OnlyWhatKilledStartsLeftIsRemoved) {
    fs::create_directories(cachePath);
    // The loader's own names are exactly Tavro.Tmp, or Tavro- with twelve lower-case hexadecimal
    // digits and .Tmp.
    const fs::path left[] = {programPath / "Tavro.Tmp", programPath / "Tavro-0123456789ab.Tmp",
                             cachePath / "Tavro.Tmp", cachePath / "Tavro-fedcba987654.Tmp"};
    // Each of these misses that pattern: by the case of its letters, by a middle part that is no
    // hexadecimal number, by capital digits, or by something after .Tmp.
    const fs::path own[] = {programPath / "tavro.tmp",
                            programPath / "TAVRO.TMP",
                            cachePath / "tavro.TMP",
                            programPath / "Tavro-notes.Tmp",
                            programPath / "Tavro-0123456789AB.Tmp",
                            programPath / "Tavro-0123456789ab.Tmp.bak"};
    const fs::path running = programPath / "Tavro-00000000beef.Tmp";
    writeFile(running, kText);
    const int held = ::open(running.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // The lock marks a start as running, not the name. flock() belongs to this one opening of the
    // file, so the loader's own attempt fails even within the same process. The descriptor stays
    // open through both rounds, because closing it would drop the lock.
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    // One round loads well and the other finds no data file. The leftovers are written anew each
    // time, since the round before has removed them.
    for (bool good : {true, false}) {
        for (const fs::path& file : left) writeFile(file, kText);
        for (const fs::path& file : own) writeFile(file, "mine");
        if (good)
            write("TAVRO.DAT", compressed(kText));
        else
            fs::remove(programPath / "TAVRO.DAT");
        EXPECT_EQ(load().ok(), good);
        for (const fs::path& file : left) EXPECT_FALSE(fs::exists(file)) << file << " " << good;
        for (const fs::path& file : own) EXPECT_TRUE(fs::exists(file)) << file << " " << good;
        EXPECT_TRUE(fs::exists(running)) << good;
    }
    ::close(held);
}

// Two starts of one program folder at the same moment, as two accounts start a shared
// copy: each expands the data into a file of its own, and neither takes the other's for a
// leftover. Many pairs, since one pair rarely meets the other half way.
TEST_F(DataFolderTest, TwoStartsAtOnceBothLoad) {
    writeFile(programPath / "TAVRO.DAT", readFile(TAVRO_BUILD_DIR "/TAVRO.DAT"));
    constexpr int kPairs = 60;
    int failed = 0;
    std::string firstFailure;
    for (int pair = 0; pair < kPairs; ++pair) {
        // Both wait at the closed end of one pipe, and go together when it opens.
        int gun[2];
        ASSERT_EQ(::pipe2(gun, O_CLOEXEC), 0);
        std::vector<std::pair<pid_t, int>> starts;
        for (int k = 0; k < 2; ++k) {
            int report[2];
            ASSERT_EQ(::pipe2(report, O_CLOEXEC), 0);
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(gun[1]);
                char go;
                // No byte is ever sent: read() returns 0 once every copy of the write end is
                // closed. Each child closes its own copy first and the parent closes the last one
                // after both forks. A child that kept its copy would leave both waiting.
                if (::read(gun[0], &go, 1) < 0) ::_exit(1);
                const std::string error = load().error;
                // A good load has an empty error, so nothing is written, n equals the size of 0,
                // and the child ends with code 0. Leaving through _exit() keeps the child from
                // running the test program's own clean-up.
                const ssize_t n = ::write(report[1], error.data(), error.size());
                ::_exit(n == static_cast<ssize_t>(error.size()) ? 0 : 1);
            }
            ::close(report[1]);
            // Only the read end is kept. With the parent's write end closed, the end of the child
            // is seen as the end of the pipe.
            starts.emplace_back(pid, report[0]);
        }
        ::close(gun[0]);
        ::close(gun[1]);
        for (const auto& [pid, fd] : starts) {
            std::string error;
            pollfd p{fd, POLLIN, 0};
            // Each turn waits at most 20 seconds. No event in that time means a start that hangs,
            // while a read of 0 bytes means that the child has finished its report.
            for (char buffer[512]; ::poll(&p, 1, 20000) > 0;) {
                const ssize_t n = ::read(fd, buffer, sizeof buffer);
                if (n <= 0) break;
                error.append(buffer, static_cast<std::size_t>(n));
            }
            ::close(fd);
            ::kill(pid, SIGKILL);  // one that hangs; an ended one is only reaped
            // The child has not been waited for yet, so its process number cannot have passed to
            // another process before the kill above.
            int status = 0;
            ::waitpid(pid, &status, 0);
            // All three parts are needed: a killed child has no exit code, a failed read or write
            // gives code 1, and a load that failed in good order still ends with 0 but leaves its
            // error text.
            const bool loaded = WIFEXITED(status) && WEXITSTATUS(status) == 0 && error.empty();
            // The counter moves only for a failed start, and comparing its old value with 0 keeps
            // the message of the first one.
            if (!loaded && failed++ == 0) firstFailure = error.empty() ? "no report" : error;
        }
    }
    EXPECT_EQ(failed, 0) << "of " << 2 * kPairs << " starts, first: " << firstFailure;
    EXPECT_FALSE(tempFileLeft());
}

struct ReadOnlyCase {
    const char* name;
    std::string text;
    std::string error;  // expected, "" for a good load
};

std::ostream& operator<<(std::ostream& os, const ReadOnlyCase& c) { return os << c.name; }

class ReadOnlyProgramFolder : public DataFolderTest,
                              public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(ReadOnlyProgramFolder, PutsTheTemporaryFileInTheCacheFolderAndRemovesIt) {
    write("TAVRO.DAT", compressed(GetParam().text));
    // Mode 0555 lets anyone list and enter the folder but create nothing in it. Root is not bound
    // by that, hence the child that runs as an ordinary user.
    fs::permissions(programPath, fs::perms(0555));
    ChildReport report = inChild(
        [this] {
            std::string where = "not expanded";
            // The function handed to load() looks for the temporary file while the load is under
            // way, since it must be gone afterwards. If it is never called, where keeps its first
            // words and the comparison fails.
            auto outcome = load([&] {
                where = std::string(hasTempFile(cachePath) ? "cache" : "") +
                        (hasTempFile(programPath) ? "program" : "");
            });
            return where + "|" + outcome.error;
        },
        true);
    if (report.ending == ChildReport::NotPermitted)
        GTEST_SKIP() << "cannot run as an ordinary user";
    ASSERT_EQ(report.ending, ChildReport::Reported) << describe(report);
    // The part before the bar would read "program" or "cacheprogram" if a temporary file lay in
    // the program folder; a good load gives just "cache|".
    EXPECT_EQ(report.text, "cache|" + GetParam().error);
    // The temporary file goes, but the folder it lay in must stay.
    EXPECT_TRUE(fs::is_directory(cachePath));
    EXPECT_FALSE(tempFileLeft());
}

// The second case breaks at its fourth line, "abcBroken", after the data has been expanded, so the
// removal is checked for a failing load too.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadOnlyProgramFolder,
    ::testing::Values(
        ReadOnlyCase{"GoodData", kText, ""},
        ReadOnlyCase{"DamagedData", "*\r\n*\r\n000|Tavro\r\nabcBroken\r\n*\r\n*\r\n*\r\n",
                     "Line 4 of the data text should start with a three-digit record number, but "
                     "starts with \"abc\"."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFolderTest, NoWritableFolderForTheTemporaryFileSaysWhereItWasTried) {
    write("TAVRO.DAT", kText);
    fs::permissions(programPath, fs::perms(0555));
    // With this folder closed as well, neither place can take the file, and the message has to
    // give the reason for each.
    fs::permissions(root / "cache", fs::perms(0555));
    ChildReport report = inChild([this] { return load().error; }, true);
    if (report.ending == ChildReport::NotPermitted)
        GTEST_SKIP() << "cannot run as an ordinary user";
    ASSERT_EQ(report.ending, ChildReport::Reported) << describe(report);
    EXPECT_EQ(report.text, "The data's temporary file can be written neither in " + folder +
                               " (Permission denied) nor in " + cache + " (Permission denied).");
    EXPECT_FALSE(tempFileLeft());
}
