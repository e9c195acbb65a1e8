#pragma once
// The ends the program does not choose: the desktop session ending (logout, shutdown)
// and the system asking it to stop (SIGTERM, SIGHUP, SIGINT). Each asks for the same
// orderly end as "E&xit", so that the settings and folders are written then too. A signal
// is handled once; a second one of the same kind ends the program at once, as it would
// have without this.

#include <QObject>

class QSocketNotifier;

namespace app {

class SessionEnd : public QObject {
    Q_OBJECT
  public:
    explicit SessionEnd(QObject* parent = nullptr);
    ~SessionEnd() override;

  signals:
    void endRequested();

  private:
    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace app
