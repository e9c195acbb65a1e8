/*
 * Drives the help viewer with real key events on a small help file written to a temporary folder.
 * One fixture covers closing and the find bar, reading results from the browser's text cursor and
 * from findOutcome. The other reads the same widget through Qt's accessibility interfaces and a
 * record of the events raised. Both write and close the file, show it, and then wait for the
 * window to become active, because keyboard focus depends on that.
 */
#include "platform/help/shell/help_viewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "support/shell/accessibility_events.h"

namespace {

using platform::HelpViewer;

// The viewer on a help file of three paragraphs, two of which hold "harbour".
class HelpViewerKeys : public testing::Test {
  protected:
    // The order of these members matters: file is built from folder's path, and destruction runs
    // backwards, so the viewer is gone before the folder is removed.
    QTemporaryDir folder;
    QString file = folder.path() + "/TAVRO.HLP";
    HelpViewer viewer;

    void SetUp() override {
        QFile help(file);
        ASSERT_TRUE(help.open(QIODevice::WriteOnly));
        help.write(
            "<html><body><h1><a name=\"contents\">Contents</a></h1>"
            "<p>The harbour lights.</p><p>Nothing here.</p><p>Back to the Harbour.</p>"
            "</body></html>");
        // Closing flushes the text to disk before the viewer reads it.
        help.close();
        viewer.showContents(QFile::encodeName(file).toStdString());
        // Until the window is active, QApplication::focusWidget() may be null and the focus checks
        // in the tests would fail.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    }

    // Sends the key to whichever widget has the focus, as a keyboard would, so the same call
    // reaches the find box or the text depending on what came before. The viewer itself takes it
    // when nothing is focused.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &viewer, key, modifiers);
    }

    QString selected() { return viewer.browser().textCursor().selectedText(); }
    // Tells the two matches apart by where they start in the document.
    int matchAt() { return viewer.browser().textCursor().selectionStart(); }
};

TEST_F(HelpViewerKeys, EscAndCtrlWCloseIt) {
    press(Qt::Key_Escape);
    EXPECT_FALSE(viewer.isVisible());
    viewer.showContents(
        QFile::encodeName(file).toStdString());  // as Help > Contents opens it again
    // Closing hid the window, so it has to become active afresh before the next key.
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
    QTest::keyClicks(&viewer.findBox(), "our");  // grows the same match
    EXPECT_EQ(selected(), "harbour");
    EXPECT_EQ(matchAt(), first);

    press(Qt::Key_Return);
    EXPECT_EQ(selected(), "Harbour");  // the search ignores case
    const int second = matchAt();
    EXPECT_GT(second, first);
    // There are just two matches, so going on from the second wraps to the first.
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
    // The box now holds "harbourmaster", which is nowhere in the text, so the earlier selection
    // has to go too.
    QTest::keyClicks(&viewer.findBox(), "master");
    EXPECT_EQ(viewer.findOutcome(), "Not found");
    EXPECT_EQ(selected(), "");
    // Searching again for the same missing words keeps the message.
    press(Qt::Key_F3);
    EXPECT_EQ(viewer.findOutcome(), "Not found");
    // Six backspaces take off "master" and leave "harbour", which is found again and clears the
    // message.
    for (int i = 0; i < 6; ++i) QTest::keyClick(&viewer.findBox(), Qt::Key_Backspace);
    EXPECT_EQ(selected(), "harbour");
    EXPECT_EQ(viewer.findOutcome(), "");
}

TEST_F(HelpViewerKeys, EscInTheFindBarPutsTheBarAwayAndTheNextEscTheViewer) {
    press(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(viewer.findBox().hasFocus());
    // The find box has the focus, so this Esc is meant for the bar alone.
    press(Qt::Key_Escape);
    EXPECT_FALSE(viewer.findBox().isVisible());
    EXPECT_TRUE(viewer.isVisible());
    // With the focus back in the text, the next press() goes to the browser and no longer to the
    // hidden box.
    EXPECT_TRUE(viewer.browser().hasFocus());
    press(Qt::Key_Escape);
    EXPECT_FALSE(viewer.isVisible());
}

}  // namespace

namespace {

// The viewer on a help file with headings, a link and its target, read as a reader reads it.
class HelpViewerReader : public testing::Test {
  protected:
    QTemporaryDir folder;
    QString file = folder.path() + "/TAVRO.HLP";
    HelpViewer viewer;
    // Records the accessibility events that the tests below count and search.
    testing_support::AccessibilityEvents events;

