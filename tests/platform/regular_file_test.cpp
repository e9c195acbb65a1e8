// Files that must be ordinary ones: read whole or refused with the reason, through the
// system's read() or one that fails the way a disk can, replaced all or nothing, and
// appended to only when they are files.

#include "platform/regular_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Outcome = platform::FileRead::Outcome;

// Gives each test a folder of its own, removed with everything in it afterwards.
class RegularFile : public testing::Test {
  protected:
    fs::path folder;
    RegularFile() {
        std::string name = (fs::temp_directory_path() / "tavro_file_XXXXXX").string();
        // mkdtemp() writes the chosen name over the X's in place, so the string must be writable
        // and is the folder's path only after this call.
        if (!::mkdtemp(name.data())) throw std::runtime_error("no temporary folder");
        folder = name;
    }
    ~RegularFile() override { fs::remove_all(folder); }

    // Binary mode keeps the CRLFs as given. The stream is a temporary, closed at the end of its
    // statement, so the bytes are in the file before the path is returned.
    std::string write(const char* name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return (folder / name).string();
    }
    static std::string contents(const std::string& path) {
        std::ostringstream all;
        all << std::ifstream(path, std::ios::binary).rdbuf();
        return all.str();
    }
};

TEST_F(RegularFile, ReadsAFileWholeAndRefusesWhatIsNoneOrTooBig) {
    const std::string file = write("TAVRO.INI", "two\r\nlines\r\n");
    // Nobody writes to this pipe, so a plain blocking open for reading would hang the test.
    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // A device behind a link: reading it would never come to an end, so the kind of the link's
    // target has to decide.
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
        // The limit of 1 MiB is far above the test file, so size refuses none of these cases.
        const platform::FileRead read = platform::readRegularFile(c.path, 1 << 20);
        EXPECT_EQ(read.outcome, c.outcome) << c.path;
        EXPECT_EQ(read.why, c.why) << c.path;
        // Bytes come back only with a full read; a refusal or failure leaves them empty, with no
        // part of the file.
        EXPECT_EQ(read.bytes, c.outcome == Outcome::Read ? "two\r\nlines\r\n" : "") << c.path;
    }
    // The file holds 5 + 7 = 12 bytes. A limit of 11 refuses it and one of 12 lets it through, so
    // the limit itself is still allowed.
    const platform::FileRead tooBig = platform::readRegularFile(file, 11);
    EXPECT_EQ(tooBig.outcome, Outcome::TooLarge);
    EXPECT_EQ(tooBig.why, "it is 12 bytes long");
    EXPECT_TRUE(platform::readRegularFile(file, 12).read());
}

TEST_F(RegularFile, ADiskThatFailsAReadIsNeverTakenForAWholeFile) {
    const std::string file = write("TAVRO.INI", std::string(1000, 'x'));
    // Each case puts its own function in the place of read(), keeping to the same contract: a byte
    // count, 0 at the end, or -1 with errno set.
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
             // The first call hands over at most half of what was asked for and the next reports
             // the end, as when a file is cut short during the read. Fewer bytes than its size
             // must count as a failure.
             if (given) return 0;
             given = true;
             return ::read(fd, buffer, size / 2);
         },
         Outcome::Failed, "File changed while being read"},
        {"interrupted, then whole",
         [interrupted = false](int fd, char* buffer, std::size_t size) mutable -> long {
             // EINTR means only that a signal came before any data, so the read has to be tried
             // again and the outcome is a normal one.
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
    // The result is 0 or an errno value, as the ENOENT and EINVAL checks below show.
    EXPECT_EQ(platform::appendToRegularFile(file, "second\r\n"), 0);
    EXPECT_EQ(contents(file), "first\r\nsecond\r\n");
    const std::string fresh = (folder / "new.txt").string();
    EXPECT_EQ(platform::appendToRegularFile(fresh, "only\r\n"), 0);
    EXPECT_EQ(contents(fresh), "only\r\n");
    EXPECT_EQ(platform::appendToRegularFile((folder / "no" / "such.txt").string(), "x"), ENOENT);

    // A pipe with a reader at its other end would take the text, and one without would
    // wait for one: neither is written to.
    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // With O_NONBLOCK the open returns at once although no writer exists; without it the test
    // would wait here.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(platform::appendToRegularFile(fifo.string(), "x"), EINVAL);
    char byte;
    // A read of 0 means that the pipe is empty and has no writer; had the "x" been written, this
    // would give 1.
    EXPECT_EQ(::read(reader, &byte, 1), 0);
    ::close(reader);
    // /dev/null takes any write without an error, so only a check of the file's kind can give
    // EINVAL.
    fs::create_symlink("/dev/null", folder / "null");
    EXPECT_EQ(platform::appendToRegularFile((folder / "null").string(), "x"), EINVAL);
}

}  // namespace

TEST_F(RegularFile, ReplacesAFileWholeThroughItsLinkAndKeepsItsModes) {
    const std::string file = write("TAVRO.INI", "old\r\n");
    // 0604 is a mode that a newly created file would hardly get by default, so finding it again
    // shows that it was carried over to the replacement.
    ASSERT_EQ(::chmod(file.c_str(), 0604), 0);
    fs::create_symlink(file, folder / "link");
    // A new file left by a write killed before its rename is written over, not followed.
    fs::create_symlink("/dev/null", file + std::string(platform::kReplacementSuffix));

    EXPECT_EQ(platform::replaceRegularFile((folder / "link").string(), "new\r\n"), 0);
    EXPECT_EQ(contents(file), "new\r\n");
    // The link must still be a link: a rename onto its own name would have put a plain file there
    // and left the target old.
    EXPECT_TRUE(fs::is_symlink(folder / "link"));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask drops the file type bits and keeps the permissions with the set-id and sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    EXPECT_EQ(platform::replaceRegularFile((folder / "made").string(), "first"), 0);
    EXPECT_EQ(contents((folder / "made").string()), "first");
    // No name with the replacement suffix may remain, neither from these writes nor from the link
    // planted above.
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().string().find(platform::kReplacementSuffix), std::string::npos)
            << entry.path();

    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_EQ(platform::replaceRegularFile(fifo.string(), "x"), EINVAL);
    EXPECT_EQ(platform::replaceRegularFile((folder / "no" / "folder").string(), "x"), ENOENT);
}
