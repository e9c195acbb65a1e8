#pragma once
// The ends the program does not choose: the desktop session ending (logout, shutdown)
// and the system asking it to stop (SIGTERM, SIGHUP, SIGINT). Each asks for the same
// orderly end as "E&xit", so that the settings and folders are written then too. A signal
// is handled once; a second one of the same kind ends the program at once, as it would
// have without this.
//
// The signals are caught from the first line of main(), before the window is built; one
// that comes during start-up waits until the event loop first runs (a box of the start-up,
// or the main loop) and then asks for the end like any other.

#include <QObject>

class QSocketNotifier;

namespace app {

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
