/*
 * Checks how settings are written to and read from a file whose lines are known by position alone.
 * Four leading lines are followed by graphics, reopen key, text size and a separator, and whatever
 * comes after that is folder lines. serialize() and parse() are tested apart and then as a round
 * trip, reopenTarget() splits the key, and readSettings() decides from the outcome of a file read
 * whether the file may be written again.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include "settings/written_head.h"

using settings::Settings;

namespace {

const std::string kHead = testing_support::kWrittenHead;

// Five lines, the fifth a NUL, and a sixth cut short.
const char kBinary[] = "\0\xff\x01\r\n\x80\x81\r\n\r\n\r\n\0\r\n\xfe";

// Parsing starts from default settings, so a value that does not read cleanly shows up as its
// default: graphics on, no key, no size.
Settings parsed(std::string_view bytes) {
    Settings s;
    s.parse(bytes);
    return s;
}

}  // namespace

TEST(SettingsFile, AFirstRunWritesTheFixedLinesWithAnEmptySizeAndNoFolders) {
    Settings first;
    // List 0, position 14. The size is left unset and becomes an empty line, which keeps the
    // separator at its position.
    first.reopenKey = "014";
    EXPECT_EQ(first.serialize(), kHead + "1\r\n014\r\n\r\n-----\r\n");
}

TEST(SettingsFile, WritesEveryValueInItsPlace) {
    Settings s;
    s.showGraphics = false;
    s.reopenKey = "3105";
    s.textSize = 2;
    // Folder lines go out exactly as they are, with leading blanks and empty lines, since both
    // carry over when the file is read back.
    s.folderLines = {"Live", " 117 Intro (live)", "", " 5 Encore"};
    EXPECT_EQ(
        s.serialize(),
        kHead + "0\r\n3105\r\n 2 \r\n-----\r\nLive\r\n 117 Intro (live)\r\n\r\n 5 Encore\r\n");
}

// Each case is a whole file and what a first run's settings become when it is read.
TEST(SettingsFile, ReadsByPositionAndKeepsWhatDoesNotReadCleanly) {
    struct Case {
        const char* what;
        std::string file;
        bool showGraphics;
        std::string reopenKey;
        std::optional<int> textSize;
        std::vector<std::string> folderLines;
    };
    // In the LF and CR case, a to d fill the four leading lines, 0 is graphics, 12 the key, " 1 "
    // the size and the dashes the separator, leaving two folder lines; the final line end adds no
    // empty one. A bad value affects only its own field: size 7 is dropped while key 12 stays. The
    // binary case passes an explicit length because its first byte is NUL, where a plain C string
    // would end; the 1 taken off is the literal's own terminator.
    const Case cases[] = {
        {"as written",
         kHead + "0\r\n123\r\n 2 \r\n-----\r\nLive\r\n 45 Encore\r\n",
         false,
         "123",
         2,
         {"Live", " 45 Encore"}},
        {"a size without blanks", kHead + "1\r\n3105\r\n1\r\n-----\r\n", true, "3105", 1, {}},
        {"empty lines after the separator are folder lines",
         kHead + "1\r\n\r\n\r\n-----\r\n\r\nA\r\n\r\n  x\r\n",
         true,
         "",
         std::nullopt,
         {"", "A", "", "  x"}},
        {"the separator is not compared",
         kHead + "1\r\n14\r\n0\r\nanything\r\nA\r\n",
         true,
         "14",
         0,
         {"A"}},
        {"a size beyond the menu",
         kHead + "0\r\n12\r\n 7 \r\n-----\r\n",
         false,
         "12",
         std::nullopt,
         {}},
        {"no number for a size",
         kHead + "0\r\n12\r\n-1\r\n-----\r\n",
         false,
         "12",
         std::nullopt,
         {}},
        {"a key that is no position key",
         kHead + "1\r\n-99\r\n\r\n-----\r\n",
         true,
         "",
         std::nullopt,
         {}},
        {"a key without an index", kHead + "1\r\n3\r\n\r\n-----\r\n", true, "", std::nullopt, {}},
        {"a list digit beyond the lists",
         kHead + "1\r\n512\r\n\r\n-----\r\n",
         true,
         "",
         std::nullopt,
         {}},
        {"neither 0 nor 1 for graphics",
         kHead + "yes\r\n12\r\n\r\n-----\r\n",
         true,
         "12",
         std::nullopt,
         {}},
        {"cut short after the key", kHead + "0\r\n12", false, "12", std::nullopt, {}},
        {"cut short in the comments", "# This file\r\n", true, "", std::nullopt, {}},
        {"empty", "", true, "", std::nullopt, {}},
        {"lines ended by LF or a lone CR",
         "a\nb\rc\nd\n0\r12\n 1 \n-----\nLive\r 9 x\n",
         false,
         "12",
         1,
         {"Live", " 9 x"}},
        {"binary", std::string(kBinary, sizeof kBinary - 1), true, "", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        // Fresh settings for each file, so nothing read from an earlier case can hide a missing
        // value.
        const Settings s = parsed(c.file);
        EXPECT_EQ(s.showGraphics, c.showGraphics) << c.what;
        EXPECT_EQ(s.reopenKey, c.reopenKey) << c.what;
        EXPECT_EQ(s.textSize, c.textSize) << c.what;
        EXPECT_EQ(s.folderLines, c.folderLines) << c.what;
    }
}

TEST(SettingsFile, WhatIsWrittenReadsBackTheSame) {
    Settings s;
    s.showGraphics = false;
    s.reopenKey = "0";  // no position key: never written as one, so it reads back as none
    // Zero is a real size and must not be confused with an unset one.
    s.textSize = 0;
    s.folderLines = {"Live", " 12 Harbour (live)", "", " 7 ", "Studio"};
    const Settings back = parsed(s.serialize());
    // Reading back dropped the key "0", which has a list digit but no index. Clearing it here,
    // after s was written, lets the whole objects be compared.
    s.reopenKey.clear();
    EXPECT_EQ(back, s);
    EXPECT_EQ(back.serialize(), s.serialize());
}

TEST(ReopenTarget, TheFirstCharacterNamesTheListAndTheRestIsThePosition) {
    using Target = std::optional<std::pair<int, std::string>>;
    // The position gets a semicolon in front: "123" becomes list 1 and ";23".
    EXPECT_EQ(settings::reopenTarget("123"), Target({1, ";23"}));
    EXPECT_EQ(settings::reopenTarget("3105"), Target({3, ";105"}));
    EXPECT_EQ(settings::reopenTarget("014"), Target({0, ";14"}));
    // In turn: nothing at all, no position, no list digit, a blank within the position, a sign in
    // front, and a list number that is too high.
    for (const char* none : {"", "1", "x12", "1 2", "-99", "912"})
        EXPECT_EQ(settings::reopenTarget(none), std::nullopt) << none;
}

// Only a file read whole, or none at all, may be written over at the end.
TEST(SettingsRead, AFileThatWasThereButNotReadWholeMayNotBeWritten) {
    using Outcome = platform::FileRead::Outcome;
    const struct {
        Outcome outcome;
        std::string why;
        // Empty means the file may be written. A missing file counts as such even though it has a
        // reason in why.
        std::string unreadable;
    } cases[] = {
        {Outcome::Read, "", ""},
        {Outcome::Missing, "No such file or directory", ""},
        {Outcome::NotAFile, "it is a pipe, not a file", "it is a pipe, not a file"},
        {Outcome::TooLarge, "it is 17000000 bytes long", "it is 17000000 bytes long"},
        {Outcome::Failed, "Permission denied", "Permission denied"},
        {Outcome::Failed, "", "it could not be read"},
    };
    // The last row has a failure without a reason. It still needs some text in unreadable, because
    // an empty one goes with permission to write.
    for (const auto& c : cases) {
        platform::FileRead file;
        file.outcome = c.outcome;
        file.why = c.why;
        // Graphics off differs from the default, so the check on showGraphics below tells parsed
        // bytes from untouched defaults.
        if (c.outcome == Outcome::Read) file.bytes = kHead + "0\r\n";
        const settings::SettingsRead read = settings::readSettings(file);
        EXPECT_EQ(read.unreadable, c.unreadable) << c.why;
        EXPECT_EQ(read.mayWrite(), c.unreadable.empty()) << c.why;
        EXPECT_EQ(read.settings.showGraphics, c.outcome != Outcome::Read) << c.why;
    }
}
