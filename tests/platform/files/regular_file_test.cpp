// Files that must be ordinary ones: read whole or refused with the reason, through the
// system's read() or one that fails the way a disk can, replaced all or nothing, appended
// to only when they are files, and left as they were by a write that fails.

#include "platform/files/regular_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "database/in_child.h"
#include "support/small_disk.h"

namespace {

namespace fs = std::filesystem;
using Outcome = platform::FileRead::Outcome;

std::string contents(const std::string& path) {
    std::ostringstream all;
    all << std::ifstream(path, std::ios::binary).rdbuf();
    return all.str();
}

// A folder of the test's own, which the ordinary user may enter.
fs::path newFolder() {
    std::string name = (fs::temp_directory_path() / "tavro_file_XXXXXX").string();
    if (!::mkdtemp(name.data())) throw std::runtime_error("no temporary folder");
    fs::permissions(name, fs::perms(0755));
    return name;
}

class RegularFile : public testing::Test {
  protected:
    fs::path folder = newFolder();
    ~RegularFile() override { fs::remove_all(folder); }

    std::string write(const char* name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return (folder / name).string();
    }
};

TEST_F(RegularFile, ReadsAFileWholeAndRefusesWhatIsNoneOrTooBig) {
    const std::string file = write("TAVRO.INI", "two\r\nlines\r\n");
    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", folder / "zero");
    const struct {
        std::string path;
        Outcome outcome;
        std::string why;
    } cases[] = {
        {file, Outcome::Read, ""},
        {(folder / "missing").string(), Outcome::Missing, "No such file or directory"},
        {file + "/below", Outcome::Missing, "Not a directory"},
        {folder.string(), Outcome::NotAFile, "it is a folder, not a file"},
        {fifo.string(), Outcome::NotAFile, "it is a pipe, not a file"},
        {(folder / "zero").string(), Outcome::NotAFile, "it is a device, not a file"},
        // Its size says nothing, and then it gives more: it is not read as empty.
        {"/proc/self/status", Outcome::Failed, "File changed while being read"},
    };
    for (const auto& c : cases) {
        const platform::FileRead read = platform::readRegularFile(c.path, 1 << 20);
        EXPECT_EQ(read.outcome, c.outcome) << c.path;
        EXPECT_EQ(read.why, c.why) << c.path;
        EXPECT_EQ(read.bytes, c.outcome == Outcome::Read ? "two\r\nlines\r\n" : "") << c.path;
    }
    const platform::FileRead tooBig = platform::readRegularFile(file, 11);
    EXPECT_EQ(tooBig.outcome, Outcome::TooLarge);
    EXPECT_EQ(tooBig.why, "it is 12 bytes long");
    EXPECT_TRUE(platform::readRegularFile(file, 12).read());
}

TEST_F(RegularFile, ADiskThatFailsAReadIsNeverTakenForAWholeFile) {
    const std::string file = write("TAVRO.INI", std::string(1000, 'x'));
    const struct {
        const char* name;
        platform::ReadCall read;
        Outcome outcome;
        std::string why;
    } cases[] = {
        {"an I/O error",
         [](int, char*, std::size_t) -> long {
             errno = EIO;
             return -1;
         },
         Outcome::Failed, "Input/output error"},
        {"an end half way",
         [given = false](int fd, char* buffer, std::size_t size) mutable -> long {
             if (given) return 0;
             given = true;
             return ::read(fd, buffer, size / 2);
         },
         Outcome::Failed, "File changed while being read"},
        {"interrupted, then whole",
         [interrupted = false](int fd, char* buffer, std::size_t size) mutable -> long {
             if (!interrupted) {
                 interrupted = true;
                 errno = EINTR;
                 return -1;
             }
             return ::read(fd, buffer, size);
         },
         Outcome::Read, ""},
    };
    for (const auto& c : cases) {
        const platform::FileRead read = platform::readRegularFile(file, 1 << 20, c.read);
        EXPECT_EQ(read.outcome, c.outcome) << c.name;
        EXPECT_EQ(read.why, c.why) << c.name;
    }
}

TEST_F(RegularFile, AppendsToAFileOrANewNameOnly) {
    const std::string file = write("article.txt", "first\r\n");
    EXPECT_TRUE(platform::appendToRegularFile(file, "second\r\n").written());
    EXPECT_EQ(contents(file), "first\r\nsecond\r\n");
    const std::string fresh = (folder / "new.txt").string();
    EXPECT_TRUE(platform::appendToRegularFile(fresh, "only\r\n").written());
    EXPECT_EQ(contents(fresh), "only\r\n");
    const platform::FileWrite nowhere =
        platform::appendToRegularFile((folder / "no" / "such.txt").string(), "x");
    EXPECT_EQ(nowhere.error, ENOENT);
    EXPECT_EQ(nowhere.why, "No such file or directory");

    // A pipe with a reader at its other end would take the text, and one without would
    // wait for one: neither is written to.
    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const platform::FileWrite toPipe = platform::appendToRegularFile(fifo.string(), "x");
    EXPECT_EQ(toPipe.error, EINVAL);
    EXPECT_EQ(toPipe.why, "it is a pipe, not a file");
    char byte;
    EXPECT_EQ(::read(reader, &byte, 1), 0);
    ::close(reader);
    fs::create_symlink("/dev/null", folder / "null");
    EXPECT_EQ(platform::appendToRegularFile((folder / "null").string(), "x").why,
              "it is a device, not a file");
}

TEST_F(RegularFile, ReplacesAFileWholeThroughItsLinkAndKeepsItsModes) {
    const std::string file = write("TAVRO.INI", "old\r\n");
    ASSERT_EQ(::chmod(file.c_str(), 0604), 0);
    fs::create_symlink(file, folder / "link");
    // A new file left by a write killed before its rename is written over, not followed.
    fs::create_symlink("/dev/null", file + std::string(platform::kReplacementSuffix));

    EXPECT_TRUE(platform::replaceRegularFile((folder / "link").string(), "new\r\n").written());
    EXPECT_EQ(contents(file), "new\r\n");
    EXPECT_TRUE(fs::is_symlink(folder / "link"));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    EXPECT_TRUE(platform::replaceRegularFile((folder / "made").string(), "first").written());
    EXPECT_EQ(contents((folder / "made").string()), "first");
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().string().find(platform::kReplacementSuffix), std::string::npos)
            << entry.path();

    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const platform::FileWrite toPipe = platform::replaceRegularFile(fifo.string(), "x");
    EXPECT_EQ(toPipe.error, EINVAL);
    EXPECT_EQ(toPipe.why, "it is a pipe, not a file");
    EXPECT_EQ(platform::replaceRegularFile((folder / "no" / "folder").string(), "x").error, ENOENT);
}

