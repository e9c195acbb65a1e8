/*
 * Pins down what commandLineAnswer returns for a list of arguments without the program name: the
 * text to print, or no value when the program should start.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include "database/version.h"

using app::commandLineAnswer;

TEST(CommandLineAnswer, VersionAndHelpAreAnsweredAndEverythingElseStartsTavro) {
    const std::string version = "Tavro " + std::string(database::version) + "\n";
    // Taken from the function itself, so the table shows only that -h and /? give the same text;
    // the next test checks its wording.
    const std::string help = *commandLineAnswer({"--help"});
    struct Case {
        std::vector<std::string_view> arguments;
        std::optional<std::string> answer;
    };
    // Unknown arguments are passed over, and a question must match whole and in case.
    const Case cases[] = {
        {{"--version"}, version},
        {{"/F", "--version"}, version},
        {{"--version", "--help"}, version},  // the first question is answered
        {{"-h"}, help},
        {{"/?"}, help},
        {{}, std::nullopt},
        {{"/F"}, std::nullopt},
        {{"--versions", "-help", "--HELP"}, std::nullopt},
    };
    for (const Case& c : cases) {
        // front() on an empty vector is undefined, hence the guard.
        EXPECT_EQ(commandLineAnswer(c.arguments), c.answer)
            << (c.arguments.empty() ? "" : c.arguments.front());
    }
}

TEST(CommandLineAnswer, TheHelpNamesTheSwitchAndTheFilesWithTheirFolders) {
    const std::string help = *commandLineAnswer({"--help"});
    // Searching backwards from position 0 can match only at the very start.
    EXPECT_EQ(help.rfind("Tavro " + std::string(database::version) + "\n", 0), 0u);
    for (const char* part : {"Usage: tavro [/F]", "  /F ", "--help", "--version", "TAVRO.DAT",
                             "TAVRO.HLP", "tavro.wav", "beside the program", "TAVRO.INI",
                             "$XDG_CONFIG_HOME/tavro/", "~/.config/tavro/", "tavro.lock",
                             "Tavro-*.Tmp", "$XDG_CACHE_HOME/tavro/", "~/.cache/tavro/"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
    // Short enough for a terminal: no line wider than 80 columns.
    for (size_t start = 0, end; start < help.size(); start = end + 1) {
        end = help.find('\n', start);
        // Must stop the test: npos + 1 wraps to 0, and the loop would start over endlessly.
        ASSERT_NE(end, std::string::npos) << "the help ends with a line break";
        EXPECT_LE(end - start, 80u) << help.substr(start, end - start);
    }
}
