#pragma once
// The ends the program does not choose: the desktop session ending (logout, shutdown)
// and the system asking it to stop (SIGTERM, SIGHUP, SIGINT). Each asks for the same
// orderly end as "E&xit", so that the settings and folders are written then too, but one
// that nobody may be there to watch (EndCause::Stopped below). A signal
// is handled once; a second one of the same kind ends the program at once, as it would
// have without this.
//
// The signals are caught from the first line of main(), before the window is built; one
// that comes during start-up waits until the event loop first runs (a box of the start-up,
// or the main loop) and then asks for the end like any other.

#include <QObject>
#include <QString>

class QSocketNotifier;
class QWidget;

namespace app {

// Who asked for the end, and so who may hear of a problem with it.
enum class EndCause {
    Chosen,   // Exit or the close box: the user is there to read a box
    Stopped,  // a stop signal or the session ending: nobody may be there to answer one
};

// Where every problem of the end is told: a box over parent when the user chose the end;
// otherwise standard error, so that a logout or a shutdown never waits for a click.
void tellEndProblem(EndCause cause, QWidget* parent, const QString& problem);

class SessionEnd : public QObject {
    Q_OBJECT
  public:
    // Catches SIGTERM, SIGHUP and SIGINT from now on; the requests wait for a SessionEnd.
    static void catchStopSignals();

    // Catches the signals too (again, after an earlier SessionEnd let them go).
    explicit SessionEnd(QObject* parent = nullptr);
    ~SessionEnd() override;

  signals:
    void endRequested();

  private:
    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace app
