#pragma once
// The text that "Save/Append" writes for the visible page, and the file name it proposes.
// Opening, appending and reporting are the shell's part.

#include <array>
#include <string>
#include <string_view>

namespace browse {

// What the page shows, as the boxes hold it (cp1252 bytes).
struct Article {
    enum Page { NoPage = -1, InfoPage = 0, AlbumPage = 1, SongPage = 2 };
    Page page = NoPage;
    std::string title;
    // Information page.
    std::string heading;
    std::string infoText;
    // Album page: UKDate, USDate, UKChart, USChart, JapanChart, OzChart.
    std::array<std::string, 6> boxes;
    std::string albumText;
    // Song page.
    std::string credits;
    std::string comments;
    std::string lyrics;
};

// Every line ends with CR LF; texts that hold line breaks are written as they are.
std::string articleText(const Article& article);

// The first eight characters of the title and ".txt", blanks made "_".
std::string proposedFileName(std::string_view title);

}  // namespace browse
