/*
 * Keeps one hidden child widget for each top-level window and makes a screen reader speak by
 * showing it again with a new text. announce() finds or makes the widget through of(), and say()
 * stores the text and toggles visibility; the accessible interface then hands that text out as the
 * widget's name. announceChoice() uses no widget and sends a bus event instead.
 */
#include "platform/access/shell/announcement.h"

#include <QAccessibleWidget>

#include "platform/access/shell/accessible_parts.h"
#include "platform/access/shell/atspi_signal.h"

namespace platform {

namespace {

class AnnouncementAccessible : public QAccessibleWidget {
  public:
    explicit AnnouncementAccessible(Announcement* announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification) {}

    static QAccessibleInterface* factory(const QString&, QObject* object) {
        // Qt asks the installed factories about other objects too; null leaves those to the rest.
        if (auto* announcement = qobject_cast<Announcement*>(object))
            return new AnnouncementAccessible(announcement);
        return nullptr;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) return {};
        return static_cast<const Announcement*>(widget())->text();
    }
};

}  // namespace

Announcement::Announcement(QWidget* window) : QWidget(window) {
    installAccessibleFactoryOnce<&AnnouncementAccessible::factory>();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    // Hidden explicitly, or a window shown later would bring it into sight with its other
    // children, before there is a text to say.
    hide();
}

Announcement& Announcement::of(QWidget& window) {
    QWidget* top = window.window();
    if (auto* known = top->findChild<Announcement*>(QString(), Qt::FindDirectChildrenOnly))
        return *known;
    // The window is its parent and deletes it.
    return *new Announcement(top);
}

void Announcement::say(const QString& text) {
    // Stored before show(), because a reader that reacts to the showing asks for the name, which
    // comes from here.
    m_text = text;
    // Coming into sight is what the reader hears; the same text twice is said twice.
    hide();
    show();
}

void announce(QWidget& widget, const QString& text) { Announcement::of(widget).say(text); }

void announceChoice(QWidget& control, const QString& text) {
    // A control without an interface gives null here, which sendAtSpiObjectEvent() ignores.
    sendAtSpiObjectEvent(QAccessible::queryAccessibleInterface(&control),
                         QStringLiteral("PropertyChange"), QStringLiteral("accessible-description"),
                         0, text);
}

}  // namespace platform
