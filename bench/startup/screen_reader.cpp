// The listening half of a screen reader, for the start-up benchmark: it joins the
// accessibility bus, asks the registry for every object, window and focus event, and takes
// each one as it comes; for a window or focus event it asks the source for its name, as a
// reader does before it speaks. It prints "ready" once the registry holds its listeners.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <cstdio>

namespace {

constexpr const char* kEvents[] = {"object:", "window:", "focus:"};
constexpr const char* kEventInterfaces[] = {
    "org.a11y.atspi.Event.Object", "org.a11y.atspi.Event.Window", "org.a11y.atspi.Event.Focus"};

class Listener : public QObject {
    Q_OBJECT
  public:
    explicit Listener(const QDBusConnection& bus) : m_bus(bus) {}

  public slots:
    void onEvent(const QDBusMessage& event) {
        if (event.interface() == QLatin1String(kEventInterfaces[0])) return;
        QDBusMessage ask = QDBusMessage::createMethodCall(event.service(), event.path(),
                                                          "org.freedesktop.DBus.Properties", "Get");
        ask << QStringLiteral("org.a11y.atspi.Accessible") << QStringLiteral("Name");
        m_bus.callWithCallback(ask, this, SLOT(onName(QDBusMessage)));
    }
    void onName(const QDBusMessage&) {}

  private:
    QDBusConnection m_bus;
};

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QDBusReply<QString> address =
        QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
            "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
    if (!address.isValid()) {
        std::fprintf(stderr, "no accessibility bus: %s\n", qPrintable(address.error().message()));
        return 1;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(address.value(), "a11y");
    if (!bus.isConnected()) return 1;
    Listener listener(bus);
    for (const char* interface : kEventInterfaces)
        bus.connect({}, {}, interface, {}, &listener, SLOT(onEvent(QDBusMessage)));
    for (const char* event : kEvents) {
        QDBusMessage registration =
            QDBusMessage::createMethodCall("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                                           "org.a11y.atspi.Registry", "RegisterEvent");
        registration << QString::fromLatin1(event);
        const QDBusMessage reply = bus.call(registration);
        if (reply.type() == QDBusMessage::ErrorMessage) {
            std::fprintf(stderr, "the registry refused %s: %s\n", event,
                         qPrintable(reply.errorMessage()));
            return 1;
        }
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return application.exec();
}

#include "screen_reader.moc"
