// The floor of any Qt Widgets program that shows text: the empty window with one label,
// which pays for the font database and one line laid out and painted.

#include <QApplication>

#include "first_expose.h"
#include "one_label.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    startup_bench::OneLabelWindow main;
    main.window.show();
    startup_bench::endAtFirstExpose(main.window);
}
