/*
 * Finds the tab by comparing the press's y with multiples of a quarter.
 */
#include "browse/tab_strip.h"

namespace browse {

int tabAt(int stripHeightTwips, int yTwips) {
    // Height 4003 gives a quarter of 1000: y 1000 is tab 0, 1001 is tab 1, and 3001 upwards is tab
    // 3.
    const int quarter = stripHeightTwips / 4;
    if (yTwips <= quarter) return 0;
    if (yTwips <= 2 * quarter) return 1;
    if (yTwips <= 3 * quarter) return 2;
    return 3;
}

}  // namespace browse
