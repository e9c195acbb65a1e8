/*
 * Writes fixed backgrounds and text colours into widget palettes. Each of the fix functions copies
 * the widget's palette, changes roles in the copy and sets it back. Their text colours go through
 * setTextOn, which fills all three colour groups, so that no state keeps the theme's text.
 */
#include "platform/screen/shell/colour.h"

#include <QPalette>
#include <QWidget>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// Each text role and the face it lies on.
constexpr std::pair<QPalette::ColorRole, QPalette::ColorRole> kPairs[] = {
    {QPalette::WindowText, QPalette::Window},
    {QPalette::Text, QPalette::Base},
    {QPalette::ButtonText, QPalette::Button}};

// The relative luminance of the colour, as the readability of text is judged.
double luminance(const QColor& colour) {
    // Undoes the sRGB curve of a channel from 0 to 1: 0.5 comes out near 0.214, far below half.
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

QColor halfway(const QColor& from, const QColor& to) {
    return QColor((from.red() + to.red()) / 2, (from.green() + to.green()) / 2,
                  (from.blue() + to.blue()) / 2);
}

}  // namespace

// Grey 128 has a luminance near 0.216 and gets black; pure blue has 0.0722 and gets white.
QColor textOn(const QColor& back) {
    // Black on a background lighter than the point where both read alike.
    return luminance(back) > 0.179 ? QColor(Qt::black) : QColor(Qt::white);
}

void setTextOn(QPalette& palette, QPalette::ColorRole role, const QColor& text,
               const QColor& face) {
    palette.setColor(QPalette::Active, role, text);
    palette.setColor(QPalette::Inactive, role, text);
    // Black on white gives 127 in each channel, as the integer division drops the half.
    palette.setColor(QPalette::Disabled, role, halfway(text, face));
}

void fixWindowColours(QWidget& window, const QColor& back, const QColor& text) {
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, back);
    setTextOn(palette, QPalette::WindowText, text, back);
    window.setPalette(palette);
    // Without this a plain child widget would not paint its Window colour, and its parent would
    // show through.
    window.setAutoFillBackground(true);
}

void fixColours(QWidget& control, const QColor& back, const QColor& text) {
    QPalette palette = control.palette();
    for (const auto& [textRole, face] : kPairs) {
        palette.setColor(face, back);
        setTextOn(palette, textRole, text, back);
    }
    control.setPalette(palette);
    control.setAutoFillBackground(true);
}

void fixText(QWidget& control, const QColor& text) {
    QPalette palette = control.palette();
    // The faces are only read here, so disabled text may fade differently on window, box and
    // button.
    for (const auto& [textRole, face] : kPairs)
        setTextOn(palette, textRole, text, palette.color(QPalette::Active, face));
    control.setPalette(palette);
}

}  // namespace platform
