#pragma once
// What the Find window hands the search: the mode and what to look for. The window asks,
// the search acts, and keeps the last request for "Find Next".

#include <optional>
#include <string>

#include "search/title_list.h"

namespace search {

struct FindRequest {
    enum class Mode { Text, Title };
    Mode mode = Mode::Text;
    std::string text;               // text search: the string, as the data's bytes
    bool fromSelection = true;      // text search: on from the selection and the caret
    std::optional<TitleRef> title;  // title search: the entry chosen, if any
    bool operator==(const FindRequest&) const = default;
};

}  // namespace search
