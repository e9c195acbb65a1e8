// The floor of any Qt Widgets program that shows text: the empty window with one label,
// which pays for the font database and one line laid out and painted.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "first_expose.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(640, 480);
    QFont font("Liberation Sans");  // what Tavro's Arial 8.25 pt becomes
    font.setPointSizeF(8.25);
    QLabel line(QStringLiteral("Tavro"), &window);
    line.setFont(font);
    window.show();
    startup_bench::endAtFirstExpose(window);
}
