/*
 * An event filter on the application sees key presses before their target does and, by returning
 * true, swallows a printable character typed with Alt into a text box.
 */
#include "platform/keys/shell/alt_keys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace platform {

namespace {

bool typesText(const QObject* target) {
    return qobject_cast<const QLineEdit*>(target) || qobject_cast<const QPlainTextEdit*>(target) ||
           qobject_cast<const QTextEdit*>(target) || qobject_cast<const QAbstractSpinBox*>(target);
}

class AltKeys : public QObject {
  public:
    using QObject::QObject;

    // Seen only when no access key or shortcut took the keys first.
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !typesText(target)) return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Ctrl with Alt is AltGr on some desktops.
        const Qt::KeyboardModifiers held = key.modifiers();
        // Alt+T carries the text "t" and is stopped. Alt+Left carries no text and Alt+Enter a
        // control character, so both still reach the box.
        return (held & Qt::AltModifier) && !(held & Qt::ControlModifier) && !key.text().isEmpty() &&
               key.text().at(0).isPrint();
    }
};

}  // namespace

void keepAltFromTyping(QApplication& application) {
    static const QString kName = QStringLiteral("keepAltFromTyping");
    // The name marks the filter as installed, so a second call adds nothing. The application is
    // its parent and deletes it.
    if (application.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly)) return;
    auto* filter = new AltKeys(&application);
    filter->setObjectName(kName);
    application.installEventFilter(filter);
}

}  // namespace platform
