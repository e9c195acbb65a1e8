/*
 * Drives one modal text prompt with real key and mouse events and checks the string it hands back.
 * The fixture installs a user script as the modal hook, then calls the dialog; the script acts and
 * checks while the dialog is up, and the returned answer is checked afterwards. Accepting returns
 * the text as it stands, and cancelling returns an empty string. Tests that ask more than once
 * reuse the same dialog, so they also cover what an earlier round leaves behind.
 */
#include "folders/shell/folder_dialog.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/screen/shell/twips.h"
#include "support/shell/scripted_prompts.h"
#include "ui/shell/controls.h"

namespace {

class FolderDialogTest : public ::testing::Test {
  protected:
    testing_support::ScriptedPrompts prompts;
    folders::FolderDialog dialog;
    // Must stay below dialog: members are initialised in declaration order, and this reference is
    // obtained from it.
    folders::FolderControls& c = dialog.controls();

    // Asks with a proposed text while the user does what `user` does in the dialog.
    QString ask(const QString& proposed, std::function<void()> user) {
        // The hook has to be in place before the call below, which returns only once the dialog is
        // done. It holds its own copy of user because it stays installed after this helper
        // returns.
        prompts.onModal = [user](QDialog&) { user(); };
        return dialog.ask("Rename", "Enter a new name for the item:", proposed);
    }
};

}  // namespace

TEST_F(FolderDialogTest, TakesTheCallersWordsAndIsCentred) {
    ask("Live", [&] {
        EXPECT_EQ(dialog.windowTitle(), "Rename");
        EXPECT_EQ(c.Label1->text(), "Enter a new name for the item:");
        const platform::TwipsRect outer = platform::windowTwipsGeometry(dialog);
        const QSize screen = platform::screenSizeTwips();
        // Halves are whole-number divisions, so 15 twips either way are allowed. A screen 28800
        // wide and a dialog 4800 wide expect 14400 - 2400 = 12000, and 11985 to 12015 passes.
        EXPECT_NEAR(outer.left, screen.width() / 2 - outer.width / 2, 15);
        EXPECT_NEAR(outer.top, screen.height() / 2 - outer.height / 2, 15);
    });
}

TEST_F(FolderDialogTest, ShowsWithTheTextSelectedSoTypingReplacesIt) {
    const QString answer = ask("Harbour Song", [&] {
        EXPECT_EQ(dialog.focusWidget(), c.Text1);
        EXPECT_EQ(c.Text1->selectedText(), "Harbour Song");
        // Nothing is cleared first: were the proposal not selected, the answer would hold both
        // texts.
        QTest::keyClicks(c.Text1, "Quay");
        QTest::keyClick(c.Text1, Qt::Key_Return);
    });
    EXPECT_EQ(answer, "Quay");
    EXPECT_TRUE(dialog.isHidden());
}

TEST_F(FolderDialogTest, OkIsEnabledOnlyWhileThereIsText) {
    const QString answer = ask("", [&] {
        EXPECT_FALSE(c.Command1->isEnabled());
        QTest::keyClick(c.Text1, Qt::Key_Return);  // Enter does nothing yet
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClicks(c.Text1, "a");
        EXPECT_TRUE(c.Command1->isEnabled());
        QTest::keyClick(c.Text1, Qt::Key_Backspace);
        EXPECT_FALSE(c.Command1->isEnabled());
        // Two blanks count as text, so the button depends on length and not on visible characters.
        QTest::keyClicks(c.Text1, "  ");
        EXPECT_TRUE(c.Command1->isEnabled());
        QTest::mouseClick(c.Command1, Qt::LeftButton);
    });
    EXPECT_EQ(answer, "  ");  // blanks are returned as typed
}

TEST_F(FolderDialogTest, TheSixtyFifthCharacterCannotBeTyped) {
    const QString answer = ask("", [&] {
        QTest::keyClicks(c.Text1, QString(64, 'x'));
        // The extra key is dropped without disturbing the 64 already there, and Enter still
        // accepts them.
        QTest::keyClicks(c.Text1, "y");
        QTest::keyClick(c.Text1, Qt::Key_Return);
    });
    EXPECT_EQ(answer, QString(64, 'x'));
}

