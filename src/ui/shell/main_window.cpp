#include "ui/shell/main_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

namespace ui {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Tavro");
    setWindowTitle("Tavro");
    m_status = new QLabel(this);
    m_status->setObjectName("Status");
    m_timer2 = new QTimer(this);
    m_timer2->setObjectName("Timer2");
    m_timer2->setInterval(3000);
}

void MainWindow::setCatalogue(const database::Catalogue& catalogue) { m_catalogue = &catalogue; }

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit closeRequested();
}

}  // namespace ui
