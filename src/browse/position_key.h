#pragma once
// Where an entry sits, as the settings file remembers it: the list digit followed at once
// by the entry index ("1" and "23" give "123"). Kept as text so that list 0 keeps its digit.

#include <string>
#include <string_view>

namespace browse {

// ReopenItem's marker: reopen at CurrentItem.
inline constexpr std::string_view kUseCurrentItem = "-99";

std::string positionKey(int list, int index);

}  // namespace browse
