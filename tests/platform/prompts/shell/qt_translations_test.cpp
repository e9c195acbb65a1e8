/*
 * Reads the words off freshly built Qt widgets to see which language is in force. Each helper
 * makes a new message box or file dialog and returns its button texts, which the tests compare
 * while the object from installQtTranslations is alive and again after it has gone. Locales with
 * nothing to load must give null.
 */
#include "platform/prompts/shell/qt_translations.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

namespace {

using platform::installQtTranslations;

QStringList yesNo() {
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    return {box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text()};
}

QString fileDialogCancel() {
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);  // as the program's own
    // With a native dialog there would be no button box to find; the empty string then fails the
    // comparison instead of a null being followed.
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    return buttons ? buttons->button(QDialogButtonBox::Cancel)->text() : QString();
}

}  // namespace

TEST(QtTranslations, AGermanUserGetsQtsButtonsInGermanWhileTheyAreInForce) {
    {
        // Held to the end of this block: the checks after it expect English again.
        const auto german = installQtTranslations(QLocale(QLocale::German, QLocale::Germany));
        ASSERT_NE(german, nullptr) << "Qt's translations are missing (qt6-translations-l10n)";
        EXPECT_EQ(yesNo(), QStringList({"&Ja", "&Nein"}));
        EXPECT_EQ(fileDialogCancel(), "Abbrechen");
    }
    EXPECT_EQ(yesNo(), QStringList({"&Yes", "&No"}));
    EXPECT_EQ(fileDialogCancel(), "Cancel");
}

TEST(QtTranslations, EnglishTheCLocaleAndLanguagesQtHasNoWordsForLoadNothing) {
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::UnitedKingdom),
          QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c(), QLocale(QLocale::Welsh)})
        EXPECT_EQ(installQtTranslations(locale), nullptr) << locale.name().toStdString();
    EXPECT_EQ(yesNo(), QStringList({"&Yes", "&No"}));
}
