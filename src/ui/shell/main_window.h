#pragma once
// The main window "Tavro". It holds the controls under their own names and turns their
// events into calls; what the program does with them lives elsewhere.

#include <QMainWindow>

class QLabel;
class QTimer;

namespace database {
struct Catalogue;
}

namespace ui {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // The loaded stores; kept by the caller for the life of the window.
    void setCatalogue(const database::Catalogue& catalogue);

    QLabel& status() { return *m_status; }
    QTimer& timer2() { return *m_timer2; }

signals:
    // The user closes the window, or chooses an exit command: the program ends in order.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    const database::Catalogue* m_catalogue = nullptr;
    QLabel* m_status = nullptr;
    QTimer* m_timer2 = nullptr;
};

}  // namespace ui
