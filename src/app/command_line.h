#pragma once
// The questions a command line can ask without starting the program: --version and
// --help (also -h and /?), answered on the terminal before any window, so they need no
// display. Any other command line starts the program, which looks only for "/F".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The text to print for the first argument that asks a question; none when none does.
std::optional<std::string> commandLineAnswer(const std::vector<std::string_view>& arguments);

}  // namespace app
