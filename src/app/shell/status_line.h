#pragma once
// The status line: a timed message falls back to the notice line when Timer2 fires.

#include <QObject>
#include <QString>

class QLabel;
class QTimer;

namespace app {

class StatusLine : public QObject {
    Q_OBJECT
  public:
    StatusLine(QLabel& status, QTimer& timer2, QString noticeLine, QObject* parent = nullptr);

    // seconds 0: the text stays; otherwise the notice line returns after that long.
    void showStatus(const QString& text, int seconds);
    const QString& noticeLine() const { return m_noticeLine; }

  private:
    QLabel& m_status;
    QTimer& m_timer2;
    QString m_noticeLine;
};

}  // namespace app
