// The real file dialog, driven from inside its own modal loop: a name it must refuse keeps
// it open with the reason, a good one comes back to the caller.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "platform/shell/prompts.h"

namespace {

// Runs step once the modal widget of the given kind is up, from the event loop.
template <class Modal>
void whenUp(std::function<void(Modal&)> step) {
    QTimer::singleShot(10, [step] {
        if (auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget()))
            step(*modal);
        else
            whenUp<Modal>(step);
    });
}

class FileDialog : public ::testing::Test {
  protected:
    QTemporaryDir root;
    platform::QtPrompts prompts;
    platform::FileRequest request{
        "Save/Append As...", "Text Files (*.txt)|*.txt", "", root.path(), true, true};
};

TEST_F(FileDialog, ANameInAMissingFolderIsRefusedAndTheDialogAsksAgain) {
    QString refusal;
    bool openAfterwards = false;
    whenUp<QFileDialog>([&](QFileDialog& dialog) {
        whenUp<QMessageBox>([&](QMessageBox& box) {
            refusal = box.text();
            box.accept();
            QTimer::singleShot(0, [&] {
                openAfterwards = dialog.isVisible();
                dialog.reject();
            });
        });
        dialog.selectFile(root.path() + "/missing/article.txt");
        QMetaObject::invokeMethod(&dialog, "accept");  // as its Save button does
    });
    EXPECT_EQ(prompts.chooseFile(nullptr, request), std::nullopt);
    EXPECT_TRUE(refusal.contains("This folder does not exist.")) << refusal.toStdString();
    EXPECT_TRUE(openAfterwards);
}

TEST_F(FileDialog, ANewNameInAnExistingFolderComesBack) {
    const QString wanted = root.path() + "/article.txt";
    whenUp<QFileDialog>([&](QFileDialog& dialog) {
        dialog.selectFile(wanted);
        QMetaObject::invokeMethod(&dialog, "accept");  // as its Save button does
    });
    EXPECT_EQ(prompts.chooseFile(nullptr, request), wanted);
}

}  // namespace
