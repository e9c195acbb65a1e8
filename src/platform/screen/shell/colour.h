#pragma once
// The program's colours as Qt takes them, and the pairs they come in: where a window or a
// control fixes its background, it fixes the text on it too, so that a desktop theme's text
// colour (light, under a dark theme) never lands on a background the program chose. Where
// neither is fixed, both come from the theme.

#include <QColor>
#include <QPalette>

#include "platform/screen/colour.h"

class QWidget;

namespace platform {

inline QColor qColor(const Rgb& rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

// Black or white, whichever reads better on the background.
QColor textOn(const QColor& back);

// The text role of the palette, as it lies on face: disabled, it fades halfway to the face.
void setTextOn(QPalette& palette, QPalette::ColorRole role, const QColor& text, const QColor& face);

// A window's background and the text of what lies on it uncoloured (labels, frames, the
// captions of check boxes); its boxes and buttons keep the theme's colours.
void fixWindowColours(QWidget& window, const QColor& back, const QColor& text);
// A control's own face, box and text. Disabled, its text fades halfway to the face.
void fixColours(QWidget& control, const QColor& back, const QColor& text);
// The text of a control that lies on a background the program drew (a label on a page);
// disabled, it fades halfway to the control's own faces.
void fixText(QWidget& control, const QColor& text);

}  // namespace platform
