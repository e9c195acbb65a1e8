#pragma once
// A D-Bus daemon of the test's own in place of the accessibility bus: the connection the
// program sends AT-SPI signals on ("a11y", the name Qt's bridge gives its own) joins it,
// and the test hears the object events sent there, as a screen reader would. Offscreen
// there is no bridge of Qt's to take that name. Every wait has a time limit.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>
#include <QProcess>
#include <QTest>
#include <vector>

namespace testing_support {

struct AtSpiEvent {
    QString path;
    QString member;  // "StateChanged", "PropertyChange"
    QString detail;  // "expanded", "accessible-description"
    int detail1 = 0;
    QVariant data;
};

class AccessibilityBus : public QObject {
    Q_OBJECT
  public:
    AccessibilityBus() {
        m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (!m_daemon.waitForStarted(5000) || !m_daemon.waitForReadyRead(5000)) return;
        const QString address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        QDBusConnection::connectToBus(address, kBridge);
        QDBusConnection listener = QDBusConnection::connectToBus(address, kListener);
        m_ready = listener.isConnected() && QDBusConnection(kBridge).isConnected() &&
                  listener.connect(QString(), QString(), "org.a11y.atspi.Event.Object", QString(),
                                   this, SLOT(received(QDBusMessage)));
    }
    ~AccessibilityBus() override {
        QDBusConnection::disconnectFromBus(kListener);
        QDBusConnection::disconnectFromBus(kBridge);
        m_daemon.kill();
        m_daemon.waitForFinished(2000);
    }

    bool ready() const { return m_ready; }
    std::vector<AtSpiEvent> heard;

    // Waits until count events have been heard, at most two seconds.
    bool waitFor(std::size_t count) {
        return QTest::qWaitFor([&] { return heard.size() >= count; }, 2000);
    }

  private slots:
    void received(const QDBusMessage& message) {
        const QVariantList args = message.arguments();
        if (args.size() < 4) return;
        heard.push_back({message.path(), message.member(), args[0].toString(), args[1].toInt(),
                         qvariant_cast<QDBusVariant>(args[3]).variant()});
    }

  private:
    inline static const QString kBridge = QStringLiteral("a11y");
    inline static const QString kListener = QStringLiteral("tavro-test-listener");
    QProcess m_daemon;
    bool m_ready = false;
};

}  // namespace testing_support
