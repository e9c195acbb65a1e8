#pragma once
// What the information page's title, heading and photo caption say for an entry, given
// the text of its section (the level-1 entry above it) and its own text.

#include <string>
#include <string_view>

namespace browse {

struct InfoCaptions {
    std::string title;
    std::string photoName;
    std::string proBio;
    bool animate = false;  // the member thumbnails start swapping again
    bool operator==(const InfoCaptions&) const = default;
};

// The caption under the author's own photograph; it also arms the photo's hidden message.
std::string authorCaption();

InfoCaptions infoCaptions(std::string_view section, std::string_view entry);

}  // namespace browse
