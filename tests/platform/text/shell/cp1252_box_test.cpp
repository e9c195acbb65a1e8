// Every box whose text goes into a file or a search (the folder name, the string to find,
// the first letters of a title), in the real program: what Windows-1252 cannot hold is
// refused as it is typed or pasted, with a beep, and the text stays as it was.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "folders/shell/folder_dialog.h"
#include "search/shell/find_window.h"
#include "support/shell/program_fixture.h"

namespace {

struct Input {
    const char* what;
    bool pasted;  // else typed, one key a character
    QString text;
    bool kept;  // else refused
};

class Cp1252Boxes : public testing_support::ProgramFixture {
  protected:
    void SetUp() override {
        shipFiles();
        ASSERT_TRUE(start());
    }

    // Puts the text in as the user would; the beeps it took.
    int enter(QLineEdit& box, const Input& input) {
        const int before = prompts.beeps;
        box.clear();
        if (input.pasted) {
            QGuiApplication::clipboard()->setText(input.text);
            box.paste();
        } else {
            // As a keyboard of another layout gives them: keys Qt has no code for, with
            // their characters.
            for (QChar c : input.text) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(&box, &press);
                QApplication::sendEvent(&box, &release);
            }
        }
        return prompts.beeps - before;
    }
};

const Input kEveryBox[] = {
    {"Cyrillic typed", false, QString::fromUtf8("Лайв"), false},
    {"a Polish letter pasted", true, QString::fromUtf8("Wrocław"), false},
    {"a Chinese character pasted", true, QString::fromUtf8("live \u4e2d"), false},
    {"an emoji pasted", true, QString::fromUtf8("live \U0001F3B8"), false},
    {"Windows-1252 typed", false, QString::fromUtf8("café €5"), true},
    {"Windows-1252 pasted", true, QString::fromUtf8("naïve… ‘quoted’ — Œuvre"), true},
};

}  // namespace

TEST_F(Cp1252Boxes, RefuseWhatTheFilesCannotHoldAsItIsTypedOrPasted) {
    search::FindControls& find = program->findWindow()->controls();
    const std::pair<const char*, QLineEdit*> boxes[] = {
        {"Folder", program->folderDialog()->controls().Text1},
        {"FindIt.Text1", find.Text1},
        {"FindIt.Text2", find.Text2},
    };
    for (const auto& [name, box] : boxes) {
        box->window()->show();
        for (const Input& input : kEveryBox) {
            const int beeps = enter(*box, input);
            const int refusals = input.pasted ? 1 : static_cast<int>(input.text.size());
            EXPECT_EQ(box->text(), input.kept ? input.text : "") << name << ": " << input.what;
            EXPECT_EQ(beeps, input.kept ? 0 : refusals) << name << ": " << input.what;
        }
        box->window()->hide();
    }
}

// The marks of the records cannot be searched for however they come; a line break may be
// searched for in the text, not in the first letters of a title.
TEST_F(Cp1252Boxes, TheFindWindowAlsoRefusesTheRecordMarksAndTitlesALineBreak) {
    search::FindControls& find = program->findWindow()->controls();
    program->findWindow()->show();
    const Input marks{"marks pasted", true, "a#b`c", false};
    const Input lines{"a line break pasted", true, "low\nwater", true};
    EXPECT_EQ(enter(*find.Text1, marks), 1);
    EXPECT_EQ(find.Text1->text(), "");
    EXPECT_EQ(enter(*find.Text2, marks), 1);
    EXPECT_EQ(find.Text2->text(), "");
    EXPECT_EQ(enter(*find.Text1, lines), 0);
    EXPECT_EQ(find.Text1->text(), "low\nwater");
    EXPECT_EQ(enter(*find.Text2, lines), 1);
    EXPECT_EQ(find.Text2->text(), "");
}
