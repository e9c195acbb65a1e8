/*
 * Checks how a stored data file, SZDD-compressed or plain, turns into the text the catalogue is
 * read from. Tests that go through load() put a file into the fixture's program folder and so
 * cover finding, expanding, parsing and the removal of the temporary file together; others call
 * database::expand directly on bytes in memory. For lengths past the 16 MiB bound,
 * setPromisedLength patches a finished header and szddWithSpaces writes a whole stream.
 */
#include "database/expansion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data_folder.h"

namespace {

using testing_support::DataFolderTest;
namespace fs = std::filesystem;

const std::string kText =
    "*\r\n*\r\n000|Tavro\r\n001Welcome\r\n*\r\n*\r\n*\r\n#`\r\n~50`Hello there, hello there, hello "
    "there.`\r\n";

// The SZDD header's expanded length, a little-endian 32-bit number at offset 10.
void setPromisedLength(std::string& szdd, std::uint32_t length) {
    // Low byte first: 16777217 (0x01000001) is stored as 01 00 00 01. The string must already hold
    // the 14-byte header.
    for (int i = 0; i < 4; ++i) szdd[10 + i] = static_cast<char>((length >> (8 * i)) & 0xFF);
}

// SZDD of head + spaces + tail, with a truthful header, made in a blink where mscompress
// takes many seconds. The spaces are copies out of the window, which starts as spaces; a
// copy from the middle of it never meets head or tail.
std::string szddWithSpaces(const std::string& head, std::size_t spaces, const std::string& tail) {
    // The length is given because the literal contains zero bytes, at which the string would
    // otherwise end.
    std::string out("SZDD\x88\xF0\x27\x33\x41\x00\0\0\0\0", 14);
    setPromisedLength(out, static_cast<std::uint32_t>(head.size() + spaces + tail.size()));
    std::size_t flagAt = 0;
    int item = 8;
    // Announces the next item and must run before its bytes are added. A flag byte precedes each
    // group of up to eight items, lowest bit first, 1 for a literal and 0 for a copy; starting
    // item at 8 opens the first group.
    auto next = [&](bool literal) {
        if (item == 8) {
            flagAt = out.size();
            out.push_back(0);
            item = 0;
        }
        if (literal) out[flagAt] = static_cast<char>(out[flagAt] | (1 << item));
        ++item;
    };
    auto literals = [&](const std::string& bytes) {
        for (char c : bytes) {
            next(true);
            out.push_back(c);
        }
    };
    literals(head);
    // 100000 spaces become 5555 copies of 18 bytes, and the remaining 10 go out as literals before
    // the tail.
    for (; spaces >= 18; spaces -= 18) {
        next(false);
        out.push_back(0x00);                     // from window offset 2048 ...
        out.push_back(static_cast<char>(0x8F));  // ... 15 + 3 = 18 bytes
    }
    literals(std::string(spaces, ' ') + tail);
    return out;
}

}  // namespace

TEST_F(DataFolderTest, CompressedAndPlainFilesLoadAlike) {
    for (const std::string& stored : {compressed(kText), kText}) {
        write("TAVRO.DAT", stored);
        auto outcome = load();
        ASSERT_TRUE(outcome.ok()) << outcome.error;
        EXPECT_EQ(outcome.catalogue.lists[0][1].title, "Welcome");
        EXPECT_EQ(outcome.catalogue.records[1], "~50`Hello there, hello there, hello there.");
        EXPECT_FALSE(tempFileLeft());
        // A writable program folder needs no cache folder.
        EXPECT_FALSE(fs::exists(cachePath));
    }
}

TEST_F(DataFolderTest, TheShippedFileExpandsToTheDataText) {
    const std::string shipped = readFile(TAVRO_BUILD_DIR "/TAVRO.DAT");
    ASSERT_TRUE(database::isCompressed(shipped));
    database::Expanded expanded = database::expand(shipped);
    ASSERT_EQ(expanded.error, "");
    EXPECT_EQ(expanded.text, readFile(TAVRO_ASSETS_DIR "/data/tavro.txt"));
}

