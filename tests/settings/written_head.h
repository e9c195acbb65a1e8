#pragma once
// The four lines every settings file the program writes begins with, as the user sees them.

namespace testing_support {

inline constexpr char kWrittenHead[] =
    "# This file is not editable, please don't even try.\r\n"
    "# If Tavro seems to cock up because it tries to read this file,\r\n"
    "# rename or delete it and try again!\r\n"
    "4.0\r\n";

}  // namespace testing_support
