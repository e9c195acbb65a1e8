#include "ui/display_mode.h"

#include <gtest/gtest.h>

// Small fonts give 60 each way; the layouts still count as fitting up to 75 either side.
TEST(FitsDisplay, WithinSeventyFiveTwipsEitherWay) {
    struct Case {
        int dx, dy;
        bool fits;
    };
    for (const Case& c : {Case{60, 60, true},
                          {75, 75, true},
                          {-75, -75, true},
                          {75, -75, true},
                          {76, 60, false},
                          {60, 76, false},
                          {-76, 60, false},
                          {60, -76, false},
                          {600, 600, false}})
        EXPECT_EQ(ui::fitsDisplay(c.dx, c.dy), c.fits) << c.dx << ", " << c.dy;
}
