/*
 * Scans the arguments from left to right and returns finished text for the first one it
 * recognises, or nullopt. main prints that text and returns before it creates the QApplication; on
 * nullopt it goes on to start the program. The help is built on top of the version line, so both
 * answers open with the same words.
 */
#include "app/command_line.h"

#include "database/version.h"

namespace app {

namespace {

// Carries its own newline, because main prints the answer with fputs, which adds none.
std::string versionLine() { return "Tavro " + std::string(database::version) + "\n"; }

std::string usage() {
    return versionLine() +
           "A companion for fans of the rock band Orlan: albums, songs, lyrics, chart\n"
           "placings and articles, folders of your own, a search, a quote game and a\n"
           "calendar.\n"
           "\n"
           "Usage: tavro [/F]\n"
           "       tavro --help | --version\n"
           "\n"
           "  /F         start without the warning about the screen's font size\n"
           "  --help     print this help and end\n"
           "  --version  print the version and end\n"
           "\n"
           "Files:\n"
           "  TAVRO.DAT, TAVRO.HLP, tavro.wav\n"
           "             the data, the help and the start-up sound, beside the program\n"
           "  TAVRO.INI  the settings and folders, in $XDG_CONFIG_HOME/tavro/\n"
           "             (~/.config/tavro/), with the lock tavro.lock that keeps Tavro\n"
           "             to one running copy\n"
           "  Tavro-*.Tmp\n"
           "             the data while it is read at start-up, a file for each start,\n"
           "             beside the program or, when that folder is read-only, in\n"
           "             $XDG_CACHE_HOME/tavro/ (~/.cache/tavro/)\n";
}

}  // namespace

std::optional<std::string> commandLineAnswer(const std::vector<std::string_view>& arguments) {
    // An argument matched by neither test is passed over, not refused: "/F --version" still
    // answers with the version.
    for (std::string_view argument : arguments) {
        if (argument == "--version") return versionLine();
        if (argument == "--help" || argument == "-h" || argument == "/?") return usage();
    }
    return std::nullopt;
}

}  // namespace app
