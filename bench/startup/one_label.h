#pragma once
// The one-label window that the floors show: Tavro's Arial 8.25 pt, as it becomes here.

#include <QFont>
#include <QLabel>
#include <QWidget>

namespace startup_bench {

inline QFont labelFont() {
    QFont font("Liberation Sans");
    font.setPointSizeF(8.25);
    return font;
}

struct OneLabelWindow {
    QWidget window;
    QLabel line{QStringLiteral("Tavro"), &window};

    OneLabelWindow() {
        window.resize(640, 480);
        line.setFont(labelFont());
    }
};

}  // namespace startup_bench