TEST_F(FolderDialogTest, EscTheCancelButtonAndTheFrameCancelWithAnEmptyText) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Esc", [&] { QTest::keyClick(c.Text1, Qt::Key_Escape); }},
        {"Cancel", [&] { QTest::mouseClick(c.Command2, Qt::LeftButton); }},
        {"frame", [&] { dialog.close(); }},
    };
    for (const auto& [way, cancel] : ways) {
        // The init-capture gives the lambda a variable of its own to name, since C++17 does not
        // let a lambda capture a structured binding directly.
        const QString answer = ask("Live", [&, &cancel = cancel] {
            // Changes the text first, so an empty answer shows that both the proposal and the edit
            // are discarded.
            QTest::keyClicks(c.Text1, "Edited");
            cancel();
        });
        EXPECT_EQ(answer, "") << way;
        EXPECT_TRUE(dialog.isHidden()) << way;
    }
}

TEST_F(FolderDialogTest, APastedLineBreakBecomesABlank) {
    QGuiApplication::clipboard()->setText("Two\nlines");
    const QString answer = ask("", [&] {
        c.Text1->paste();
        // Lands after the pasted text, showing that typing carries on from its end.
        QTest::keyClicks(c.Text1, "!");
        QTest::keyClick(c.Text1, Qt::Key_Return);
    });
    EXPECT_EQ(answer, "Two lines!");
}

// A screen reader names the text by the prompt above it, whatever the caller asks.
TEST_F(FolderDialogTest, TheTextIsNamedByTheCallersPrompt) {
    const auto nameOfText = [&] {
        return QAccessible::queryAccessibleInterface(c.Text1)->text(QAccessible::Name);
    };
    // Read before any question is asked, so this is the dialog's initial prompt, without its
    // colon.
    EXPECT_EQ(nameOfText(), "Enter a name for your new Bootleg folder");
    QString heard;
    ask("Live", [&] { heard = nameOfText(); });
    EXPECT_EQ(heard, "Enter a new name for the item");
    // Sets the hook directly because the fixture's helper always passes the same title and prompt.
    prompts.onModal = [&](QDialog&) { heard = nameOfText(); };
    dialog.ask("Add to Folder", "Name the song in its folder:", "Quay");
    EXPECT_EQ(heard, "Name the song in its folder");
}

TEST_F(FolderDialogTest, TabGoesFromTheTextToCancelThenOk) {
    const auto tab = [&](Qt::Key key) {
        // The key goes to whichever control has the focus now, so each call continues from where
        // the last one ended and their order matters.
        QTest::keyClick(dialog.focusWidget(), key,
                        key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        return dialog.focusWidget();
    };
    const QString answer = ask("Live", [&] {
        ASSERT_EQ(dialog.focusWidget(), c.Text1);
        EXPECT_EQ(c.Text1->selectedText(), "Live");
        EXPECT_EQ(tab(Qt::Key_Tab), c.Command2);
        EXPECT_EQ(tab(Qt::Key_Tab), c.Command1);
        EXPECT_EQ(tab(Qt::Key_Tab), c.Text1);
        EXPECT_EQ(tab(Qt::Key_Backtab), c.Command1);
        EXPECT_EQ(tab(Qt::Key_Backtab), c.Command2);
        QTest::keyClick(c.Command2, Qt::Key_Space);  // "&Cancel"
    });
    EXPECT_EQ(answer, "");
    // With no text "&Ok" is disabled and passed over.
    const QString typed = ask("", [&] {
        EXPECT_EQ(tab(Qt::Key_Tab), c.Command2);
        EXPECT_EQ(tab(Qt::Key_Tab), c.Text1);
        QTest::keyClicks(c.Text1, "Quay");
        // This stop is Cancel, as checked above; the next is Ok, now enabled by the typed text.
        tab(Qt::Key_Tab);
        EXPECT_EQ(tab(Qt::Key_Tab), c.Command1);
        QTest::keyClick(c.Command1, Qt::Key_Space);  // "&Ok"
    });
    EXPECT_EQ(typed, "Quay");
}
