#pragma once
// The text that "Save/Append" writes for the visible page, and the file name it proposes,
// from the pages Display has filled (the browser keeps them as an Article). Opening,
// appending and reporting are the shell's part.

#include <array>
#include <string>
#include <string_view>

#include "browse/page_view.h"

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

// Display has rendered view; shown becomes the article the window now shows. A page keeps
// what the last view that filled it put there, the title and the heading what the last
// view that named them gave: a heading entry or a page switch fills nothing (a switch
// brings the information page up as it was), and the band list's articles leave the
// heading as it was.
void fill(Article& shown, const PageView& view);

// Every line ends with CR LF; texts that hold line breaks are written as they are.
std::string articleText(const Article& article);

// The first eight characters of the title and ".txt", blanks made "_".
std::string proposedFileName(std::string_view title);

}  // namespace browse
