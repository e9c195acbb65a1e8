#pragma once
// The program's version, "4.0": shown by the splash window and written to the settings.

#include <string_view>

namespace app {

inline constexpr std::string_view versionMajor = "4";
inline constexpr std::string_view versionMinor = "0";

}  // namespace app
