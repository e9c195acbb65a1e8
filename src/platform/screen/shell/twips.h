#pragma once
// Twips (1/1440 inch) are the unit of every layout table. One place turns them into
// pixels with the screen's twips per pixel, 15 at 96 dots per inch; tests may pretend
// the screen has another figure to see how the program copes with large fonts.

#include <QRect>

class QWidget;

namespace platform {

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TwipsRect&) const = default;
};

// 1440 / the screen's logical dots per inch, or the figure a test set.
int twipsPerPixelX();
int twipsPerPixelY();
// 0 returns to the screen's own figure.
void overrideTwipsPerPixel(int twipsPerPixel);

int pixelsX(int twips);
int pixelsY(int twips);
QSize screenSizeTwips();

// A control's rectangle in its container's client area. The twips are kept with the
// widget, so moving one control onto another copies exact figures, not rounded pixels.
void setTwipsGeometry(QWidget& widget, const TwipsRect& twips);
TwipsRect twipsGeometry(const QWidget& widget);
// Moves a control, keeping its size.
void moveTwips(QWidget& widget, int left, int top);

// A window's outer rectangle, its frame included.
TwipsRect windowTwipsGeometry(const QWidget& window);
// Left = screen width / 2 - window width / 2, and the same for Top, in twips.
void centreWindow(QWidget& window);

}  // namespace platform
