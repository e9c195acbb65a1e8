#include "platform/prompts/shell/prompts.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTreeView>
#include <algorithm>

namespace platform {

namespace {
QtPrompts g_qtPrompts;
Prompts* g_current = &g_qtPrompts;

// "Text Files (*.txt)|*.txt|All Files (*.*)|*.*" -> Qt's "Text Files (*.txt);;All Files (*)".
QString qtFilter(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList choices;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        pattern.replace("*.*", "*").replace(';', ' ');
        choices << parts[i].section('(', 0, 0).trimmed() + " (" + pattern + ")";
    }
    return choices.join(";;");
}
// Refuses a read-only file, anything but a file, or a name in a missing folder, in the
// dialog itself, so the caller never gets one.
class FileDialog : public QFileDialog {
  public:
    FileDialog(QWidget* parent, const FileRequest& request)
        : QFileDialog(parent, request.title, request.folder, qtFilter(request.filter)),
          m_request(request) {
        setOption(QFileDialog::DontUseNativeDialog);
        setFileMode(QFileDialog::AnyFile);
        setAcceptMode(QFileDialog::AcceptOpen);
        selectFile(request.proposedName);
        if (auto* files = findChild<QFileSystemModel*>())
            connect(files, &QFileSystemModel::directoryLoaded, this, &FileDialog::fitColumns);
    }

    void accept() override {
        // Qt reads double quotes in the name box as a list of names ("a" "b") and would
        // return another file; one name is asked for here, and it is taken as typed.
        if (auto* name = findChild<QLineEdit*>("fileNameEdit");
            name && name->text().contains('"')) {
            const QString typed = directory().absoluteFilePath(name->text());
            if (QFileInfo(typed).isDir()) {
                setDirectory(typed);
                name->clear();
            } else if (!refused(typed)) {
                m_typed = typed;
                QDialog::accept();
            }
            return;
        }
        const QStringList files = selectedFiles();
        if (!files.isEmpty() && refused(files.first())) return;
        QFileDialog::accept();
    }

    QString chosen() const {
        if (!m_typed.isEmpty()) return m_typed;
        const QStringList files = selectedFiles();
        return files.isEmpty() ? QString() : files.first();
    }

  private:
    // Qt's dialog gives the columns of a file's details the widths of its last use, whatever
    // the folder held then, and cuts a type or a date short: the columns take the room their
    // entries need, the dialog grows to hold them (within the screen), the names have the rest.
    void fitColumns() {
        // Its own measure, which QTreeView keeps to itself.
        QAbstractItemView* view = findChild<QTreeView*>("treeView");
        if (!view || !view->model()) return;
        QHeaderView& header = *static_cast<QTreeView*>(view)->header();
        int needed = view->sizeHintForColumn(0);
        for (int column = 1; column < header.count(); ++column) {
            header.resizeSection(
                column, std::max(view->sizeHintForColumn(column), header.sectionSizeHint(column)));
            needed += header.sectionSize(column);
        }
        const int missing = needed - view->viewport()->width();
        if (missing > 0) {
            const int room = screen() ? screen()->availableGeometry().width() : width() + missing;
            const int wider = std::min(width() + missing, room);
            // Grown on both sides, so that it stays centred where it was.
            setGeometry(x() - (wider - width()) / 2, y(), wider, height());
        }
        int others = 0;
        for (int column = 1; column < header.count(); ++column)
            others += header.sectionSize(column);
        header.resizeSection(
            0, std::max(view->viewport()->width() - others, header.sectionSizeHint(0)));
    }

    bool refused(const QString& file) {
        const QString refusal = fileRefusal(m_request, file);
        if (!refusal.isEmpty()) QMessageBox::warning(this, windowTitle(), refusal);
        return !refusal.isEmpty();
    }

    FileRequest m_request;
    QString m_typed;
};

}  // namespace

QString fileRefusal(const FileRequest& request, const QString& file) {
    const QFileInfo info(file);
    if (request.pathMustExist && !info.absoluteDir().exists())
        return info.absolutePath() + "\nThis folder does not exist.\nCheck the path and try again.";
    if (request.refuseReadOnly && info.exists() && info.isFile() && !info.isWritable())
        return info.fileName() +
               "\nThis file is set to read-only.\n"
               "Try again with a different file name.";
    // A pipe would hold the program up until someone reads it, a device take the text
    // who knows where.
    if (info.exists() && !info.isFile() && !info.isDir())
        return info.fileName() +
               "\nThis is not an ordinary file, so nothing can be added to it.\n"
               "Try again with a different file name.";
    return {};
}

Prompts& prompts() { return *g_current; }

Prompts* installPrompts(Prompts* p) {
    Prompts* previous = g_current;
    g_current = p ? p : &g_qtPrompts;
    return previous;
}

std::unique_ptr<QMessageBox> messageBox(QWidget* parent, const QString& text, Icon icon,
                                        Buttons buttons, const QString& title) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(title.isEmpty() ? QStringLiteral("Tavro") : title);
    box->setText(text);
    switch (icon) {
        case Icon::None:
            box->setIcon(QMessageBox::NoIcon);
            break;
        case Icon::Question:
            box->setIcon(QMessageBox::Question);
            break;
        case Icon::Exclamation:
            box->setIcon(QMessageBox::Warning);
            break;
        case Icon::Information:
            box->setIcon(QMessageBox::Information);
            break;
    }
    box->setStandardButtons(buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                      : QMessageBox::Ok);
    return box;
}

Answer QtPrompts::message(QWidget* parent, const QString& text, Icon icon, Buttons buttons,
                          const QString& title) {
    const std::unique_ptr<QMessageBox> box = messageBox(parent, text, icon, buttons, title);
    const int answer = box->exec();
    if (buttons == Buttons::YesNo) return answer == QMessageBox::Yes ? Answer::Yes : Answer::No;
    return Answer::Ok;
}

std::optional<QString> QtPrompts::chooseFile(QWidget* parent, const FileRequest& request) {
    FileDialog dialog(parent, request);
    if (dialog.exec() != QDialog::Accepted || dialog.chosen().isEmpty()) return std::nullopt;
    return dialog.chosen();
}

void QtPrompts::runModal(QDialog& dialog) { dialog.exec(); }

void QtPrompts::beep() { QApplication::beep(); }

}  // namespace platform
