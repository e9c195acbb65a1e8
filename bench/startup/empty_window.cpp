// The floor of any Qt Widgets program: the process, Qt's libraries and an empty 640 x 480
// window on screen.

#include <QApplication>
#include <QWidget>

#include "first_expose.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(640, 480);
    window.show();
    startup_bench::endAtFirstExpose(window);
}