// Every way a write can fail, one at a time, and what it leaves: the error comes back, and
// the file is as it was, byte for byte (an article's file as long as before its export, a
// settings file whole, or rewritten in place and then put back). The write runs as the
// ordinary user nobody, whom a folder's modes stop, as they stop no root.
enum class Way {
    Replace,  // a new file beside it, renamed over it
    InPlace,  // a writable file in a folder that refuses a new one
    Append,   // an article exported to it
};

// What a failed write leaves in the file's place.
enum class Left {
    Old,      // the old bytes, as they were
    New,      // the new bytes: a rewrite in place that fits where the old ones were
    Nothing,  // no file, as before an export that would have made it
    Damaged,  // neither: the old bytes could not be put back, and the write says so
};

struct WriteCase {
    const char* name;
    Way way;
    platform::WriteCalls calls;  // the system's own where empty
    int error;                   // what comes back, 0 for none
    Left left = Left::Old;
    bool fullDisk = false;  // on a small tmpfs with no room left
    int newLines = 2000;    // the new bytes' lines; the old ones are 300, longer ones
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

// As the system's calls fail: -1 with errno.
long failWith(int error) {
    errno = error;
    return -1;
}

// The disk takes half of the first write, and then nothing more, once or for good.
platform::WriteCalls writeFails(int error, bool forGood = false) {
    return {.write = [error, forGood, calls = 0](int fd, const char* bytes,
                                                 std::size_t size) mutable -> long {
        ++calls;
        if (calls == 1) return ::write(fd, bytes, (size + 1) / 2);
        if (calls == 2 || forGood) return failWith(error);
        return ::write(fd, bytes, size);
    }};
}

platform::WriteCalls fsyncFails(int error) {
    return {.fsync = [error, failed = false](int fd) mutable -> int {
        if (failed) return ::fsync(fd);
        failed = true;
        return static_cast<int>(failWith(error));
    }};
}

// What a network file system does: the descriptor goes, and a write-back failure comes
// with it.
platform::WriteCalls closeFails(int error) {
    return {.close = [error, failed = false](int fd) mutable -> int {
        ::close(fd);
        if (failed) return 0;
        failed = true;
        return static_cast<int>(failWith(error));
    }};
}

platform::WriteCalls allocateFails(int error) {
    return {.allocate = [error](int, long) -> int { return static_cast<int>(failWith(error)); }};
}

class WriteFailure : public testing::TestWithParam<WriteCase> {
  protected:
    fs::path root = newFolder();
    ~WriteFailure() override {
        std::error_code ec;
        disk.reset();
        fs::permissions(root / "fixed", fs::perms(0755), ec);
        fs::remove_all(root, ec);
    }
    std::optional<testing_support::SmallDisk> disk;
};

TEST_P(WriteFailure, LeavesTheFileAsItWasAndSaysWhy) {
    const WriteCase& c = GetParam();
    if (c.fullDisk) {
        disk.emplace(root.string());
        if (disk->error() != 0)
            GTEST_SKIP() << "mounting a small tmpfs needs root: " << std::strerror(disk->error());
    }
    // Anyone may make a file in "open", no one but root in "fixed".
    const fs::path folder = root / (c.way == Way::InPlace ? "fixed" : "open");
    fs::create_directory(folder);
    const fs::path file = folder / (c.way == Way::Append ? "article.txt" : "TAVRO.INI");
    std::string old;
    for (int k = 0; k < 300; ++k) old += "Folder line " + std::to_string(k) + "\r\n";
    std::string bytes;
    for (int k = 0; k < c.newLines; ++k) bytes += "New line " + std::to_string(k) + "\r\n";
    if (c.left != Left::Nothing) {
        std::ofstream(file, std::ios::binary) << old;
        fs::permissions(file, fs::perms(0666));
    }
    fs::permissions(folder, fs::perms(c.way == Way::InPlace ? 0555 : 0777));
    if (c.fullDisk) {
        ASSERT_TRUE(testing_support::SmallDisk::fill((root / "filler").string()));
    }

    const testing_support::ChildReport report = testing_support::inChild(
        [&] {
            const platform::FileWrite w =
                c.way == Way::Append ? platform::appendToRegularFile(file.string(), bytes, c.calls)
                                     : platform::replaceRegularFile(file.string(), bytes, c.calls);
            return std::to_string(w.error) + " " + w.why + (w.damaged ? ", damaged" : "");
        },
        /*asNobody=*/true);
    if (report.ending == testing_support::ChildReport::NotPermitted)
        GTEST_SKIP() << "cannot run as an ordinary user";
    ASSERT_EQ(report.ending, testing_support::ChildReport::Reported);
    EXPECT_EQ(report.text, std::to_string(c.error) + " " + (c.error ? std::strerror(c.error) : "") +
                               (c.left == Left::Damaged ? ", damaged" : ""));
    if (c.left == Left::Nothing) {
        EXPECT_FALSE(fs::exists(file)) << "a file the export made goes again";
    } else if (c.left != Left::Damaged) {
        EXPECT_EQ(contents(file.string()), c.left == Left::New ? bytes : old);
    }
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path(), file) << "left beside it";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteFailure,
    testing::Values(
        WriteCase{"ReplacedOnAFullDisk", Way::Replace, {}, ENOSPC, Left::Old, true},
        WriteCase{"InPlaceOnAFullDisk", Way::InPlace, {}, ENOSPC, Left::Old, true},
        WriteCase{"AppendedOnAFullDisk", Way::Append, {}, ENOSPC, Left::Old, true},
        WriteCase{"ReplaceWriteFails", Way::Replace, writeFails(ENOSPC), ENOSPC},
        WriteCase{"ReplaceFsyncFails", Way::Replace, fsyncFails(EIO), EIO},
        WriteCase{"ReplaceCloseFails", Way::Replace, closeFails(EDQUOT), EDQUOT},
        WriteCase{"InPlaceWriteFails", Way::InPlace, writeFails(EIO), EIO},
        WriteCase{"InPlaceFsyncFails", Way::InPlace, fsyncFails(EIO), EIO},
        WriteCase{"InPlaceCloseFails", Way::InPlace, closeFails(EIO), EIO},
        WriteCase{"InPlaceNoRoom", Way::InPlace, allocateFails(ENOSPC), ENOSPC},
        // A file system that cannot reserve room: longer bytes are refused, and bytes that
        // fit in the old ones' blocks go there.
        WriteCase{"InPlaceCannotReserve", Way::InPlace, allocateFails(EOPNOTSUPP), EOPNOTSUPP},
        WriteCase{"InPlaceCannotReserveShorter", Way::InPlace, allocateFails(EOPNOTSUPP), 0,
                  Left::New, false, 10},
        WriteCase{"InPlaceCannotPutBack", Way::InPlace, writeFails(EIO, /*forGood=*/true), EIO,
                  Left::Damaged},
        WriteCase{"AppendWriteFails", Way::Append, writeFails(ENOSPC), ENOSPC},
        WriteCase{"AppendFsyncFails", Way::Append, fsyncFails(EIO), EIO},
        WriteCase{"AppendCloseFails", Way::Append, closeFails(EDQUOT), EDQUOT},
        WriteCase{"AppendToANewFileFails", Way::Append, writeFails(ENOSPC), ENOSPC, Left::Nothing}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
