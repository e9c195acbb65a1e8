#pragma once
// The display-mode check of the splash window: the layouts fit only at 15 twips per
// pixel, and the user may switch the warning off with "/F" on the command line.

#include <string_view>

namespace ui {

inline constexpr std::string_view largeFontsWarning =
    "I have detected that you are running Windows in Large Fonts mode. "
    "You can try running me in this mode but I don't know if you will be able to use me. "
    "If you find that it is usable, then if you run me with the /F parameter then this message "
    "won't appear, "
    "otherwise please try running Tavro in Small Fonts mode."
    "\r\n\r\n"
    "Do you want to continue loading Tavro?";

// "/F" anywhere in the command line, in capitals or not, even inside a longer word.
bool skipsDisplayCheck(std::string_view commandLine);

// dx and dy: the window's outer size less its picture's, plus 30 twips; they stay
// within 75 only when the picture has the size it was designed at.
bool fitsDisplay(int dx, int dy);

}  // namespace ui
