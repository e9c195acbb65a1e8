/*
 * Shows messages, file choosers and modal dialogs through Qt, behind a pointer that can be
 * exchanged. prompts() hands out the current implementation, and installPrompts() replaces it and
 * returns the earlier one, so a caller can put it back. The pointer neither owns nor locks
 * anything, so an installed object must live until it is replaced.
 */
#include "platform/shell/prompts.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace platform {

namespace {
QtPrompts g_qtPrompts;
Prompts* g_current = &g_qtPrompts;

// "Text Files (*.txt)|*.txt|All Files (*.*)|*.*" -> Qt's "Text Files (*.txt);;All Files (*)".
QString qtFilter(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList choices;
    // Parts go in pairs, label then pattern, and a last label without a pattern is dropped. A
    // pattern "*.txt;*.doc" becomes "*.txt *.doc", as Qt separates patterns by spaces.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        pattern.replace("*.*", "*").replace(';', ' ');
        choices << parts[i].section('(', 0, 0).trimmed() + " (" + pattern + ")";
    }
    return choices.join(";;");
}
}  // namespace

Prompts& prompts() { return *g_current; }

Prompts* installPrompts(Prompts* p) {
    Prompts* previous = g_current;
    // Null brings back the Qt prompts, so g_current is never null.
    g_current = p ? p : &g_qtPrompts;
    return previous;
}

Answer QtPrompts::message(QWidget* parent, const QString& text, Icon icon, Buttons buttons,
                          const QString& title) {
    QMessageBox box(parent);
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("Tavro") : title);
    box.setText(text);
    switch (icon) {
        case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
        case Icon::Question: box.setIcon(QMessageBox::Question); break;
        case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case Icon::Information: box.setIcon(QMessageBox::Information); break;
    }
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Any result but Yes counts as No, closing the box included.
        return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
}

std::optional<QString> QtPrompts::chooseFile(QWidget* parent, const FileRequest& request) {
    QFileDialog dialog(parent, request.title, request.folder, qtFilter(request.filter));
    // AnyFile accepts a name that does not exist yet, so callers must not take the returned path
    // for an existing file.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

void QtPrompts::runModal(QDialog& dialog) { dialog.exec(); }

void QtPrompts::beep() { QApplication::beep(); }

}  // namespace platform
