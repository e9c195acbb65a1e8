#pragma once
// The months by their full names, January first: the album dates and the calendar's month
// list spell them alike.

#include <array>
#include <string_view>

namespace platform {

inline constexpr std::array<std::string_view, 12> kMonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

}  // namespace platform
