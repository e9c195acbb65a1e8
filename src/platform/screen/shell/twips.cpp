/*
 * Converts between twips, 1440 to the inch, and pixels, and places widgets by them. The scale
 * comes from the override first, then from the primary screen's logical resolution, then from a
 * fallback of 15. setTwipsGeometry records the requested rectangle on the widget, and
 * twipsGeometry prefers that record to the rounded pixels.
 */
#include "platform/screen/shell/twips.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace platform {

namespace {

// Zero means no override; another value serves both axes.
int g_override = 0;
constexpr const char* kTwipsProperty = "twips";

// 96 dpi gives 15 and 144 gives 10; 110 gives 13.09, kept as a whole 13.
int fromDpi(qreal dpi) { return dpi > 0 ? static_cast<int>(std::lround(1440.0 / dpi)) : 15; }

QScreen* screen() { return QGuiApplication::primaryScreen(); }

// Where the client area of a container starts: inside a drawn border, but a frame's
// children count from its outer corner, caption included.
QPoint clientOrigin(const QWidget* parent) {
    if (!parent || qobject_cast<const QGroupBox*>(parent)) return {};
    return parent->contentsRect().topLeft();
}

}  // namespace

int twipsPerPixelX() {
    if (g_override) return g_override;
    return screen() ? fromDpi(screen()->logicalDotsPerInchX()) : 15;
}

int twipsPerPixelY() {
    if (g_override) return g_override;
    return screen() ? fromDpi(screen()->logicalDotsPerInchY()) : 15;
}

void overrideTwipsPerPixel(int twipsPerPixel) { g_override = twipsPerPixel; }

int pixelsX(int twips) { return static_cast<int>(std::lround(double(twips) / twipsPerPixelX())); }
int pixelsY(int twips) { return static_cast<int>(std::lround(double(twips) / twipsPerPixelY())); }

QSize screenSizeTwips() {
    const QSize pixels = screen() ? screen()->geometry().size() : QSize(640, 480);
    return {pixels.width() * twipsPerPixelX(), pixels.height() * twipsPerPixelY()};
}

void setTwipsGeometry(QWidget& widget, const TwipsRect& twips) {
    // Kept because pixels lose the exact value: at 15 twips a pixel, 100 twips become 7 pixels,
    // which would read back as 105.
    widget.setProperty(kTwipsProperty, QRect(twips.left, twips.top, twips.width, twips.height));
    const QPoint origin = clientOrigin(widget.parentWidget());
    widget.setGeometry(origin.x() + pixelsX(twips.left), origin.y() + pixelsY(twips.top),
                       pixelsX(twips.width), pixelsY(twips.height));
}

TwipsRect twipsGeometry(const QWidget& widget) {
    const QVariant kept = widget.property(kTwipsProperty);
    // The record wins over the present geometry, so a plain setGeometry() made since does not show
    // in the result.
    if (kept.isValid()) {
        const QRect r = kept.toRect();
        return {r.x(), r.y(), r.width(), r.height()};
    }
    const QPoint origin = clientOrigin(widget.parentWidget());
    // Takes off the origin that setTwipsGeometry adds, so both count from the same corner.
    const QRect g = widget.geometry().translated(-origin);
    return {g.x() * twipsPerPixelX(), g.y() * twipsPerPixelY(), g.width() * twipsPerPixelX(),
            g.height() * twipsPerPixelY()};
}

void moveTwips(QWidget& widget, int left, int top) {
    TwipsRect place = twipsGeometry(widget);
    place.left = left;
    place.top = top;
    setTwipsGeometry(widget, place);
}

TwipsRect windowTwipsGeometry(const QWidget& window) {
    const QRect f = window.frameGeometry();
    return {f.x() * twipsPerPixelX(), f.y() * twipsPerPixelY(), f.width() * twipsPerPixelX(),
            f.height() * twipsPerPixelY()};
}

void centreWindow(QWidget& window) {
    TwipsRect outer = windowTwipsGeometry(window);
    const QSize screenTwips = screenSizeTwips();
    outer.left = static_cast<int>(std::lround(screenTwips.width() / 2.0 - outer.width / 2.0));
    outer.top = static_cast<int>(std::lround(screenTwips.height() / 2.0 - outer.height / 2.0));
    // move() places the frame's corner, so the outer size is what gets centred: at 15 twips a
    // pixel, an 800 pixel frame on a 1920 pixel screen gives 8400 twips, or 560 pixels.
    window.move(pixelsX(outer.left), pixelsY(outer.top));
}

}  // namespace platform
