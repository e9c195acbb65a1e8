// The real file dialog, driven from inside its own modal loop: a name it must refuse keeps
// it open with the reason, a good one comes back to the caller.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>

#include "platform/prompts/shell/prompts.h"

namespace {

// Runs step once the modal widget of the given kind is up, from the event loop. One that
// never comes up fails the test and closes what is up instead, so nothing waits for good.
template <class Modal>
void whenUp(std::function<void(Modal&)> step, int triesLeft = 1000) {
    QTimer::singleShot(10, [step, triesLeft] {
        QWidget* up = QApplication::activeModalWidget();
        if (auto* modal = qobject_cast<Modal*>(up)) {
            step(*modal);
        } else if (triesLeft > 0) {
            whenUp<Modal>(step, triesLeft - 1);
        } else {
            ADD_FAILURE() << "no " << Modal::staticMetaObject.className() << " came up";
            if (auto* dialog = qobject_cast<QDialog*>(up)) dialog->reject();
        }
    });
}

// As a user types it: Qt's selectFile() leaves the name box alone while it has the focus.
void typeName(QFileDialog& dialog, const QString& name) {
    auto* box = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(box, nullptr);
    box->setText(name);
}

class FileDialog : public ::testing::Test {
  protected:
    QTemporaryDir root;
    platform::QtPrompts prompts;
    platform::FileRequest request{
        "Save/Append As...", "Text Files (*.txt)|*.txt", "", root.path(), true, true};
};

// Each is refused with its reason, and the dialog stays up to ask again.
TEST_F(FileDialog, ANameInAMissingFolderOrAPipeIsRefusedAndTheDialogAsksAgain) {
    const QString pipe = root.path() + "/pipe.txt";
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const std::pair<QString, QString> refused[] = {
        {root.path() + "/missing/article.txt", "This folder does not exist."},
        {pipe, "pipe.txt\nThis is not an ordinary file, so nothing can be added to it."},
    };
    for (const auto& [file, reason] : refused) {
        QString refusal;
        bool openAfterwards = false;
        whenUp<QFileDialog>([&, file = file](QFileDialog& dialog) {
            whenUp<QMessageBox>([&](QMessageBox& box) {
                refusal = box.text();
                box.accept();
                QTimer::singleShot(0, [&] {
                    openAfterwards = dialog.isVisible();
                    dialog.reject();
                });
            });
            typeName(dialog, file);
            QMetaObject::invokeMethod(&dialog, "accept");  // as its Save button does
        });
        EXPECT_EQ(prompts.chooseFile(nullptr, request), std::nullopt) << file.toStdString();
        EXPECT_TRUE(refusal.contains(reason)) << refusal.toStdString();
        EXPECT_TRUE(openAfterwards) << file.toStdString();
    }
}

// Qt's own dialog reads the quotes as a list of names and gives back "best".
TEST_F(FileDialog, ANameTypedWithDoubleQuotesIsTakenAsTyped) {
    whenUp<QFileDialog>([&](QFileDialog& dialog) {
        typeName(dialog, "my \"best\" song.txt");
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    EXPECT_EQ(prompts.chooseFile(nullptr, request), root.path() + "/my \"best\" song.txt");
}

TEST_F(FileDialog, ANewNameInAnExistingFolderComesBack) {
    const QString wanted = root.path() + "/article.txt";
    whenUp<QFileDialog>([&](QFileDialog& dialog) {
        typeName(dialog, wanted);
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    EXPECT_EQ(prompts.chooseFile(nullptr, request), wanted);
}

// Qt's dialog gives the columns of a file's details the widths it kept from its last use,
// whatever was in the folder then ("pla…ent"): each column holds what its entries say, the
// names keep room of their own, and the dialog stays on screen.
TEST_F(FileDialog, HasRoomForTheTypeAndTheDateOfAFile) {
    // Where Qt keeps the dialog's widths: a folder of the test's own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, root.path());
    whenUp<QFileDialog>([&](QFileDialog& dialog) {
        QHeaderView& header = *dialog.findChild<QTreeView*>("treeView")->header();
        for (int column = 0; column < header.count(); ++column) header.resizeSection(column, 30);
        dialog.reject();
    });
    EXPECT_EQ(prompts.chooseFile(nullptr, request), std::nullopt);

    QFile article(root.path() + "/Harbour Song.txt");
    ASSERT_TRUE(article.open(QIODevice::WriteOnly));
    article.write("Harbour Song\r\n");
    article.close();
    whenUp<QFileDialog>([&](QFileDialog& dialog) {
        auto* files = dialog.findChild<QTreeView*>("treeView");
        QAbstractItemView& view = *files;
        const QHeaderView& header = *files->header();
        // The folder is read on a thread of Qt's own.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return files->model()->rowCount(files->rootIndex()) == 1 &&
                   header.sectionSize(2) >= view.sizeHintForColumn(2);
        })) << "type column "
            << header.sectionSize(2) << " for " << view.sizeHintForColumn(2);
        for (int column = 0; column < header.count(); ++column)
            EXPECT_GE(header.sectionSize(column), view.sizeHintForColumn(column)) << column;
        EXPECT_LE(header.length(), files->viewport()->width());
        EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.geometry()));
        dialog.reject();
    });
    EXPECT_EQ(prompts.chooseFile(nullptr, request), std::nullopt);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

}  // namespace
