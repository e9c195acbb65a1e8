// The floor of a program that puts a splash on screen before its main window, as Tavro
// does: a frameless window of the splash's size with one line, waited for until it is
// exposed, then gone, and the one-label window after it.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QWindow>
#include <memory>

#include "first_expose.h"
#include "one_label.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    auto splash = std::make_unique<QDialog>(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    splash->setFixedSize(402, 252);
    (new QLabel(QStringLiteral("Loading"), splash.get()))->setFont(startup_bench::labelFont());
    splash->show();
    QElapsedTimer waited;
    waited.start();
    while (!splash->windowHandle()->isExposed() && waited.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    startup_bench::OneLabelWindow main;
    splash.reset();
    main.window.show();
    startup_bench::endAtFirstExpose(main.window);
}
