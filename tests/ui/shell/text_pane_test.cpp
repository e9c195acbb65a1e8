// An article box given a text: the same text again or a new one, it shows it from the top
// with the caret at the start, whatever the reader had scrolled to or selected.

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <string>

#include "ui/shell/controls.h"

namespace {

std::string longText(const char* word) {
    std::string text;
    for (int line = 0; line < 200; ++line) text += std::string(word) + " line\r\n";
    return text;
}

TEST(TextPane, ATextGivenAgainOrANewOneShowsFromTheTopWithTheCaretAtTheStart) {
    const std::string first = longText("first");
    struct Case {
        const char* what;
        std::string next;
    };
    const Case cases[] = {{"the same text", first}, {"a new text", longText("second")}};
    for (const Case& c : cases) {
        ui::TextPane pane;
        pane.resize(200, 100);
        pane.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
        pane.setBytes(first);
        pane.selectBytes(1500, 5);
        pane.verticalScrollBar()->setValue(pane.verticalScrollBar()->maximum());
        ASSERT_GT(pane.verticalScrollBar()->value(), 0) << c.what;

        pane.setBytes(c.next);
        EXPECT_EQ(pane.bytes(), c.next) << c.what;
        EXPECT_EQ(pane.toPlainText().left(10), QString::fromStdString(c.next.substr(0, 10)))
            << c.what;
        EXPECT_EQ(pane.textCursor().position(), 0) << c.what;
        EXPECT_FALSE(pane.textCursor().hasSelection()) << c.what;
        EXPECT_EQ(pane.verticalScrollBar()->value(), 0) << c.what;
    }
}

}  // namespace
