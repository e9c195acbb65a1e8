#include "platform/screen/shell/colour.h"

#include <QPalette>
#include <QWidget>
#include <cmath>

namespace platform {

namespace {

constexpr QPalette::ColorRole kFaces[] = {QPalette::Window, QPalette::Base, QPalette::Button};
constexpr QPalette::ColorRole kTexts[] = {QPalette::WindowText, QPalette::Text,
                                          QPalette::ButtonText};

// The relative luminance of the colour, as the readability of text is judged.
double luminance(const QColor& colour) {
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

void setText(QPalette& palette, QPalette::ColorRole role, const QColor& text,
             const QColor& disabled) {
    palette.setColor(QPalette::Active, role, text);
    palette.setColor(QPalette::Inactive, role, text);
    palette.setColor(QPalette::Disabled, role, disabled);
}

}  // namespace

QColor textOn(const QColor& back) {
    // Black on a background lighter than the point where both read alike.
    return luminance(back) > 0.179 ? QColor(Qt::black) : QColor(Qt::white);
}

void fixWindowColours(QWidget& window, const QColor& back, const QColor& text) {
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, back);
    setText(palette, QPalette::WindowText, text, halfway(text, back));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

void fixColours(QWidget& control, const QColor& back, const QColor& text) {
    QPalette palette = control.palette();
    for (QPalette::ColorRole role : kFaces) palette.setColor(role, back);
    for (QPalette::ColorRole role : kTexts) setText(palette, role, text, halfway(text, back));
    control.setPalette(palette);
    control.setAutoFillBackground(true);
}

void fixText(QWidget& control, const QColor& text) {
    QPalette palette = control.palette();
    for (QPalette::ColorRole role : kTexts) palette.setColor(role, text);
    control.setPalette(palette);
}

}  // namespace platform
