#pragma once
// What Display puts on the main window for one entry of lists 0 to 3, decided without a
// window: the page to bring up, every text of it with the colours of the album labels, the
// title, the captions, the member highlights, the picture to copy and the song page's
// header. The shell renders the value in one place (Browser::render); nothing here knows
// a control. Which entry is current, and the quiz list, are the shell's part.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "browse/album_text.h"
#include "browse/info_captions.h"

namespace browse {

// The information page: InfoText and the photograph (none: the image is cleared).
struct InfoView {
    std::string text;
    std::optional<int> photo;
    bool operator==(const InfoView&) const = default;
};

// The album page: UKDate, USDate, UKChart, USChart, JapanChart, OzChart with the colours
// of their labels, AlbumText and the cover (none: the image stays cleared).
struct AlbumView {
    std::array<Figure, 6> boxes;
    std::string text;
    std::optional<int> cover;
    bool operator==(const AlbumView&) const = default;
};

// The song page and the credits below it. header: the LyricsComms image that shows.
struct SongView {
    std::string credits;
    std::string comments;
    std::string lyrics;
    int header = 4;
    bool lyricsShown = false;
    bool commentsShown = false;
    bool marker = false;  // Line3: the words are the band's own
    bool operator==(const SongView&) const = default;
};

struct PageView {
    // The first character of each record the entry leads to: "~" for an article, "^|" for a
    // reference to an album. A record that is empty counts as " ".
    std::string tags;
    std::optional<int> page;  // the page to bring up; none leaves the pages as they are
    std::optional<int> mask;  // the member highlights
    std::optional<std::string> title;
    // Heading, photo caption and whether the thumbnails animate again; title unused here.
    std::optional<InfoCaptions> captions;
    // Nothing for a heading ("#") or a page switch ("@"): the boxes keep what they hold.
    std::variant<std::monostate, InfoView, AlbumView, SongView> content;
};

struct EntryToShow {
    int list = 0;
    std::string_view text;     // the entry's own text
    std::string_view section;  // the text of its level-1 entry, its own when it has none
    std::string_view record;   // as the record table holds it, references not followed
};

PageView pageView(const EntryToShow& entry, const std::vector<std::string>& records,
                  bool showGraphics);

// The LyricsComms header for a song: 0 both there (lyrics shown), 2 lyrics only, 3 comments
// only, 4 neither.
int songHeader(bool lyrics, bool comments);
// The side a left press at x on header chooses (0 lyrics, 1 comments): the left half of the
// image gives the lyrics. Headers 2 to 4 choose nothing.
std::optional<int> headerSide(int header, int x, int width);

// The author's photo minds a press strictly inside its hidden box (pixels 81 to 130 across,
// 27 to 204 down), given in twips with the screen's twips per pixel.
bool insidePhotoHitBox(int xTwips, int yTwips, int twipsPerPixelX, int twipsPerPixelY);

// The largest point size, from start down, at which the caption is narrower than the
// title label; 1 when even that is too wide.
int fittedTitlePoints(int start, int labelWidth, const std::function<int(int points)>& widthAt);

}  // namespace browse