    void SetUp() override {
        QFile help(file);
        ASSERT_TRUE(help.open(QIODevice::WriteOnly));
        help.write(
            "<html><body><h1><a name=\"contents\">Contents</a></h1>"
            "<p>First line.</p><p>See <a href=\"#lists\">the lists</a> below.</p>"
            "<h2><a name=\"lists\">Lists</a></h2><p>Every list.</p></body></html>");
        help.close();
        viewer.showContents(QFile::encodeName(file).toStdString());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
        // Puts the focus in the text so that Tab, Enter and the arrows act on the document.
        viewer.browser().setFocus();
    }
    // Qt keeps and owns the interface it returns, so callers must not delete it.
    QAccessibleInterface* document() {
        return QAccessible::queryAccessibleInterface(&viewer.browser());
    }
    // Asks the accessible text interface, not the browser, for the line around the caret, so it
    // sees what a screen reader would. The start and end offsets are required outputs that go
    // unused.
    QString lineAtCaret() {
        QAccessibleTextInterface* text = document()->textInterface();
        int start = 0, end = 0;
        return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
    }
    // Lets pending events arrive, then searches from the newest back for a focus event. One about
    // the browser itself has a negative child and gives an empty string; "(none)" means there was
    // no focus event since the record was last cleared.
    QString lastFocus() {
        QApplication::processEvents();
        for (auto a = events.seen.rbegin(); a != events.seen.rend(); ++a)
            if (a->type == QAccessible::Focus) return a->child < 0 ? QString() : a->childName;
        return "(none)";
    }
};

TEST_F(HelpViewerReader, IsADocumentTheCaretWalksLineByLine) {
    QAccessibleInterface* reader = document();
    EXPECT_EQ(reader->role(), QAccessible::Document);
    EXPECT_TRUE(reader->state().readOnly);
    EXPECT_TRUE(reader->state().multiLine);
    ASSERT_NE(reader->textInterface(), nullptr);
    // textCursor() returns a copy, so moving it has no effect on the browser until setTextCursor()
    // hands it back.
    QTextCursor start = viewer.browser().textCursor();
    start.movePosition(QTextCursor::Start);
    viewer.browser().setTextCursor(start);
    EXPECT_EQ(lineAtCaret(), "Contents\n");
    // Each step down is told as the caret moving, which a reader answers with the line.
    for (const char* line : {"First line.\n", "See the lists below.\n"}) {
        // Cleared at each step so that the count of one below belongs to this key press alone.
        events.seen.clear();
        QTest::keyClick(&viewer.browser(), Qt::Key_Down);
        EXPECT_EQ(lineAtCaret(), line);
        EXPECT_EQ(events.count(QAccessible::TextCaretMoved, &viewer.browser()), 1) << line;
        EXPECT_EQ(reader->textInterface()->cursorPosition(),
                  viewer.browser().textCursor().position());
    }
}

TEST_F(HelpViewerReader, HeadingsAndLinksArePartsOfItTheReaderIsTakenTo) {
    QStringList parts;
    // Children come in document order, headings and links mixed. A link has an empty description,
    // which is why its expected text ends in a space.
    for (int k = 0; k < document()->childCount(); ++k) {
        QAccessibleInterface* part = document()->child(k);
        parts << QStringLiteral("%1 %2 %3")
                     .arg(part->role() == QAccessible::Heading ? "heading" : "link",
                          part->text(QAccessible::Name), part->text(QAccessible::Description));
    }
    EXPECT_EQ(parts, QStringList(
                         {"heading Contents level 1", "link the lists ", "heading Lists level 2"}));

    // Tab chooses the link and the reader is told of it; Enter takes the caret to its
    // target, a heading, which the reader is told of after the line.
    QTest::keyClick(&viewer.browser(), Qt::Key_Tab);
    EXPECT_EQ(viewer.browser().textCursor().selectedText(), "the lists");
    EXPECT_EQ(lastFocus(), "the lists");
    QTest::keyClick(&viewer.browser(), Qt::Key_Return);
    EXPECT_EQ(lineAtCaret(), "Lists\n");
    EXPECT_EQ(lastFocus(), "Lists");
    // Forgets the focus on "Lists", which lastFocus() would otherwise find again.
    events.seen.clear();
    QTest::keyClick(&viewer.browser(), Qt::Key_Down);
    // The last line of the document has no line break after it, unlike the earlier ones.
    EXPECT_EQ(lineAtCaret(), "Every list.");
    EXPECT_EQ(lastFocus(), "(none)");  // a plain line is the caret's alone
}

}  // namespace
