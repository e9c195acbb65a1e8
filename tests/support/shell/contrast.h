#pragma once
// How readable the texts of a window are, read from the window as it is drawn: each
// control's text colours are swapped in turn for a marker colour, the pixels that change
// are its letters, and each letter is judged against the pixels beside it that do not
// change, what lies behind it. The figure is the contrast ratio of the accessibility
// guidelines (1 to 21; 4.5 is the least for text). Rich text (the help) is judged from its
// formats: its colours are its own, not the palette's.

#include <QColor>
#include <QString>
#include <vector>

class QWidget;

namespace testing_support {

double contrastRatio(const QColor& a, const QColor& b);

struct TextContrast {
    QString control;  // the object names from the window down
    QString text;
    double ratio = 0;  // the worst over the control's letters
};

// Every visible, enabled text of the window (shown, and drawn as it would be on screen).
// A text none of whose letters is drawn in a text colour (covered by another control, or
// all of it selected, in the theme's selection colours) is left out.
std::vector<TextContrast> textContrasts(QWidget& window);

}  // namespace testing_support
