/*
 * Shows status texts and lets a timer bring the notice line back.
 */
#include "app/shell/status_line.h"

#include <QLabel>
#include <QTimer>

namespace app {

StatusLine::StatusLine(QLabel& status, QTimer& timer2, QString noticeLine, QObject* parent)
    : QObject(parent), m_status(status), m_timer2(timer2), m_noticeLine(std::move(noticeLine)) {
    // Passing 0 stops the timer, so a repeating one fires once per message.
    connect(&m_timer2, &QTimer::timeout, this, [this] { showStatus(m_noticeLine, 0); });
}

void StatusLine::showStatus(const QString& text, int seconds) {
    m_status.setText(text);
    // Painted now, as the caller may keep the event loop waiting.
    m_status.repaint();
    if (seconds == 0) {
        m_timer2.stop();
        return;
    }
    m_timer2.setInterval(seconds * 1000);
    m_timer2.start();
}

}  // namespace app
