#pragma once
// One step of the text search through the three catalogue lists, decided without a window:
// the caller hands in what the main window holds (the lists, the records behind their
// entries, the box the last caret was in, the boxes' texts and carets, the needle as typed
// and whether to go on from the selection) and gets back what to do. Opening an entry,
// switching the song page and moving the focus are the shell's part; so is the second look,
// after the entry is shown, for the box of its page that holds the needle (matchOnPage).
//
// Positions count in record bytes, as the boxes hold them: a CR LF is two.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace search {

// Where the next step starts: the lists themselves, or one of the article boxes.
enum Area {
    Lists = 0,
    InfoArea = 1,
    AlbumArea = 2,
    LyricsArea = 3,
    CommentsArea = 4,
    CreditsArea = 5
};

// One of lists 0 to 2 as the main window has it.
struct ListState {
    int count = 0;
    int selected = -1;  // the current entry, -1 for none
    bool visible = false;
};

// An article box: the bytes it shows and where its selection starts.
struct Box {
    std::string_view text;
    int caret = 0;
};

struct SearchState {
    std::array<ListState, 3> lists;
    // The record behind entry index of list, references followed.
    std::function<std::string_view(int list, int index)> record;
    int area = Lists;
    std::array<Box, 6> boxes;  // by area; boxes[Lists] is unused
    std::string_view needle;   // as typed
    bool fromSelection = true;
};

// Select length bytes from start in the box of area, and give that box the focus.
struct Select {
    int area = Lists;
    int start = 0;
    int length = 0;
    bool operator==(const Select&) const = default;
};
// Open entry index of list; then look for the needle on its page (matchOnPage).
struct Open {
    int list = 0;
    int index = 0;
    bool operator==(const Open&) const = default;
};
// The end of the third list: "The search has completed."
struct Completed {
    bool operator==(const Completed&) const = default;
};
using Action = std::variant<Select, Open, Completed>;

// The status line while a step runs.
std::string searchingFor(std::string_view needle);

Action textSearchStep(const SearchState& state);

// The pages of the main window: 0 information, 1 album, 2 song; anything else shows no box.
// The first box of the page that holds the needle, searched from its start; none when
// the match lies in a part of the record that the page does not show.
std::optional<Select> matchOnPage(int page, const std::array<Box, 6>& boxes,
                                  std::string_view needle);

}  // namespace search
