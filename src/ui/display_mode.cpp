/*
 * Two stateless tests behind the display warning; a difference of 75 twips still fits, 76 does
 * not.
 */
#include "ui/display_mode.h"

#include "platform/text/cp1252.h"

namespace ui {

bool skipsDisplayCheck(std::string_view commandLine) {
    return cp1252::upper(commandLine).find("/F") != std::string::npos;
}

bool fitsDisplay(int dx, int dy) { return dx <= 75 && dx >= -75 && dy <= 75 && dy >= -75; }

}  // namespace ui
