/*
 * Drives the help window by keys alone: opening and closing it, searching as words are typed,
 * stepping through the matches and putting the find bar away. Each test starts with a small help
 * file shown in an active window. Keys go to whatever has the focus, so the order of presses
 * matters, and results are read back from the browser's selection and the find message.
 */
#include "platform/shell/help_viewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

using platform::HelpViewer;

// The viewer on a help file of three paragraphs, two of which hold "harbour".
class HelpViewerKeys : public testing::Test {
  protected:
    QTemporaryDir folder;
    // Initialised from folder, which therefore has to be declared first.
    QString file = folder.path() + "/TAVRO.HLP";
    HelpViewer viewer;

    void SetUp() override {
        QFile help(file);
        ASSERT_TRUE(help.open(QIODevice::WriteOnly));
        help.write(
            "<html><body><h1><a name=\"contents\">Contents</a></h1>"
            "<p>The harbour lights.</p><p>Nothing here.</p><p>Back to the Harbour.</p>"
            "</body></html>");
        // Closing writes out what is still buffered, so the viewer finds the whole file.
        help.close();
        viewer.showContents(QFile::encodeName(file).toStdString());
        // Focus and shortcuts work only in an active window, so no key may be sent before this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    }

    // Sends the key where a keyboard would, to the focused widget, or to the viewer if nothing has
    // the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &viewer, key, modifiers);
    }

    QString selected() { return viewer.browser().textCursor().selectedText(); }
    // Tells the two matches apart by where they start, as their text differs only in case.
    int matchAt() { return viewer.browser().textCursor().selectionStart(); }
};

TEST_F(HelpViewerKeys, EscAndCtrlWCloseIt) {
    press(Qt::Key_Escape);
    EXPECT_FALSE(viewer.isVisible());
    viewer.showContents(QFile::encodeName(file).toStdString());  // as Help > Contents opens it again
    ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(viewer.isVisible());
}

TEST_F(HelpViewerKeys, CtrlFFindsAsYouTypeAndEnterAndF3GoRoundTheMatches) {
    press(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(viewer.findBox().isVisible());
    ASSERT_TRUE(viewer.findBox().hasFocus());
    QTest::keyClicks(&viewer.findBox(), "harb");
    EXPECT_EQ(selected(), "harb");
    const int first = matchAt();
    // The search has to begin again at the start of the present match; going on from its end would
    // jump to "Harbour" further down.
    QTest::keyClicks(&viewer.findBox(), "our");  // grows the same match
    EXPECT_EQ(selected(), "harbour");
    EXPECT_EQ(matchAt(), first);

    press(Qt::Key_Return);
    EXPECT_EQ(selected(), "Harbour");  // the search ignores case
    const int second = matchAt();
    EXPECT_GT(second, first);
    press(Qt::Key_F3);  // round from the end to the top
    EXPECT_EQ(matchAt(), first);
    press(Qt::Key_F3, Qt::ShiftModifier);  // and back round the other way
    EXPECT_EQ(matchAt(), second);
    EXPECT_EQ(viewer.findOutcome(), "");
}

TEST_F(HelpViewerKeys, WordsNotInTheTextAreSaidToBeNotFound) {
    press(Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(&viewer.findBox(), "harbour");
    ASSERT_FALSE(selected().isEmpty());
    QTest::keyClicks(&viewer.findBox(), "master");
    EXPECT_EQ(viewer.findOutcome(), "Not found");
    EXPECT_EQ(selected(), "");
    press(Qt::Key_F3);
    EXPECT_EQ(viewer.findOutcome(), "Not found");
    // Taking off the six letters of "master" leaves "harbour", which must be found again and clear
    // the message.
    for (int i = 0; i < 6; ++i) QTest::keyClick(&viewer.findBox(), Qt::Key_Backspace);
    EXPECT_EQ(selected(), "harbour");
    EXPECT_EQ(viewer.findOutcome(), "");
}

TEST_F(HelpViewerKeys, EscInTheFindBarPutsTheBarAwayAndTheNextEscTheViewer) {
    press(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(viewer.findBox().hasFocus());
    press(Qt::Key_Escape);
    EXPECT_FALSE(viewer.findBox().isVisible());
    EXPECT_TRUE(viewer.isVisible());
    // The focus has to return to the text, since the next Esc is sent to the focused widget and
    // must close the viewer.
    EXPECT_TRUE(viewer.browser().hasFocus());
    press(Qt::Key_Escape);
    EXPECT_FALSE(viewer.isVisible());
}

}  // namespace