TEST_F(DataFolderTest, FileNamesAreMatchedWithoutCase) {
    write("tavro.dat", kText);
    EXPECT_TRUE(load().ok());
}

TEST_F(DataFolderTest, AStaleTemporaryFileIsReplaced) {
    // The leftover is longer than the 87-byte data text, so a loader that wrote over it without
    // truncating would leave its end behind the new text.
    write("Tavro.Tmp",
          "*\r\n*\r\n*\r\n*\r\n*\r\n~1`left over from a crash, much longer than the data`\r\n");
    write("TAVRO.DAT", compressed(kText));
    auto outcome = load();
    ASSERT_TRUE(outcome.ok()) << outcome.error;
    EXPECT_EQ(outcome.catalogue.records[0], "#");
    EXPECT_FALSE(tempFileLeft());
}

TEST_F(DataFolderTest, AMissingFileIsFileNotFoundAndCreatesNoTemporaryFile) {
    auto outcome = load();
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error, "No such file or directory: " + folder + "TAVRO.DAT");
    EXPECT_FALSE(tempFileLeft());
}

TEST_F(DataFolderTest, ADamagedCompressedFileIsAnErrorNotAHalfLoad) {
    const std::string good = compressed(kText);
    std::string lyingHeader = good;
    lyingHeader[10] = static_cast<char>(lyingHeader[10] + 7);  // the expanded length, low byte
    // The packed data stops halfway, the 14-byte header itself is cut short, or the header
    // promises 94 bytes where the data gives 87.
    for (const std::string& bad :
         {good.substr(0, good.size() / 2), good.substr(0, 12), lyingHeader}) {
        write("TAVRO.DAT", bad);
        auto outcome = load();
        EXPECT_FALSE(outcome.ok());
        EXPECT_NE(outcome.error.find("The data file " + folder + "TAVRO.DAT is damaged: "),
                  std::string::npos)
            << outcome.error;
        EXPECT_TRUE(outcome.catalogue.lists[0].empty());
        EXPECT_FALSE(tempFileLeft());
    }
}

TEST_F(DataFolderTest, AHeaderPromisingMoreThanTheDataCanBeIsDamaged) {
    // A good data text, only far too big: one record of 17 MiB, squeezed into 2 MiB.
    const std::string head = "*\r\n*\r\n*\r\n*\r\n*\r\n~1`", tail = "`\r\n";
    const std::string sample = szddWithSpaces(head, 100000, tail);
    // Shows that the hand-built stream expands correctly, so the refusal below is down to its
    // size.
    ASSERT_EQ(database::expand(sample).text, head + std::string(100000, ' ') + tail);
    const std::size_t spaces = 17u << 20;
    write("TAVRO.DAT", szddWithSpaces(head, spaces, tail));
    // The packed file must stay under the limit on file size, or that check would refuse it before
    // the header's promise of 17825813 bytes counts.
    ASSERT_LT(fs::file_size(programPath / "TAVRO.DAT"), 16u << 20);
    auto outcome = load();
    EXPECT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error, "The data file " + folder +
                                 "TAVRO.DAT is damaged: its header promises " +
                                 std::to_string(head.size() + spaces + tail.size()) +
                                 " bytes, more than the 16 MiB Tavro's data can ever take.");
    EXPECT_FALSE(tempFileLeft());

    // Past the bound, what the data could hold no longer matters: both are refused alike.
    std::string small = compressed(kText);
    // One past the bound, and the largest 32-bit value, which must be printed as 4294967295 and
    // not as a negative number.
    for (std::uint32_t promised : {(16u << 20) + 1, 0xFFFFFFFFu}) {
        setPromisedLength(small, promised);
        database::Expanded expanded = database::expand(small);
        EXPECT_NE(expanded.error.find("promises " + std::to_string(promised) + " bytes"),
                  std::string::npos)
            << expanded.error;
        EXPECT_EQ(expanded.text, "");
    }
}
